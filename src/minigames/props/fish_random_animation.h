#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"

namespace boats {

// A fish that answers a tap with one of its tricks, among them darting off.
class FishRandomAnimation : public Component {
 public:
  static constexpr int kUnderWaterTrick = 4;

  int maxRange = 0;  // Tricks are numbered from 1 to just below it.
  int delta = 0;     // Units a second, to the right.
  Object fish;
  float _sailAwayTime = 6;
  AudioClip sailAwaySound;
  bool NeedHide = true;  // It stays in its place.

  void OnFirstFrame() override;
  void OnFrame() override;

  void FishRandomNumberGenerator();
  void SailAway();
  void ResetPosition();
  void ShowFish() { fish.SetActive(true); }

 private:
  void SetAway(bool away);

  Handle<Animator> _animator;
  Vec3 _fishPosition{0};
};

// Takes its object away when another of its kind comes too near.
class OverlappingObjects : public Component {
 public:
  enum class Type { Fish, Seahorse };

  float _minDistance = 5;
  Type _type = Type::Fish;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  std::vector<Object>& Kin() const;

  float _watchFrom = 0;
};

}  // namespace boats
