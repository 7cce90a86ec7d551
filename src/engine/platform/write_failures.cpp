#include "engine/platform/write_failures.h"

#include <csignal>

namespace engine {
namespace {

// The write that raised the signal fails on return.
void Ignore(int) {}

}  // namespace

void LetFailedWritesFail() {
  struct sigaction action {};
  action.sa_handler = Ignore;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGPIPE, SIGXFSZ}) {
    struct sigaction before {};
    sigaction(signal, nullptr, &before);
    if (before.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
  }
}

}  // namespace engine
