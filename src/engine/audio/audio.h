#pragma once

#include <chrono>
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
  // Waits for no sound device: the speakers close on their own thread, once it has done what it was asked before.
  static void Close();
  // Whether every such thread has left the sound library within `bound`, since its statics would be destroyed under
  // one on the way out of the process.
  static bool SettlesWithin(std::chrono::milliseconds bound);
  // For an end that cannot close them: whether those threads are out of the sound library's calls within `bound`.
  static bool LeavesTheLibraryWithin(std::chrono::milliseconds bound);

  // What the loopback has mixed since the last call: left and right samples in turn, from -1 to 1.
  static std::vector<float> TakeMix();

  // The frame loop calls these. A pause or resume of the speakers goes to their own thread, and the frames that come
  // before it is done leave the speakers as they are.
  static void Update(float seconds);
  static void SetPaused(bool paused);
};

}  // namespace engine
