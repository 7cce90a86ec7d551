#pragma once

#include <stdexcept>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
}

namespace boats {

using namespace engine;

// Inline, so that these read the same with and without the prefix.
inline namespace ExtendedMethods {

// Calls `action` after `time` seconds, unless the behaviour's object is inactive now or goes inactive meanwhile.
void Timeout(Handle<Component> behaviour, float time, std::function<void()> action);
Routine TimeCoroutine(float time, std::function<void()> action);

inline Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }
inline Vec2 WithX(Vec2 v, float x) { return {x, v.y}; }
inline Vec2 WithY(Vec2 v, float y) { return {v.x, y}; }
inline Color WithAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
inline Vec2 ToVector2(Vec3 v) { return v; }
inline Vec3 ToVector3(Vec2 v, float z = 0) { return {v, z}; }
inline Vec3 Pow(Vec3 v, float power) { return glm::pow(v, Vec3(power)); }

void SetPositionX(Object object, float x);
void SetPositionY(Object object, float y);
void SetPositionZ(Object object, float z);
void SetPositionXY(Object object, float x, float y);
void SetPositionXY(Object object, Vec2 position);
void SetPositionXYZ(Object object, float x, float y, float z);
void SetLocalPositionX(Object object, float x);
void SetLocalPositionZ(Object object, float z);
void SetLocalPositionXY(Object object, Vec2 position);
void SetAngleZ(Object object, float z);
void SetVelocityX(Handle<Rigidbody> body, float x);

// Both ends count.
bool isNearlyEqual(float value, float number, float epsilon);
// `first`, followed by the items of `second` that it does not hold yet.
std::vector<std::string> Merge(std::vector<std::string> first, const std::vector<std::string>& second);

void DisableAllColliders2D(Object object);
// Destroys the game's own components on the object and its active children; the engine's, which draw it, stay.
void RemoveAllBehaviours(Object object);
void DestroyChildrenByName(Object object, const std::vector<std::string>& names);

// Throws for an empty list.
template <class List>
auto GetRandomElement(const List& list) {
  if (std::empty(list)) throw std::out_of_range("picked from an empty list");
  return std::begin(list)[Random::Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
List& Shuffle(List& list) {
  RandomGenerator generator = Random::Fork();
  for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[generator.Range(0, i + 1)]);
  return list;
}

}  // namespace ExtendedMethods
}  // namespace boats
