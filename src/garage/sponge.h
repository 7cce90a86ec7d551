#pragma once

#include "garage/paint_department.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace boats {

class SpongeTrigger;

// Rubbed on the boat for a while, it hides it in foam and washes off all paint and stickers.
class Sponge : public PaintTool {
 public:
  static inline Handle<Sponge> instance;

  Handle<ParticleSystem> foamSponge;  // Under the finger.
  Handle<ParticleSystem> foamOne;     // These two cover the boat.
  Handle<ParticleSystem> foamTwo;
  float rubDuration = 2;
  float clearDelay = 0.5f;
  Object tool;
  // Washes back to the boat's first visit, and not just to the start of this one.
  bool resetTexture = false;
  Event<> _onWipe;

  // The flag tells the child's own choice from the game's; neither is reported.
  void UseSponge(bool sendAnalyticsEvent = true);
  void Reset() override;
  void SpongeStart();
  void SpongeRub();
  void SpongeStop();
  void Clear();

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void FollowPointer();
  void Wipe();
  void FinishWipe();

  Handle<Colvane> _colvane;
  Handle<SpongeTrigger> _spongeTrigger;
  Handle<AudioSource> _source;
  bool canRub = false;
  float rubElapsed = 0;
};

}  // namespace boats
