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
  // Waits for no sound device: the speakers close, and an opening that is still under way ends, on threads of their
  // own.
  static void Close();
  // Whether none of those threads is still at work in the sound library, whose statics would be destroyed under it on
  // the way out of the process.
  static bool IsSettled();

  // What the loopback has mixed since the last call: left and right samples in turn, from -1 to 1.
  static std::vector<float> TakeMix();

  // The frame loop calls these.
  static void Update(float seconds);
  static void SetPaused(bool paused);
};

}  // namespace engine
