/*
 * Plays a siren on a repeating timer, first after five seconds, until the finish event disables
 * both the source and the component.
 */
#include "ride/sea/sirene_controller.h"

#include "ride/road/finish.h"

namespace boats {
namespace {

constexpr float kFirstDelay = 5;

}  // namespace

void SireneController::OnEnable() { Finish::onFinish.AddOnce(this, &SireneController::DisableSound); }
void SireneController::OnDisable() { Finish::onFinish.Remove(this, &SireneController::DisableSound); }

void SireneController::OnFirstFrame() {
  _source = object.Add<AudioSource>();
  CallRepeating("SoundOut", kFirstDelay, loopTime, [this] { SoundOut(); });
}

void SireneController::DisableSound() {
  // The subscription begins in OnEnable, before OnFirstFrame adds the source.
  if (_source) _source->SetEnabled(false);
  SetEnabled(false);
}

}  // namespace boats
