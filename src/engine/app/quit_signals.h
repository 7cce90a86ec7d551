#pragma once

namespace engine {

// While one lives, SIGTERM, SIGINT and SIGHUP (a closed terminal) ask for the game's ordinary quit, which the frame
// loop carries out. A second one ends a game that is stuck as the system would have. One that was ignored when the game
// started stays ignored.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  static bool Caught();
};

}  // namespace engine
