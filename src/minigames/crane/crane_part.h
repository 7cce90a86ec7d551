#pragma once

#include "engine/audio/audio_source.h"
#include "minigames/touch_handler.h"

namespace boats {

// What the hook and the carriage share: a finger drags them, the rail hums, and they go home when the island closes.
class CranePart : public OneFingerHandler {
 public:
  static constexpr float kLiftSeconds = 0.2f;

  using OneFingerHandler::OneFingerHandler;

  void OnCreate() override { _initLocalPosition = object.LocalPosition(); }
  void OnPause(bool paused) override;

  Handle<AudioSource> _source;
  AudioClip _clip;

 protected:
  // The share of the way to the finger that is covered at each of its moves.
  static constexpr float kFollowShare = 0.125f;

  // Just in front of the island.
  static Vec3 FingerTarget(Vec2 screen) { return {ScreenToWorld(screen), -1}; }
  void PlayRailSound();
  void GoHome();

 private:
  Vec2 _initLocalPosition{0};
};

}  // namespace boats
