#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// A value over time through keys in rising order of time; level before the first key and after the last.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
  };
  enum class Shape {
    Smooth,  // Eases at the ends and at turning points, flows through the other keys, never overshoots.
    Linear,
    Steps,  // Holds each key's value until the next.
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys, Shape shape = Shape::Smooth) : _keys(keys), _shape(shape) {}
  explicit Curve(std::vector<Key> keys, Shape shape = Shape::Smooth) : _keys(std::move(keys)), _shape(shape) {}
  static Curve Constant(float value) { return Curve({Key{0, value}}); }
  static Curve Linear(std::initializer_list<Key> keys) { return {keys, Shape::Linear}; }
  static Curve Steps(std::initializer_list<Key> keys) { return {keys, Shape::Steps}; }

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return _keys; }
  bool Empty() const { return _keys.empty(); }
  float EndTime() const { return Empty() ? 0 : _keys.back().time; }

 private:
  float SlopeAt(std::size_t index) const;

  std::vector<Key> _keys;
  Shape _shape = Shape::Smooth;
};

}  // namespace engine
