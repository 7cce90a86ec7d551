/*
 * Tells a tap from a hold. A touch that is still down after 0.2 seconds, with no click, is handed
 * to BoatFloat as a push, and its moves and end are passed on only from then on.
 */
#include "ride/islands/on_object_click.h"

#include "ride/boat/boat_float.h"

namespace boats {
namespace {

constexpr float kHoldTime = 0.2f;

}  // namespace

void OnObjectClick::OnTouchBegan(Vec3 point, int touchId) {
  _clicked = false;
  _touchBegan = true;
  Timeout(this, kHoldTime, [this, point, touchId] { BeginPush(point, touchId); });
}

void OnObjectClick::BeginPush(Vec2 point, int touchId) {
  if (_clicked || !_touchBegan || !BoatFloat::instance || BoatFloat::instance->Floating) return;
  _floatBegan = true;
  BoatFloat::instance->TouchBegan(point, touchId);
}

void OnObjectClick::OnTouchMoved(Vec3 point, int touchId) {
  if (_floatBegan && BoatFloat::instance) BoatFloat::instance->TouchMoved(point, touchId);
}

void OnObjectClick::OnTouchEnded(Vec3 point, int touchId) {
  _touchBegan = false;
  // The flag is cleared even when BoatFloat is gone, so the next touch does not start as a push.
  if (std::exchange(_floatBegan, false) && BoatFloat::instance) BoatFloat::instance->TouchEnded(point, touchId);
}

void OnObjectClick::OnClick() {
  _clicked = true;
  _onClick.Raise();
}

void OnObjectClick::AddClickEvent(Action action) {
  if (action) _onClick.Add(std::move(action));
}

}  // namespace boats
