/*
 * Lets party props react to what enters their triggers: a balloon bursts, a cake splashes, and
 * another object moves to the edge of an island.
 */
#include "minigames/props/party_props.h"

#include "common/constants_boat.h"
#include "ride/boat/boat_drag.h"
#include "ride/hero/hero.h"
#include "ride/islands/island.h"
#include "shell/sound/sounds_player.h"

namespace boats {

void BalloonExplode::OnFirstFrame() {
  // Made once and kept while the object is inactive, or closing the island could not show it
  // again.
  Island::onOpenAction.Add(object, &Object::SetActive, false);
  Island::onCloseAction.Add(object, &Object::SetActive, true);
}

void BalloonExplode::OnTriggerEnter(Handle<Collider> other) {
  if (other->object.HasTag(ConstantsBoat::boatTag) || other->object.HasTag(ConstantsBoat::balloonExplode)) BalloonTap();
}

void CakeSplash::OnTriggerEnter(Handle<Collider> other) {
  // The boat is needed for its direction: moving left picks the left splash, while standing still
  // or moving right picks the right one.
  if (other->object.Name() != "EatTrigger" || !BoatDrag::instance) return;
  (BoatDrag::instance->rigid->velocity.x < 0 ? splashLeft : splashRight)->Play();
  // OnDisable turns the animator off, so it has to be enabled before it can play.
  _animator->SetEnabled(true);
  _animator->Play("Tort", 0);
  if (Hero::instance) Hero::instance->Cake();
  SoundsPlayer::Play(cakeSound, _splashVol);
}

void CakeSplash::OnDisable() {
  if (_animator) _animator->SetEnabled(false);
}

void CakeOnCollisionPosition::OnTriggerEnter(Handle<Collider> other) {
  if (!other->object.HasTag(ConstantsBoat::islandArea)) return;
  // An area that ends at x 12 and a shift of 3 put the object at 15, with its height kept.
  SetPositionXYZ(object, other->Bounds().max.x + _shiftPositionXValue, object.Position().y, 0);
}

}  // namespace boats
