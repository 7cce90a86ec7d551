/*
 * Picks the bridge in use and gives the base's answers, each a JavaError that names the class or
 * method asked for. Install sets one shared pointer, and Current reads it on each call, so a
 * change shows at the next call.
 */
#include "engine/platform/android_bridge.h"

namespace engine {
namespace {

// Shares ownership of the bridge: a reference from Current may dangle once Install has replaced
// it.
std::shared_ptr<AndroidBridge> installed;

JavaError NoSuchClass(const std::string& className) { return JavaError("No such class: " + className); }

}  // namespace

AndroidBridge& AndroidBridge::Current() {
  static AndroidBridge desktop;
  return installed ? *installed : desktop;
}

void AndroidBridge::Install(std::shared_ptr<AndroidBridge> bridge) { installed = std::move(bridge); }

JavaObject AndroidBridge::New(const std::string& className, const JavaArguments&) { throw NoSuchClass(className); }

JavaValue AndroidBridge::GetStatic(const std::string& className, const std::string&) { throw NoSuchClass(className); }

JavaValue AndroidBridge::CallStatic(const std::string& className, const std::string&, const JavaArguments&) {
  throw NoSuchClass(className);
}

JavaValue AndroidBridge::Call(JavaObject, const std::string& method, const JavaArguments&) {
  throw JavaError("No such method: " + method);
}

JavaObject AndroidBridge::NewListener(const std::string& interfaceName, std::function<void(const std::string&)>) {
  throw NoSuchClass(interfaceName);
}

JavaObject AndroidBridge::CurrentActivity() { throw NoSuchClass("android.app.Activity"); }

}  // namespace engine
