/*
 * Decides at each stay callback whether the ramp's effector is on: the boat must be in the
 * activator's zone, out of the disabler's, free of any drag and faster than the threshold along x.
 * TramplineForceField pushes under the same speed and drag test, but without the two zones.
 */
#include "ride/zones/launch_ramp.h"

#include "shell/sound/sounds_player.h"

namespace boats {
namespace {

bool RunsFreely(const BoatDrag& boat, float leastSpeed) {
  return !boat.isDraging && boat.rigid->velocity.x > leastSpeed;
}

}  // namespace

void TramplineEffectorController::OnBoatStay(Handle<BoatDrag> boat) {
  const bool onCourse = effectorActivator->isFromStart && !effectorDisabler->shouldDisableEffector;
  if (onCourse && RunsFreely(*boat, minVelocityToAccelerate)) {
    EnableEffector();
  } else {
    DisableEffector();
  }
}

void TramplineEffectorController::EnableEffector() {
  tramplineEffector.SetActive(true);
  // This runs at each stay, so the exchange queues the sound once per switch-on; DisableEffector
  // rearms it.
  if (accelerationSound && std::exchange(_canPlaySound, false)) {
    CallLater("PlaySound", soundDelay, [this] { PlaySound(); });
  }
}

void TramplineEffectorController::DisableEffector() {
  if (!tramplineEffector.ActiveSelf()) return;
  tramplineEffector.SetActive(false);
  _canPlaySound = true;
}

void TramplineEffectorController::PlaySound() { SoundsPlayer::Play(accelerationSound); }

void TramplineForceField::OnBoatStay(Handle<BoatDrag> boat) {
  if (RunsFreely(*boat, minVelocityToAccelerate)) boat->rigid->AddRelativeForce({forwardForceMultiplyer, 0});
}

}  // namespace boats
