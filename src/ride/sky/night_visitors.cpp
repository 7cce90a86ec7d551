/*
 * Spawns one instance of a prefab under each pool object and reuses it: activation moves that
 * instance ahead of the viewer, then hands over to the controller component on it. Without a
 * prefab there is no instance, and the calls do nothing.
 */
#include "ride/sky/night_visitors.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "ride/road/boats_manager.h"

namespace boats {

void NightVisitor::OnCreate() {
  if (_prefab) _instance = Instantiate(_prefab, object);
}

void NightVisitor::BringAhead() {
  // With the default interval of 10, a viewer at x 35 puts the visitor at x 45, at the pool
  // object's own height.
  SetPositionXY(_instance, BoatsManager::viewer().Position().x + _interval, object.Position().y);
}

void PoolingMoon::ActivateMoon() {
  if (!_instance) return;
  BringAhead();
  _instance.Get<MoonController>()->ActivateMoon();
}

void PoolingMoon::DeactivateMoon() {
  if (_instance) _instance.Get<MoonController>()->DeactivateMoon();
}

void PoolingFireFlies::ActivateFireFlies() {
  if (!_instance) return;
  BringAhead();
  _instance.Get<FireFliesController>()->EnableFireFlies();
}

void PoolingFireFlies::DeactivateFireFlies() {
  if (_instance) _instance.Get<FireFliesController>()->DisableFireFlies();
}

void MoonController::SetAppear(bool appear) { object.Get<Animator>()->SetBool(_boolAppear, appear); }

void FireFliesController::OnCreate() {
  _particles = object.Get<ParticleSystem>();
  object.SetActive(false);
}

void FireFliesController::EnableFireFlies() {
  object.SetActive(true);
  _particles->Play();
}

void FireFliesController::DisableFireFlies() {
  object.SetActive(false);
  _particles->Stop();
}

}  // namespace boats
