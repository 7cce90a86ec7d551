#pragma once

#include "common/layers.h"
#include "engine/input/input.h"
#include "shell/touch/drag_touchable.h"
#include "shell/touch/world_touch.h"

namespace boats {

// Gives each new finger to the IDragTouchable that it lands on.
class TouchSystem : public Component {
 public:
  struct Fingered {
    Handle<IDragTouchable> Obj;
    Vec3 StartPos;
    Vec3 Pos;
    int FingerId = 0;
    float _startTime = 0;

    bool IsClick() const { return boats::IsClick(_startTime, StartPos, Pos); }
  };

  static inline Handle<TouchSystem> instance;

  // Switching it off ends the fingers that it holds, without clicks.
  bool IsActive = true;
  LayerMask touchMask = Layers::kTouchMask;
  float touchRadiusFilter = kTouchRadiusFilter;

  // All that lies under the first finger.
  std::vector<Physics::Hit> GetLastRaycastAll() const;
  void MakeDetectionTouch();
  // The same for the pointer alone. The mouse arrives as a finger, so the frame step has no need of it.
  void MakeDetectionMouse();

  void OnCreate() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  // The boat outlives the scene, and must not be left holding a finger.
  void OnDisable() override;

 private:
  void Begin(Vec2 position, int fingerId);
  void Move(Vec2 position, int fingerId);
  void End(Vec2 position, int fingerId);
  void TellMoved();
  void EndAll();

  std::vector<Fingered> fingereds;
};

}  // namespace boats
