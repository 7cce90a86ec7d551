/*
 * Moves one garage's gate and switches its hero, the hero's animators and the audio source on and
 * off together. The gate and the hero are driven separately: the gate by a tween that reports its
 * end, the hero by named delayed calls that can be cancelled.
 */
#include "shell/outdoor/garage_menu_object.h"

#include "common/constants_boat.h"
#include "common/ndebug.h"
#include "engine/tween/tweens.h"
#include "shell/behaviours/animator_tools.h"
#include "shell/sound/sounds_player.h"

namespace boats {
namespace {

constexpr float kGateSeconds = 0.5f;
constexpr float kPauseBeforeOpening = 0.5f;
constexpr std::string_view kShowHero = "ShowHero";
constexpr std::string_view kHideHero = "HideHero";

Handle<AudioSource> PrepareSource(Object object) {
  const auto source = object.Get<AudioSource>();
  if (source) {
    source->playOnEnable = false;
    source->volume = 1;
  }
  return source;
}

}  // namespace

void GarageMenuObject::OnCreate() {
  // Closing returns the gate to this height, so it has to stand shut when the garage is created.
  _initGatePosY = gate.LocalPosition().y;
  _source = PrepareSource(object);
  // Silent until ShowHero switches it on.
  if (_source) _source->SetEnabled(false);
}

void GarageMenuObject::OpenOrCloseGate(bool isOpen, Action onComplete) {
  Tweens::Kill(gate);
  isOpenGate = isOpen;
  SoundsPlayer::Play(doorOpeningSound);
  // Opening takes 0.5 s of pause and 0.5 s of movement, so `onComplete` comes after 1 s; closing
  // has no pause and reports after 0.5 s.
  Tweens::LocalMoveY(gate, isOpen ? openedGatePosY : _initGatePosY, kGateSeconds)
      .SetDelay(isOpen ? kPauseBeforeOpening : 0)
      .OnComplete(this, [onComplete] { onComplete(); });
}

void GarageMenuObject::SetHeroActive(bool state, float time) {
  // Or an earlier slide would hide the hero of a garage that has reached the centre since.
  CancelCalls(state ? kHideHero : kShowHero);
  CallLater(state ? kShowHero : kHideHero, time, [this, state] { state ? ShowHero() : HideHero(); });
}

void GarageMenuObject::ShowHero() {
  hero.SetActive(true);
  for (const auto& animator : _animatorsToRebind) {
    if (object.Name() == ToString(GarageNameEnum::GaragePirate)) TurnAnimation::instance->NextAnimation();
    animator->Rebind();
    animator->SetEnabled(true);
  }
  if (_source) _source->SetEnabled(true);
}

void GarageMenuObject::HideHero() {
  hero.SetActive(false);
  for (const auto& animator : _animatorsToRebind) {
    // Rebound before it is switched off, so that the next show does not pick up halfway through a
    // movement.
    animator->Rebind();
    animator->SetEnabled(false);
  }
  if (_source) _source->SetEnabled(false);
}

void GarageMenuObject::EnableAnimator(bool value) {
  NDebug::Log(fmt::format("*** EnableAnimator {}: {}", object.Name(), value));
  // Looked up on first use, since OnCreate does not fetch it.
  if (!_animator) _animator = object.Get<Animator>();
  _animator->SetEnabled(value);
  if (!value) _animator->Rebind();
}

void GarageSounds::OnCreate() { _source = PrepareSource(object); }

}  // namespace boats
