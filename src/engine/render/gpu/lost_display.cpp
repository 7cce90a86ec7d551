#include "engine/render/gpu/lost_display.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

// Xlib's handler of a broken connection, which takes the Display. SDL loads Xlib itself, so the engine does not link
// it but shares the one that SDL will use.
using IoErrorHandler = int (*)(void* display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler handler);

constexpr char kLostDisplay[] = "boats: the connection to the display was lost\n";

// Xlib's own handler calls exit(), whose destructors would close the window over the dead connection and wait on it
// for ever. The stores are written by rename at each save, so nothing is left half-written.
int EndAtOnce(void*) {
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kLostDisplay, sizeof kLostDisplay - 1);
  _exit(EXIT_FAILURE);
}

}  // namespace

void EndAtOnceWhenTheDisplayIsLost() {
  // Never closed: the handler must stay for the whole run.
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
  if (!xlib) return;
  if (const auto set = reinterpret_cast<SetIoErrorHandler>(dlsym(xlib, "XSetIOErrorHandler"))) set(EndAtOnce);
}

}  // namespace engine
