#pragma once

#include <cstdint>

namespace engine {

// Names one life: a slot and the generation of that slot. It can be asked about long after that life has ended.
class LifeId {
 public:
  constexpr LifeId() = default;
  static constexpr LifeId Forever() { return {0, 1}; }

  bool Alive() const { return _generations[_index] == _generation; }
  auto operator<=>(const LifeId&) const = default;

 private:
  friend class Lifetime;
  constexpr LifeId(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}

  static std::uint32_t* _generations;
  std::uint32_t _index = 0;
  std::uint32_t _generation = 0;
};

// The base of whatever handles point at and callbacks belong to.
class Lifetime {
 public:
  Lifetime();
  ~Lifetime() { EndLife(); }
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  LifeId Life() const { return _life; }
  // From now on every handle to this reads as none.
  void EndLife();

 private:
  LifeId _life;
};

}  // namespace engine
