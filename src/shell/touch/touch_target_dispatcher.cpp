/*
 * Delivers touches to registered handlers. A landing is tested against the world: unless a drag
 * object claims it, the handlers on the hit objects are offered the finger, and those that accept
 * it record its number. Moves, ends and cancels then go by these records, wherever the finger has
 * wandered. The handler list and the info list run in parallel, index for index, so both must
 * change together. Callbacks may change the lists, so the loops run over a copy and look each
 * record up again by its handler.
 */
#include "shell/touch/touch_target_dispatcher.h"

#include "shell/touch/touch_system.h"

namespace boats {
namespace {

constexpr int kMouseFinger = 1;

bool TakesDrags(const Physics::Hit& hit) {
  const auto touchable = hit.object.Get<IDragTouchable>();
  return touchable && touchable->IsEnabled();
}

}  // namespace

void TouchTargetDispatcher::Register(Handle<ITouchTarget> target, int priority, bool swallowsTouches) {
  if (Instance) Instance->AddTargetedDelegate(target, priority, swallowsTouches);
}

void TouchTargetDispatcher::Unregister(Handle<ITouchTarget> target) {
  if (Instance) Instance->RemoveDelegate(target);
}

void TouchTargetDispatcher::AddTargetedDelegate(Handle<ITouchTarget> intarget, int inTouchPriority,
                                                bool inswallowsTouches) {
  std::erase(targetedHandlersToDel, intarget);
  // A handler already listed keeps its first priority and flag.
  if (InfoOf(intarget)) return;
  auto& infos = targetedHandlersTouchInfo;
  // Goes behind its equals, so ties keep their order of registration: among 0, 5, 5, 9 a new 5
  // lands at index 3.
  const auto place =
      std::ranges::upper_bound(infos, inTouchPriority, {}, &TouchTargetInfo::touchPriority) - infos.begin();
  targetedHandlers.insert(targetedHandlers.begin() + place, intarget);
  infos.insert(infos.begin() + place, {inTouchPriority, inswallowsTouches});
}

// Only noted here, since erasing during a dispatch would shift the indexes that both lists share.
void TouchTargetDispatcher::RemoveDelegate(Handle<ITouchTarget> intarget) { targetedHandlersToDel.push_back(intarget); }

void TouchTargetDispatcher::RemoveAllDelegates() {
  targetedHandlers.clear();
  targetedHandlersTouchInfo.clear();
}

LayerMask TouchTargetDispatcher::touchMask() {
  // Zero stands for unset. The mask is copied on first use, so a later change to the drag system's
  // does not arrive here, and a TouchSystem must exist by then.
  if (_touchMask == 0) _touchMask = TouchSystem::instance->touchMask;
  return _touchMask;
}

void TouchTargetDispatcher::OnFrame() {
  if (!targetedHandlers.empty()) MakeDetectionMouseTouch();
  // Runs with no handlers too, or old removals would pile up.
  ClearDelList();
}

void TouchTargetDispatcher::MakeDetectionTouch() {
  for (const Touch& current : Input::Touches()) {
    // Kept in the member because TouchBegan reads the radius from it.
    touch = current;
    if (touch.phase == TouchPhase::Began) TouchBegan(touch.position, touch.fingerId);
    if (touch.phase == TouchPhase::Moved) TouchMoved(touch.position, touch.fingerId);
    if (touch.phase == TouchPhase::Ended) TouchEnded(touch.position, touch.fingerId);
    if (touch.phase == TouchPhase::Canceled) TouchCanceled(touch.position, touch.fingerId);
  }
}

void TouchTargetDispatcher::MakeDetectionMouse() {
  const Vec2 pointer = Input::PointerPosition();
  // A press while the last accepted one still waits for its release cancels that one and starts
  // nothing.
  if (Input::PointerDown() && !_mouseReleased) {
    TouchCanceled(pointer, kMouseFinger);
  } else if (Input::PointerDown() && TouchBegan(pointer, kMouseFinger)) {
    _mouseReleased = false;
  }
  if (Input::PointerHeld()) TouchMoved(pointer, kMouseFinger);
  if (Input::PointerUp()) {
    _mouseReleased = true;
    TouchEnded(pointer, kMouseFinger);
  }
}

bool TouchTargetDispatcher::TouchBegan(Vec2 position, int fingerId) {
  if (touch.radius > touchRadiusFilter) return false;
  const std::vector<Physics::Hit> raycastAll = HitsUnder(position, touchMask());
  // One enabled drag object anywhere under the finger, not just the nearest, keeps it from all
  // handlers.
  if (raycastAll.empty() || std::ranges::any_of(raycastAll, TakesDrags)) return false;
  for (const Physics::Hit& hit : raycastAll) {
    if (hit.object) Offer(hit.object.Get<ITouchTarget>(), position, fingerId);
  }
  return true;
}

// A handler is listed once, so swallowing, which ends the search of the list for this hit, has nothing left to stop.
void TouchTargetDispatcher::Offer(Handle<ITouchTarget> handler, Vec2 position, int fingerId) {
  TouchTargetInfo* info = InfoOf(handler);
  if (!info || std::ranges::count(info->fingerId, fingerId) > 0) return;  // Two of its colliders lie under the finger.
  // One that is about to be removed would never hear this finger end, and would hold on to it for good.
  if (std::ranges::count(targetedHandlersToDel, handler) > 0) return;
  bool accepted = false;
  Guarded([&] { accepted = handler->TouchBegan(position, fingerId); });
  // The callback may have grown or reordered the lists, so the old pointer cannot be used.
  info = InfoOf(handler);
  if (!accepted || !info) return;
  info->StartPos = info->Position = position;
  info->_startTime = Time::Now();
  if (info->curTouchNumber() < TouchTargetInfo::kMaxFingers) info->fingerId.push_back(fingerId);
}

void TouchTargetDispatcher::TouchMoved(Vec2 position, int fingerId) {
  for (const auto& handler : std::vector(targetedHandlers)) {
    TouchTargetInfo* info = InfoOf(handler);
    if (!info) continue;
    info->Position = position;
    if (std::ranges::count(info->fingerId, fingerId) > 0) Guarded([&] { handler->TouchMoved(position, fingerId); });
  }
}

void TouchTargetDispatcher::TouchEnded(Vec2 position, int fingerId) {
  for (const auto& handler : std::vector(targetedHandlers)) {
    if (!Release(handler, fingerId)) continue;
    // Read before the callback, which may clear the record.
    const bool click = InfoOf(handler)->IsClick();
    Guarded([&] { handler->TouchEnded(position, fingerId); });
    if (click && handler) Guarded([&] { handler->TouchClick(position, fingerId); });
  }
}

void TouchTargetDispatcher::TouchCanceled(Vec2 position, int fingerId) {
  for (const auto& handler : std::vector(targetedHandlers)) {
    if (Release(handler, fingerId)) Guarded([&] { handler->TouchCanceled(position, fingerId); });
  }
}

bool TouchTargetDispatcher::Release(Handle<ITouchTarget> handler, int fingerId) {
  TouchTargetInfo* info = InfoOf(handler);
  // True only for the call that lets the finger go, so a handler hears one end or cancel for a
  // finger it took.
  return info && std::erase(info->fingerId, fingerId) > 0;
}

TouchTargetInfo* TouchTargetDispatcher::InfoOf(Handle<ITouchTarget> handler) {
  const auto found = std::ranges::find(targetedHandlers, handler);
  if (!handler || found == targetedHandlers.end()) return nullptr;
  return &targetedHandlersTouchInfo[found - targetedHandlers.begin()];
}

void TouchTargetDispatcher::ClearDelList() {
  // Backwards, so that an erasure shifts only entries already checked. Handlers that were
  // destroyed without unregistering go too.
  for (int i = static_cast<int>(targetedHandlers.size()) - 1; i >= 0; --i) {
    if (targetedHandlers[i] && std::ranges::count(targetedHandlersToDel, targetedHandlers[i]) == 0) continue;
    targetedHandlers.erase(targetedHandlers.begin() + i);
    targetedHandlersTouchInfo.erase(targetedHandlersTouchInfo.begin() + i);
  }
  targetedHandlersToDel.clear();
}

}  // namespace boats
