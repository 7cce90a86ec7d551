#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

// The tweens that the game makes: `Tweens::MoveY(door, 4, 1.5f).SetEase(Ease::InOutSine).OnComplete(this, &X::Opened)`.
// A Vec2 goal leaves z alone.
namespace engine::Tweens {

template <CallbackOwner Owner>
LifeId LifeOf(const Owner& owner) {
  if constexpr (std::is_pointer_v<Owner>) {
    return owner->Life();
  } else {
    return owner.Life();
  }
}

Tween Move(Object object, Vec3 to, float duration);
Tween Move(Object object, Vec2 to, float duration);
Tween MoveX(Object object, float to, float duration);
Tween MoveY(Object object, float to, float duration);
Tween LocalMove(Object object, Vec3 to, float duration);
Tween LocalMove(Object object, Vec2 to, float duration);
Tween LocalMoveX(Object object, float to, float duration);
Tween LocalMoveY(Object object, float to, float duration);

Tween Scale(Object object, Vec3 to, float duration);
Tween Scale(Object object, Vec2 to, float duration);
Tween Scale(Object object, float to, float duration);

// The shortest way round. A float is the angle about z and leaves the other two alone.
Tween Rotate(Object object, float to, float duration);
Tween Rotate(Object object, Vec3 toEuler, float duration);
Tween LocalRotate(Object object, float to, float duration);
Tween LocalRotate(Object object, Vec3 toEuler, float duration);
// Any number of turns.
Tween RotateBy(Object object, float degrees, float duration);

// Arcs of `height` over the straight line, at an even pace.
Tween Jump(Object object, Vec3 to, float height, int jumps, float duration);
Tween LocalJump(Object object, Vec3 to, float height, int jumps, float duration);

// Out by `punch` and back to rest in fading swings, `vibrato` a second; `elasticity` is how far they pass the rest.
Tween PunchScale(Object object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Object object, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchAngle(Object object, float punch, float duration, int vibrato = 10, float elasticity = 1);

// From where it stands through the waypoints, at an even speed before easing.
enum class PathType { Linear, CatmullRom };
Tween Path(Object object, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear);
Tween LocalPath(Object object, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear);

// Any float, vector or colour: `Tweens::Value(this, 0.f, 1.f, 2, [this](float v) { ... })`.
template <CallbackOwner Owner, class T, class Set>
Tween Value(const Owner& owner, T from, T to, float duration, Set set) {
  return Tween(LifeOf(owner), duration, [=] { return [=](float t) { set(t == 1 ? to : from + (to - from) * t); }; });
}

// A public field of a component: `Tweens::Field(source, &AudioSource::volume, 0, 2)`.
template <class C, class Base, class T>
Tween Field(Handle<C> target, T Base::*field, std::type_identity_t<T> to, float duration) {
  return Tween(target.Life(), duration, [=] {
    return [=, from = (*target).*field](float t) { (*target).*field = t == 1 ? to : from + (to - from) * t; };
  });
}

// These two serve any component with a `color` field; Fade also serves one with an `alpha` field.
template <class C>
Tween Recolor(Handle<C> target, Color to, float duration) {
  return Field(target, &C::color, to, duration);
}

template <class C>
Tween Fade(Handle<C> target, float alpha, float duration) {
  if constexpr (requires { target->alpha = alpha; }) {
    return Field(target, &C::alpha, alpha, duration);
  } else {
    return Tween(target.Life(), duration, [=] {
      return [=, from = target->color.a](float t) { target->color.a = Clamp01(from + (alpha - from) * t); };
    });
  }
}

// Unlike a routine's wait, it goes on while the owner is inactive: `Tweens::DelayedCall(2, this, &X::Ring)`.
template <CallbackOwner Owner, class... Listener>
Tween DelayedCall(float delay, const Owner& owner, Listener&&... listener) {
  return Tween(LifeOf(owner), delay, nullptr).OnComplete(owner, listener...);
}

// All tweens whose target is this object (its pose) or this component; those inside sequences are left alone.
template <CallbackOwner Target>
void Kill(const Target& target) {
  TweenClock::KillAllOf(LifeOf(target));
}
template <CallbackOwner Target>
void Complete(const Target& target) {
  TweenClock::CompleteAllOf(LifeOf(target));
}
template <CallbackOwner Target>
bool IsTweening(const Target& target) {
  return TweenClock::AnyPlayingOn(LifeOf(target));
}

}  // namespace engine::Tweens
