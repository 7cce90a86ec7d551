#pragma once

#include <deque>

#include "common/prelude.h"

namespace boats {

// Keeps ready-made boats out of sight until they are asked for.
class ObjectsPool : public Component {
 public:
  std::vector<Object> poolObjects;

  int objectsCount() const { return static_cast<int>(_queue.size()); }
  // Switched on and without a parent. None when the pool is empty.
  Object Pop();
  // Takes every object back.
  void ResetPool();

  void OnCreate() override { ResetPool(); }

 private:
  std::deque<Object> _queue;
};

}  // namespace boats
