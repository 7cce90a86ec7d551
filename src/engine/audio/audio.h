#pragma once

#include <vector>

namespace engine {

// Where the sources' sound goes. Until an output is opened it goes nowhere, and costs nothing.
class Audio {
 public:
  static constexpr int kLoopbackRate = 44100;

  // Without a sound device the game stays silent.
  static void OpenSpeakers();
  // Mixes in step with the game clock, for TakeMix.
  static void OpenLoopback();
  static void Close();

  // What the loopback has mixed since the last call: left and right samples in turn, from -1 to 1.
  static std::vector<float> TakeMix();

  // The frame loop calls these.
  static void Update(float seconds);
  static void SetPaused(bool paused);
};

}  // namespace engine
