#pragma once

#include "engine/input/input.h"
#include "shell/touch/touch_target.h"
#include "shell/touch/world_touch.h"

namespace boats {

struct TouchTargetInfo {
  static constexpr int kMaxFingers = 10;

  int touchPriority = 0;
  bool swallowsTouches = false;
  // The fingers that the handler holds, in the order in which it took them.
  std::vector<int> fingerId;
  Vec2 StartPos;
  Vec2 Position;
  float _startTime = 0;

  int curTouchNumber() const { return static_cast<int>(fingerId.size()); }
  bool IsClick() const { return boats::IsClick(_startTime, StartPos, Position); }
};

// Offers each new finger to the registered ITouchTargets under it, unless it lands on an enabled drag object. Those
// that hold the same finger hear of it in ascending priority.
class TouchTargetDispatcher : public Component {
 public:
  static inline Handle<TouchTargetDispatcher> Instance;

  // For a handler's OnEnable and OnDisable; they do nothing in a scene without a dispatcher.
  static void Register(Handle<ITouchTarget> target, int priority, bool swallowsTouches = false);
  static void Unregister(Handle<ITouchTarget> target);

  // Also cancels the handler's pending removal.
  void AddTargetedDelegate(Handle<ITouchTarget> intarget, int inTouchPriority, bool inswallowsTouches);
  // Takes effect after this frame's dispatch, or the next one's.
  void RemoveDelegate(Handle<ITouchTarget> intarget);
  void RemoveAllDelegates();
  // The drag-touch system's, unless the scene sets another.
  LayerMask touchMask();

  void MakeDetectionMouseTouch() { MakeDetectionTouch(); }
  void MakeDetectionTouch();
  // The same for the pointer alone. The mouse arrives as a finger, so the frame step has no need of it.
  void MakeDetectionMouse();

  void OnCreate() override { Instance = this; }
  void OnFrame() override;

  float touchRadiusFilter = kTouchRadiusFilter;
  LayerMask _touchMask = 0;

 private:
  bool TouchBegan(Vec2 position, int fingerId);
  void TouchMoved(Vec2 position, int fingerId);
  void TouchEnded(Vec2 position, int fingerId);
  void TouchCanceled(Vec2 position, int fingerId);
  void Offer(Handle<ITouchTarget> handler, Vec2 position, int fingerId);
  bool Release(Handle<ITouchTarget> handler, int fingerId);
  // Null for a handler that is not registered. A handler's callback may move it.
  TouchTargetInfo* InfoOf(Handle<ITouchTarget> handler);
  void ClearDelList();

  std::vector<Handle<ITouchTarget>> targetedHandlers;
  std::vector<TouchTargetInfo> targetedHandlersTouchInfo;
  std::vector<Handle<ITouchTarget>> targetedHandlersToDel;
  Touch touch;
  bool _mouseReleased = true;
};

}  // namespace boats
