#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// An object on the Java side. What the number means is the bridge's business.
struct JavaObject {
  int id = 0;
  bool operator==(const JavaObject&) const = default;
};

// Java's null is the empty value.
using JavaValue = std::variant<std::monostate, bool, int, std::string, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

// A missing class, an exception on the Java side, or an answer of an unexpected type.
struct JavaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class T>
T JavaCast(const JavaValue& value) {
  if (const T* typed = std::get_if<T>(&value)) return *typed;
  throw JavaError("Unexpected answer from Java");
}

// The way to Android's classes. This base is the desktop's bridge: there is no Java, so every call throws a
// JavaError, and no permission is needed. An Android build, or a test, installs its own.
class AndroidBridge {
 public:
  static AndroidBridge& Current();
  // Null brings the desktop's bridge back.
  static void Install(std::shared_ptr<AndroidBridge> bridge);

  virtual ~AndroidBridge() = default;

  virtual JavaObject New(const std::string& className, const JavaArguments& arguments);
  virtual JavaValue GetStatic(const std::string& className, const std::string& field);
  virtual JavaValue CallStatic(const std::string& className, const std::string& method, const JavaArguments& arguments);
  virtual JavaValue Call(JavaObject object, const std::string& method, const JavaArguments& arguments);

  // An object that implements the interface by calling `onCall` with the method's name, on any thread.
  virtual JavaObject NewListener(const std::string& interfaceName, std::function<void(const std::string&)> onCall);

  virtual JavaObject CurrentActivity();
  virtual void RunOnUiThread(std::function<void()> action) { action(); }

  virtual bool HasPermission(const std::string& /*permission*/) { return true; }
  // Returns at once; the system's dialog takes the focus while it shows.
  virtual void RequestPermission(const std::string& /*permission*/) {}
};

}  // namespace engine
