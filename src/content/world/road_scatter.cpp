#include "content/world/road_scatter.h"

#include "content/islands/scenery_islands.h"
#include "content/life/cheering_frog.h"
#include "content/life/gulls.h"
#include "content/life/sea_friends.h"
#include "content/parts/templates.h"
#include "content/props/props.h"
#include "content/ride/world_layout.h"
#include "content/toys/toys.h"
#include "content/world/port_set.h"
#include "content/zones/zones.h"
#include "shell/camera/random_generation_off_islands.h"

namespace boats {
namespace {

struct Row {
  std::vector<Template> kinds;  // They take turns.
  int count = 1;                // On a road, all kinds together.
  Ports ports = kAllPorts;
};

// For templates that are built at y 0 and belong on the water.
std::vector<Template> Afloat(std::vector<Template> kinds) {
  return Altered(std::move(kinds), [](Object thing) { SetPositionY(thing, World::kWaterLevel); });
}

// The spacing adapts to the total, so that the road is filled from end to end; keep that total under 60 for each port,
// or neighbours touch.
std::vector<Row> WaterRows() {
  return {
      {Afloat(FloatingToys()), 13},  {Afloat(Foods()), 7}, {Afloat(SinkingToys()), 7}, {Afloat(RubberToys()), 3},
      {Afloat({CheeringFrog()}), 3}, {SeaFriends(), 6},    {{BellBuoy()}, 5},          {Surprises(), 12},
  };
}

// Up to 26 long, at their templates' height, over a level sea floor and midway between two islands. The seabed is laid
// before the port is chosen, so `ports` does not count here. There is room for 23.
std::vector<Row> AttractionRows() {
  return {
      {Afloat(ZoneTemplates()), 10},
      {Slings(), 4},
      {PropAttractions(), 8},
  };
}

constexpr Vec2 kWaterStretch{26, 925};
constexpr Vec2 kIsletStretch{68, 925};
constexpr float kOpenWaterShare = 0.52f;  // Of the road, clear of islands and attractions.

GenerablObjects Entry(std::vector<Template> kinds, int count, const Ports& ports) {
  GenerablObjects entry;
  entry.prefab = std::move(kinds);
  entry.maxCountOnTrack = count;
  entry.isRandomUnique = true;
  for (const PortNameEnum port : ports) entry._canGenerateOnTrack[static_cast<int>(port)].state = true;
  return entry;
}

// `count` templates, in which the row's kinds come as evenly as they can.
std::vector<Template> Deal(Row row) {
  Shuffle(row.kinds);
  std::vector<Template> dealt;
  for (int i = 0; i < row.count; ++i) dealt.push_back(row.kinds[i % row.kinds.size()]);
  return dealt;
}

int LargestTotal(const std::vector<Row>& rows) {
  int largest = 1;
  for (const PortNameEnum port : kAllPorts) {
    int total = 0;
    for (const Row& row : rows) total += Includes(row.ports, port) ? row.count : 0;
    largest = std::max(largest, total);
  }
  return largest;
}

Handle<RandomGenerationOffIslands> AddScatter(Object object, Vec2 stretch, float interval) {
  const auto scatter = object.Add<RandomGenerationOffIslands>();
  scatter->initElapsedDistance = stretch.x;
  scatter->_distance = stretch.y;
  scatter->_avoidsClearings = true;
  scatter->_intervalMinMax = interval * Vec2(0.85f, 1.15f);
  return scatter;
}

}  // namespace

Handle<RandomGenerationOffIslands> AddWaterScatter(Object parent) {
  const std::vector<Row> rows = WaterRows();
  const float interval = (kWaterStretch.y - kWaterStretch.x) * kOpenWaterShare / LargestTotal(rows);
  const auto scatter = AddScatter(parent.AddChild("WaterObjects"), kWaterStretch, interval);
  scatter->_avoidsSurfaceOnly = true;  // A toy that lands before an island takes the touch that would open it.
  // Entries take turns, so with one for each row the rare things would all lie at the start of the road.
  for (const Row& row : rows) {
    for (const Template& thing : Deal(row)) scatter->_generablObjects.push_back(Entry({thing}, 1, row.ports));
  }
  return scatter;
}

Handle<RandomGenerationOffIslands> AddIsletScatter(Object parent, Object horizon) {
  constexpr int kEnoughForAnyRoad = 50;
  const auto scatter = AddScatter(parent.AddChild("Islets"), kIsletStretch, 19);
  scatter->_setLPTarget = horizon;
  for (const PortNameEnum port : kAllPorts)
    scatter->_generablObjects.push_back(Entry(IsletsOf(port), kEnoughForAnyRoad, {port}));
  return scatter;
}

std::vector<Template> Attractions() {
  std::vector<Template> things;
  for (const Row& row : AttractionRows()) std::ranges::copy(Deal(row), std::back_inserter(things));
  return things;
}

}  // namespace boats
