#pragma once

#include <dlfcn.h>

namespace engine {

// SDL loads Xlib itself, so the engine does not link it but shares the one that SDL uses. Never closed, since the
// handlers that the engine gives it stay for the whole run. Null where there is no Xlib.
inline void* Xlib() {
  static void* const xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
  return xlib;
}

template <class Function>
Function* XlibFunction(const char* name) {
  return Xlib() ? reinterpret_cast<Function*>(dlsym(Xlib(), name)) : nullptr;
}

}  // namespace engine
