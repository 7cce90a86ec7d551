#include "engine/app/quit_signals.h"

#include <array>
#include <csignal>

namespace engine {
namespace {

constexpr std::array kQuitSignals = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t caught = 0;
std::array<struct sigaction, kQuitSignals.size()> previous{};

// Only what is safe inside a signal handler.
void OnQuitSignal(int signal) {
  if (caught) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  caught = 1;
}

}  // namespace

QuitSignals::QuitSignals() {
  caught = 0;
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  action.sa_flags = SA_RESTART;  // The window's and the driver's calls go on undisturbed.
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
    sigaction(kQuitSignals[i], nullptr, &previous[i]);
    // Who started the game with one ignored, as nohup does, wants it ignored.
    if (previous[i].sa_handler != SIG_IGN) sigaction(kQuitSignals[i], &action, nullptr);
  }
}

QuitSignals::~QuitSignals() {
  for (std::size_t i = 0; i < kQuitSignals.size(); ++i) sigaction(kQuitSignals[i], &previous[i], nullptr);
}

bool QuitSignals::Caught() { return caught != 0; }

}  // namespace engine
