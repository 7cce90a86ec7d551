#pragma once

namespace framework {

// An object that a pool recycles.
class IResettable {
 public:
  // Makes it ready for use again.
  virtual void Expose() = 0;
  // Lets go of what it holds.
  virtual void Dispose() = 0;

 protected:
  ~IResettable() = default;
};

}  // namespace framework
