/*
 * Moves, eases and turns numbers, vectors and angles without any state of its own; SmoothDamp
 * leaves its velocity with the caller. The angle functions wrap through Repeat, and Vec2 and Vec3
 * share the templates below.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kShortestLength = 1e-5f;

template <class V>
V StepTowards(V from, V to, float maxStep) {
  const float distance = Distance(from, to);
  // The test for zero matters when maxStep is negative, where equal points would otherwise divide
  // by zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

template <class V>
V Direction(V v) {
  const float length = Length(v);
  return length > kShortestLength ? v / length : V(0);
}

// Rounding must not turn a level object into one at 359.9999 degrees.
float TidyAngle(float radians) {
  const float degrees = radians * kRadToDeg;
  return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return StepTowards(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return StepTowards(from, to, maxStep); }

// The exact solution of a critically damped spring, not an approximate step, so a long frame does
// not make it unstable.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  // The lower limit lets a smoothTime of 0 arrive almost at once instead of dividing by zero.
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * deltaTime);
  // Needs the old velocity, so it comes before the update.
  const float drift = (velocity + omega * (from - to)) * deltaTime;
  velocity = (velocity - omega * drift) * decay;
  return to + (from - to + drift) * decay;
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round up to `length` itself, which must read as 0. Plainly, -30 in
  // 360 has floor -1 and gives 330.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  const float turn = to - from;
  if (turn > -180 && turn <= 180) return turn;
  // From 350 to 10 the turn is -340, which wraps to 20; from 10 to 350 it is 340, which becomes
  // -20.
  const float wrapped = Repeat(turn, 360);
  return wrapped > 180 ? wrapped - 360 : wrapped;
}

// The result is not wrapped: from 350 to 10 it ends at 370.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

Vec2 Normalized(Vec2 v) { return Direction(v); }
Vec3 Normalized(Vec3 v) { return Direction(v); }
Vec2 ClampLength(Vec2 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

Vec2 Rotated(Vec2 v, float degrees) {
  const float sin = std::sin(degrees * kDegToRad);
  const float cos = std::cos(degrees * kDegToRad);
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) * kRadToDeg; }

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  const Quat aboutZ = glm::angleAxis(radians.z, Vec3(0, 0, 1));
  if (degrees.x == 0 && degrees.y == 0) return aboutZ;
  // The rightmost factor acts first, which gives the order z, x, y.
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * aboutZ;
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin would give NaN.
  const float sinX = Clamp(-m[2][1], -1, 1);
  // With x at a quarter turn up or down, y and z turn about the same axis. The whole turn then
  // goes to y, and z reads 0.
  if (std::abs(sinX) > 0.99999f) return {TidyAngle(std::asin(sinX)), TidyAngle(std::atan2(-m[0][2], m[0][0])), 0};
  return {TidyAngle(std::asin(sinX)), TidyAngle(std::atan2(m[2][0], m[2][2])), TidyAngle(std::atan2(m[0][1], m[1][1]))};
}

}  // namespace engine
