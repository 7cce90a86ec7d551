/*
 * Runs one bubble's life from being enabled to being disabled. The scale tween and the physics
 * step each set a flag, and the shrinking starts once the bubble has both reached the surface and
 * finished growing. Its end deactivates the object, and OnDisable restores the scale for the next
 * use.
 */
#include "ride/sea/water_bubble.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/water/water.h"

namespace boats {
namespace {

constexpr float kOffset = -0.05f;
constexpr float kUpForce = 5;
constexpr float kInDuration = 0.5f;
constexpr float kOutDelay = 0.2f;
constexpr float kOutDuration = 3;
constexpr float kSmallestScale = 0.05f;

}  // namespace

void WaterBubble::OnCreate() {
  _sprite = object.GetInChildren<SpriteRenderer>();
  object.SetLocalScale(startScale);
}

void WaterBubble::OnEnable() {
  _isUpped = _isOut = false;
  Tweens::Scale(object, Random::Range(kSmallestScale, 1.f), kInDuration).OnComplete(this, [this] { _isOut = true; });
}

void WaterBubble::OnPhysicsStep() {
  const Vec2 place = object.Position2D();
  const auto surface = water ? water->HeightAt(place.x) : std::nullopt;
  if (!surface) return object.SetActive(false);

  const float peak = *surface - _sprite->Bounds().Height() / 2 + kOffset;
  const float risen = place.y + kUpForce * Time::Delta();
  // Once up, it stays up and follows the peak, however fast the surface moves.
  _isUpped = _isUpped || risen >= peak;
  SetPositionY(object, _isUpped ? peak : risen);
  if (_isUpped && _isOut) Out();
}

void WaterBubble::Out() {
  Tweens::Scale(object, 0.f, kOutDuration).SetDelay(kOutDelay).OnComplete(object, &Object::SetActive, false);
  // Keeps the following physics steps from starting the shrinking again.
  _isOut = false;
}

void WaterBubble::OnDisable() {
  Tweens::Kill(object);
  object.SetLocalScale(startScale);
}

}  // namespace boats
