/*
 * Shows or hides a creature by the boat's distance from its remembered home, not from where it has
 * swum. CallIn detaches it from its parent, CallOut resets it, and the island events switch the
 * whole object off and on.
 */
#include "ride/sea/swimming_objects.h"

#include <limits>

#include "ride/boat/boat_drag.h"
#include "ride/islands/island.h"

namespace boats {

void SwimmingObjects::OnCreate() {
  _parent = object.Parent();
  _home = object.Position();
}

void SwimmingObjects::OnFirstFrame() {
  Island::onOpenAction.Add(this, [this] { object.SetActive(false); });
  Island::onCloseAction.Add(this, [this] { object.SetActive(true); });
}

void SwimmingObjects::CallIn() {
  if (BoatDistance() <= _distancePosition) return;
  ShowChildren(true);
  object.SetParent({});
}

void SwimmingObjects::CallOut() {
  if (!_isPosition) return;
  const bool shown = BoatDistance() >= _distancePosition;
  if (shown || _parent) {
    object.SetPosition(_home);
    object.SetParent(_parent);
  }
  if (_animator) _animator->Rebind();
  object.SetActive(shown);
  ShowChildren(shown);
}

float SwimmingObjects::BoatDistance() const {
  // With no boat the distance is infinite, so the creature counts as far away and may appear.
  if (!BoatDrag::instance) return std::numeric_limits<float>::infinity();
  return Distance(BoatDrag::instance->object.Position(), _home);
}

void SwimmingObjects::ShowChildren(bool shown) {
  for (const Object child : object.Children()) child.SetActive(shown);
}

}  // namespace boats
