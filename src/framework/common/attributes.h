#pragma once

#include <string>

namespace framework {

// The name under which an editor would show a field. It has no effect at run time.
class DisplayName {
 public:
  explicit DisplayName(std::string theName) : mName(std::move(theName)) {}
  const std::string& Name() const { return mName; }

 private:
  std::string mName;
};

struct EventNameAttribute : DisplayName {
  using DisplayName::DisplayName;
};

struct FieldNameAttribute : DisplayName {
  using DisplayName::DisplayName;
};

}  // namespace framework
