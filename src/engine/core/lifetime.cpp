#include "engine/core/lifetime.h"

#include <vector>

namespace engine {
namespace {

// Slot 0 is LifeId::Forever(); the empty id names its generation 0, which never was.
std::uint32_t foreverSlot = 1;

struct Slots {
  std::vector<std::uint32_t> generations{1};
  std::vector<std::uint32_t> unused;
};

// Never freed: statics ask about their handles while the process ends.
Slots& AllSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

constinit std::uint32_t* LifeId::_generations = &foreverSlot;

Lifetime::Lifetime() {
  Slots& slots = AllSlots();
  if (slots.unused.empty()) {
    // Room for every slot to be unused, so that an end of life, which destructors call, never allocates.
    if (slots.unused.capacity() <= slots.generations.size()) slots.unused.reserve(2 * slots.generations.size());
    slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
    LifeId::_generations = slots.generations.data();
  }
  _life = {slots.unused.back(), slots.generations[slots.unused.back()]};
  slots.unused.pop_back();
}

void Lifetime::EndLife() {
  if (!_life.Alive()) return;
  ++AllSlots().generations[_life._index];
  AllSlots().unused.push_back(_life._index);
}

}  // namespace engine
