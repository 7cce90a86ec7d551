/*
 * Turns a design's drawing into an animated child object and sorts its parts so that a crew fits
 * between them.
 */
#include "content/boats/boat_model.h"

#include "content/boats/boat_animations.h"
#include "engine/animation/animator.h"
#include "engine/render/rig.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tint.h"

namespace boats {
namespace {

constexpr int kOrdersForCrew = 10;

// Shifts all parts so that the paint lands on kBoatPaintOrder, and those behind it 10 further
// back. With the paint at 12, a part at 13 becomes 1 and one at 11 becomes -11, which leaves -10
// to -1 free.
void MakeRoomForCrew(Object model) {
  // Read before the loop, which changes the paint's own order too.
  const int paintOrder = model.Part("paint").Get<SpriteRenderer>()->sortingOrder;
  for (const auto& part : model.GetAllInChildren<SpriteRenderer>(Include::Inactive)) {
    const int gap = part->sortingOrder < paintOrder ? kOrdersForCrew : 0;
    part->sortingOrder += kBoatPaintOrder - paintOrder - gap;
  }
}

}  // namespace

Object AddBoatModel(Object boat, const BoatDesign& design) {
  boat.GetOrAdd<SortingGroup>()->sortingOrder = ConstantsBoat::onSceneOrder;
  SetNightTint(boat, NightTint::Actor);
  const Object model = boat.AddChild("Model");
  AddParts(model, design.art);
  MakeRoomForCrew(model);
  model.Add<Animator>(MakeBoatMachine(design))->randomPhase = true;
  return model;
}

Object MakeBoatModel(const BoatDesign& design) {
  const BuildScope scope;
  const Object boat = Object::Create(design.name);
  AddBoatModel(boat, design);
  return boat;
}

}  // namespace boats
