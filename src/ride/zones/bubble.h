#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/tween/tween.h"
#include "ride/zones/boat_detection.h"

namespace engine {
class ParticleSystem;
}

namespace boats {

// A bubble that rises to its parent's height, swallows the boat that touches it, carries it into the sky and bursts.
class Bubble : public Component {
 public:
  float _scaleFactor = 2.5f;  // How much it swells round the boat.
  float _time = 3;            // Seconds from the touch to the burst.
  Object _bubble;             // Its picture.
  Handle<ParticleSystem> _particleExplosion;
  AudioClip bubbleEnter;
  AudioClip bubbleExit;
  Event<> onRise;

  // Once, until it has burst.
  void BubbleRise();
  void SetColliderEnabled(bool value) { _collider->SetEnabled(value); }
  void BubbleEnterSound();
  void BubbleExitSound();
  void BlowUp();
  void ResetBoat();
  void ResetBubble();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTriggerEnter(Handle<Collider> other) override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  void Lift();

  Handle<CircleCollider> _collider;
  Vec3 _initPosition{0};  // Local.
  Vec3 _bubblePoint{0};
  Sequence _capture;
  bool _needRise = true;
  bool _boatIn = false;
  bool _canGoUp = false;
  bool _isBlowUp = false;
};

// Sends its bubble up when the boat comes near.
class CraterBubble : public Component {
 public:
  Handle<Bubble> _bubble;

  void OnTriggerEnter(Handle<Collider> other) override;
};

}  // namespace boats
