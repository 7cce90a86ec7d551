/*
 * Follows each finger from its landing to its lift on behalf of the nearest object under it. The
 * frame step turns the input's touches into calls to Begin, Move and End, which keep one record
 * per held finger in `fingereds`, and then reports the stored positions to the owners. A finger
 * whose landing found no owner has no record, so its later moves and its end do nothing. Callbacks
 * may change the list, so each one runs on a copy or after the record has left it.
 */
#include "shell/touch/touch_system.h"

namespace boats {
namespace {

constexpr int kMouseFinger = 0;

// One object's failure, or its destruction, must not cost the others their fingers.
template <class Call>
void Tell(const TouchSystem::Fingered& finger, Call call) {
  if (finger.Obj) Guarded([&] { call(*finger.Obj); });
}

}  // namespace

void TouchSystem::OnCreate() {
  instance = this;
  Input::SetMultiTouchEnabled(false);
}

void TouchSystem::OnFrame() {
  if (IsActive) {
    MakeDetectionTouch();
  } else {
    EndAll();
  }
}

void TouchSystem::OnPause(bool paused) {
  if (!paused) EndAll();
}

std::vector<Physics::Hit> TouchSystem::GetLastRaycastAll() const {
  if (Input::Touches().empty()) return {};
  return HitsUnder(Input::Touches().front().position, touchMask);
}

void TouchSystem::MakeDetectionTouch() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.IsOver()) {
      End(touch.position, touch.fingerId);
    } else if (touch.phase == TouchPhase::Began && touch.radius <= touchRadiusFilter) {
      Begin(touch.position, touch.fingerId);
    } else if (touch.phase == TouchPhase::Moved) {
      Move(touch.position, touch.fingerId);
    }
  }
  // Runs after the loop, so a finger that landed this frame hears a move at once and one that
  // lifted hears none.
  TellMoved();
}

void TouchSystem::MakeDetectionMouse() {
  const Vec2 pointer = Input::PointerPosition();
  if (Input::PointerDown()) Begin(pointer, kMouseFinger);
  if (Input::PointerHeld()) {
    Move(pointer, kMouseFinger);
    TellMoved();
  }
  if (Input::PointerUp()) End(pointer, kMouseFinger);
}

void TouchSystem::Begin(Vec2 position, int fingerId) {
  const auto hits = HitsUnder(position, touchMask);
  const auto touchable = hits.empty() ? nullptr : hits.front().object.Get<IDragTouchable>();
  if (!touchable) return;
  const Vec3 point(position, 0);
  fingereds.push_back({touchable, point, point, fingerId, Time::Now()});
  Tell(Fingered(fingereds.back()), [&](IDragTouchable& owner) { owner.OnTouchBegan(point, fingerId); });
}

void TouchSystem::Move(Vec2 position, int fingerId) {
  const auto finger = std::ranges::find(fingereds, fingerId, &Fingered::FingerId);
  if (finger != fingereds.end()) finger->Pos = Vec3(position, 0);
}

void TouchSystem::End(Vec2 position, int fingerId) {
  const auto found = std::ranges::find(fingereds, fingerId, &Fingered::FingerId);
  if (found == fingereds.end()) return;
  const Fingered finger = *found;
  // Erased before the callbacks, which could otherwise reach EndAll and end the same finger twice.
  fingereds.erase(found);
  Tell(finger, [&](IDragTouchable& owner) { owner.OnTouchEnded(Vec3(position, 0), fingerId); });
  if (finger.IsClick()) Tell(finger, std::mem_fn(&IDragTouchable::OnClick));
}

void TouchSystem::TellMoved() {
  for (const Fingered& finger : std::vector(fingereds)) {
    Tell(finger, [&](IDragTouchable& owner) { owner.OnTouchMoved(finger.Pos, finger.FingerId); });
  }
}

void TouchSystem::OnDisable() {
  // An owner that is gone or inactive is dropped without a word; the others hear OnTouchEnded.
  std::erase_if(fingereds, [](const Fingered& finger) {
    return !finger.Obj || !finger.Obj.As<Component>()->object.ActiveInHierarchy();
  });
  EndAll();
}

void TouchSystem::EndAll() {
  for (const Fingered& finger : std::exchange(fingereds, {})) {
    Tell(finger, [&](IDragTouchable& owner) { owner.OnTouchEnded(finger.Pos, finger.FingerId); });
  }
}

}  // namespace boats
