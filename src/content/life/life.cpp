#include "content/life/life.h"

#include "content/life/finale.h"
#include "content/life/flyers.h"
#include "content/life/gulls.h"
#include "content/life/lively_islands.h"
#include "content/life/other_boats.h"
#include "content/life/swimmers.h"
#include "content/parts/templates.h"
#include "content/world/layers.h"
#include "ride/islands/island.h"
#include "shell/camera/random_generation.h"

namespace boats {
namespace {

constexpr float kLinerFollow = 0.6f;

// One of the things every `interval` or so, over that stretch of the parent.
Handle<RandomGeneration> Scatter(Object parent, std::vector<Template> things, Vec2 stretch, float interval) {
  const auto row = AddRow(parent, 0, 0, interval * Vec2(0.85f, 1.15f), std::move(things));
  row->initElapsedDistance = stretch.x;
  row->_distance = stretch.y;
  row->_onAwake = false;  // The attractions find their places first.
  return row;
}

// There a child would try to hook them.
void MakeWayForFishing(Object swimmers) {
  if (Island::opened && Island::opened->object.Name().starts_with("IslandFishing")) swimmers.SetActive(false);
}

}  // namespace

void AddLife() {
  const Object life = Object::Create("Life");
  // Before the swimmers, which make way for them. The narwhal swims at depth, under the attractions; the dolphins leap
  // at the surface, and keep clear of them too.
  const std::vector<Template> visitors = Visitors();
  Scatter(life, {visitors.at(1)}, {75, 860}, 230)->_avoidsSurfaceOnly = true;
  Scatter(life, {visitors.at(0)}, {75, 860}, 150)->_avoidsSurface = true;
  const auto swimmers = Scatter(life, Swimmers(), {-12, 945}, 7.5f);
  swimmers->object.SetName("Swimmers");
  swimmers->_verticalOffsetMinMax = 0.6f;
  swimmers->_avoidsClearings = true;
  Island::onOpenAction.Add(swimmers->object, &MakeWayForFishing, swimmers->object);
  Island::onCloseAction.Add(swimmers->object, &Object::SetActive, true);
  Scatter(life, Flyers(), {28, 920}, 42);
  Scatter(life, {Flock()}, {150, 850}, 200);
  Scatter(life, {GullWaters()}, {70, 900}, 80);
  Scatter(life, {MeetingPlace()}, {200, 760}, 280)->_avoidsSurfaceOnly = true;  // Not every step finds room.
  Scatter(AddParallaxLayer(life, "Shipping", {kLinerFollow, 0}), {Liner()}, {70, 340}, 120);
  AddFireworks(life);
  MakeBoatGull();
}

std::vector<Template> LifeTemplates() {
  return Joined(
      {{Flock(), BellBuoy(), GullWaters(), Liner(), BandIsland(), TreatIsland()}, Swimmers(), Visitors(), Flyers()});
}

}  // namespace boats
