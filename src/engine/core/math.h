#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// y is up, angles are degrees and turn counter-clockwise. A Vec3 converts to a Vec2 by itself.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

// Unlike std::clamp it accepts crossed limits: `min` wins.
constexpr float Clamp(float value, float min, float max) { return value < min ? min : value > max ? max : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
// The sign of 0 is +1.
constexpr float Sign(float value) { return value < 0 ? -1 : 1; }

constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// A critically damped approach that takes about `smoothTime`; the caller keeps `velocity` between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

// Wraps into [0, length).
float Repeat(float value, float length);
// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::length(b - a); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(b - a); }
// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec2 Rotated(Vec2 v, float degrees);
// The angle from the +x axis, in (-180, 180].
float AngleOf(Vec2 direction);

// Euler angles apply about z, then x, then y, and read back in [0, 360).
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
  Vec2 Center() const { return (min + max) / 2.f; }
  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
  }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  Rect Union(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
  Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
