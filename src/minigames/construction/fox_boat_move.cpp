/*
 * Sails a launched boat to the right in physics steps, once the manager sets _goToRight. The first
 * frame stores the yard's sorting order and puts the boat into its sea state; destroying the
 * component reverses this, so the body can be used in the yard again.
 */
#include "minigames/construction/fox_boat_move.h"

#include "common/constants_boat.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "minigames/construction/constuctor_manager.h"
#include "ride/boat/boat_drag.h"
#include "ride/sea/pooling_water_bubbles.h"

namespace boats {
namespace {

constexpr Vec2 kGoalAhead{20, 0};
constexpr int kAtSeaOrder = ConstantsBoat::onSceneOrder - 3;  // Behind the child's boat.

}  // namespace

void FoxBoatMove::OnFirstFrame() {
  _manager = ConstuctorManager::instance;
  _rigid = object.Get<Rigidbody>();
  _rigid->mass = _massOfRB;
  _rigid->angularDrag = _angularDrag;
  // Must be read before SetAtSea overwrites it.
  _yardOrder = object.Get<SortingGroup>()->sortingOrder;
  SetPositionZ(object, 0);
  SetAtSea(true);
}

void FoxBoatMove::OnDestroy() {
  // No _rigid means that the first frame never ran, so there is no sea state to undo and
  // _yardOrder was never filled.
  if (_rigid) SetAtSea(false);
}

// At sea no finger or zone meets it, and its parts and its passenger are only pictures.
void FoxBoatMove::SetAtSea(bool atSea) {
  if (const auto group = object.Get<SortingGroup>()) group->sortingOrder = atSea ? kAtSeaOrder : _yardOrder;
  if (const auto collider = object.Get<Collider>()) collider->SetEnabled(!atSea);
  // The boat's own body stays simulated, since OnPhysicsStep moves it.
  for (const auto& body : object.GetAllInChildren<Rigidbody>()) body->simulated = !atSea || body == _rigid;
  if (const auto bubbles = object.GetInChildren<PoolingWaterBubbles>()) {
    atSea ? bubbles->InitializeBubbles() : bubbles->DisablePooling();
  }
}

void FoxBoatMove::OnPhysicsStep() {
  if (!_manager || !_manager->_goToRight) return;
  const auto player = BoatDrag::instance;
  // Without a player's boat this is false, and the boat glides.
  const bool isNear = player && Distance(player->object.Position2D(), _rigid->Position()) < _maxDistanceToChangeRBType;
  _rigid->SetKinematic(!isNear);
  // Clears speed and tilt left over from the waves, so that it glides on level.
  if (!isNear) {
    _rigid->Stop();
    _rigid->SetRotation(0);
  }
  // Adds 20 * 0.005 = 0.1 units per physics step, so ten steps make one unit.
  _rigid->MovePosition(_rigid->Position() + kGoalAhead * _smoothBoatPostion);
}

}  // namespace boats
