#pragma once

#include <vector>

namespace boats {

// A shuffle bag over min..max: every value comes once per pass, and a new pass never starts with the last value drawn.
class URandom {
 public:
  URandom(int min, int max);

  int Next();
  // The latest draw; only after a first Next().
  int next() const { return _array.at(_nextId); }
  // The draw before the latest, or -1.
  int last() const { return _lastId < 0 ? -1 : _array[_lastId]; }

 private:
  void Refill();

  std::vector<int> _array;
  std::vector<int> _list;
  int _lastId = -1;
  int _nextId = -1;
};

}  // namespace boats
