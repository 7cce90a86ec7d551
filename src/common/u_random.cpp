/*
 * Draws indices at random from a shrinking list and refills it when it runs out.
 */
#include "common/u_random.h"

#include <numeric>

#include "engine/core/random.h"

namespace boats {

URandom::URandom(int min, int max) {
  min = std::min(min, max);
  _array.resize(max - min + 1);
  std::iota(_array.begin(), _array.end(), min);
  Refill();
}

int URandom::Next() {
  _lastId = _nextId;
  if (_list.empty()) Refill();
  int position = 0;
  // Just after a refill positions equal indices, so the retry bars the value drawn last. With a
  // single entry it might never end, hence the size test.
  if (_list.size() > 1) {
    do {
      position = engine::Random::Range(0, static_cast<int>(_list.size()));
    } while (position == _lastId);
  }
  _nextId = _list[position];
  _list.erase(_list.begin() + position);
  return next();
}

void URandom::Refill() {
  _list.resize(_array.size());
  std::iota(_list.begin(), _list.end(), 0);
}

}  // namespace boats
