/*
 * Bends a catapult while a dragged boat pushes into its trigger, and throws the boat back once the
 * drag ends. OnTriggerEnter raises the animator's "Draw" flag, without which OnFrame does nothing;
 * while it is up, the bend follows the boat's depth, and the end of the drag calls ApplyForce. A
 * throw, a boat that leaves and an island that opens all go through ResetCatapult, which lowers
 * the flag and lets the bend swing back.
 */
#include "minigames/catapults/catapult.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "ride/islands/island.h"
#include "ride/zones/boat_detection.h"
#include "shell/sound/sound.h"

namespace boats {
namespace {

constexpr const char* _draw = "Draw";
constexpr const char* _bend = "Bend";
constexpr float kUpright = 0.5f;
constexpr float kFullBend = 0.2f;
constexpr float kBendEase = 0.1f;
constexpr float kSpringBackSeconds = 2;
constexpr Vec2 kFullThrow{-40, 30};  // For a boat that came from the left.
constexpr float kLeastSparkForce = 1.5f;

}  // namespace

void Catapult::OnFirstFrame() {
  play = object.Get<Sound>();
  ResetCatapult();
  // Mooring ends the drag, which is not a letting go.
  Island::onOpenAction.Add(this, &Catapult::ResetCatapult);
}

void Catapult::OnTriggerEnter(Handle<Collider> other) {
  const auto boat = TaggedBoat(other);
  if (!boat) return;
  _boat = boat;
  const float speed = boat->rigid->velocity.x;
  if (std::abs(speed) > maxSpeed) return;
  directionFromLeftToRight = speed > 0;
  if (!boat->isDraging) return;
  // A spring-back still running would write the bend too, against OnFrame.
  _tween.Kill();
  anim->SetBool(_draw, true);
  _offset = other->Bounds().Width() / 2;
}

void Catapult::OnTriggerExit(Handle<Collider> other) {
  if (other && TaggedBoat(other)) ResetCatapult();
}

void Catapult::OnFrame() {
  if (!_boat || !anim->GetBool(_draw)) return;
  const float power = Power();
  // Full power aims at 0.7 for a boat from the left and at 0.3 for one from the right; each frame
  // covers a tenth of the remaining way.
  anim->SetFloat(_bend, Lerp(anim->GetFloat(_bend), kUpright + Direction() * kFullBend * power, kBendEase));
  if (!_boat->isDraging) ApplyForce(power);
}

// A half when the bow is at the root, and 1 when the boat's middle is.
float Catapult::Power() const {
  const float x = _boat->object.Position().x;
  // With an offset of 2 and the boat's middle 6 short of the root, this is 2 / (2 + 6) = 0.25,
  // from either side.
  return InverseLerp(x - Direction() * _offset, root.Position().x, x);
}

void Catapult::ApplyForce(float power) {
  // A power of 0.5 gives (-20, 15) to a boat from the left and (20, 15) to one from the right.
  const Vec2 impulse = std::abs(power) * kFullThrow * Vec2(Direction(), 1);
  _boat->rigid->AddImpulse(impulse);
  _particleSystem->forceX = {kLeastSparkForce, impulse.x};
  _particleSystem->forceY = {kLeastSparkForce, impulse.y};
  PlaySound();
  _particleSystem->Play();
  // This lowers the flag, so the next frame does not throw again.
  ResetCatapult();
}

void Catapult::PlaySound() { play->PlaySoundClip2(0, 1); }

void Catapult::ResetCatapult() {
  anim->SetBool(_draw, false);
  _tween.Kill();
  _tween = Tweens::Value(this, anim->GetFloat(_bend), kUpright, kSpringBackSeconds, [this](float bend) {
             anim->SetFloat(_bend, bend);
           }).SetEase(Ease::OutElastic);
}

}  // namespace boats
