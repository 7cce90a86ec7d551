/*
 * Builds a whole port from a row of the port table: shore, sights and quay, the garage a ride sets
 * off from and the finish line where one ends. Everything stands below one "Land" object whose
 * origin is the waterline under the boathouse, so all places can be given from there. The root
 * carries the NightMode, to which the drawings add their night colours while they are built. One
 * greeting sound is shared by the opening door and the hero's jump at the finish.
 */
#include "content/ports/ports.h"

#include "content/garage/prize_chest.h"
#include "content/heroes/heroes.h"
#include "content/parts/named_motions.h"
#include "content/parts/playful.h"
#include "content/ports/port_table.h"
#include "content/ride/world_layout.h"
#include "content/sky/night_looks.h"
#include "content/sound/sounds.h"
#include "content/widgets/world_touch.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/rig.h"
#include "ride/hero/hero.h"
#include "ride/road/boats_garrage.h"
#include "ride/road/finish.h"
#include "ride/sky/night_mode.h"

namespace boats {
namespace {

// Places are measured from the waterline under the boathouse.
constexpr float kWingX = 7.6f;  // The shore and the quay come once to each side.
// Hero::kOriginHeight is added because a hero is placed by its origin, while 0.9 is the height the
// chest stands at.
constexpr float kHeroY = 0.9f + Hero::kOriginHeight;
constexpr float kHeroWaitingX = -1.7f;
constexpr float kHeroLandingX = -6.6f;
constexpr Vec2 kChest{-4.2f, 0.9f};
constexpr float kHeroTakeOffX = 5;
constexpr float kBoatOutX = 7;
constexpr float kBoatParkingX = -10.5f;
constexpr float kWallX = -14;  // Just astern of the parked boat.
constexpr float kFinishLineX = -22;
// From below the sea floor to above the ceiling.
constexpr float kBarrierHeight = 80;

// The scenery is layered from here upwards: far, shore, sights, quay, and then the inside of the
// boathouse.
constexpr int kFarOrder = Order::kPort;
constexpr int kShoreOrder = Order::kPort + 1;
constexpr int kSightOrder = Order::kPort + 4;
constexpr int kQuayOrder = Order::kPort + 7;
constexpr int kInsideOrder = Order::kPort + 8;

// Quay and boathouse stand in the full light of the lanterns, and what lies behind them in less.
constexpr Color kLampLit = Color::Hex(0xDCD2E6);
constexpr Color kFarAtNight = Color::Hex(0x6258A8);

Object AddDrawing(Object parent, const std::string& drawing, Vec2 position, int order) {
  const Object rig = MakeRig(parent, "ports/" + drawing, order);
  rig.SetLocalPosition(position);
  AnimateByPartNames(rig);
  return rig;
}

std::string DrawingOf(const PortDesign& port, std::string_view name) { return fmt::format("{}/{}", port.folder, name); }

// Gathers the boxes of all sprites in the rig's own space. Each center goes through the world and
// back, which brings parts nested at any depth into that one space.
Rect PaintedBox(Object rig) {
  Rect box;
  for (const auto& part : rig.GetAllInChildren<SpriteRenderer>()) {
    const Rect painted = part->sprite.Bounds();
    box = box.Union(Rect::Around(rig.ToLocal(part->object.ToWorld(painted.Center())), painted.Size()));
  }
  return box;
}

// The sprites are listed once, at the time of the call, so parts added to the rig later are not
// dimmed. The rig must already stand below an object with a NightMode.
void DimAtNight(Object rig, Color color) {
  NightMode::RecolorSprites dimmed{.color = color};
  for (const auto& part : rig.GetAllInChildren<SpriteRenderer>()) dimmed.sprites.push_back(part);
  rig.GetInParent<NightMode>()->changes.push_back(std::move(dimmed));
}

void AddShore(Object land, const PortDesign& port) {
  const Object reef = AddSprite(land, "ports/reef", {0, 0}, Order::kReef + 1);
  SetNightTint(reef, NightTint::Scenery);
  DeepenAtNight(reef);
  DimAtNight(AddDrawing(land, DrawingOf(port, "far"), {0, 0}, kFarOrder), kFarAtNight);
  for (const float x : {-kWingX, kWingX}) {
    DimAtNight(AddDrawing(land, DrawingOf(port, "shore"), {x, 0}, kShoreOrder), kLampLit);
    AddDrawing(land, DrawingOf(port, "quay"), {x, 0}, kQuayOrder);
  }
  // All sights share one sorting order, so depth has to part them. The first gets 1.9, the second
  // 1.8, which keeps the table's order from back to front.
  float depth = 2;
  for (const PortSight& sight : port.sights) {
    const Object rig = AddDrawing(land, DrawingOf(port, sight.drawing), sight.position, kSightOrder);
    // The height drops the sign, so a negative scale only mirrors sideways.
    rig.SetLocalScale(Vec2(sight.scale, std::abs(sight.scale)));
    SetLocalPositionZ(rig, depth -= 0.1f);
    // The idle clip is empty because the parts already move by their names, and with no hop given
    // a tap squashes the sight on the spot.
    MakePlayful(rig, FingerSized(PaintedBox(rig), sight.scale), sight.sound, {});
    DimAtNight(rig, kLampLit);
  }
  AddDrawing(land, "lanterns", {0, 0}, kQuayOrder);
}

// The length follows from the curve's last key, so a changed curve needs no second edit.
Clip DoorClip(Curve width, float swingTime) {
  const float length = width.EndTime();
  return {.length = length,
          .tracks = {{"door-left", Property::ScaleX, width}, {"door-right", Property::ScaleX, width}},
          .events = {{swingTime, "Swing"}}};
}

// The two leaves of the door. Its clips raise "Swing" as they begin to move.
StateMachine GarageDoorMachine() {
  constexpr float kAjar = 0.08f;
  // The door is told to close as the boat sets off, so it waits until the boat is clear.
  constexpr float kBoatClear = 0.8f;
  StateMachine machine;
  // The first state has no clip, so the leaves stay as drawn until the garage plays one of the
  // other two.
  machine.State("Shut");
  // The state names are BoatsGarrage's own, which keeps the machine and the garage in step.
  machine.State(BoatsGarrage::_garageOpen, DoorClip({{0, 1}, {0.45f, kAjar}, {0.58f, 0.15f}, {0.7f, kAjar}}, 0.01f));
  machine.State(BoatsGarrage::_garageClose,
                DoorClip({{kBoatClear, kAjar}, {1.4f, 1}, {1.5f, 0.95f}, {1.6f, 1}}, kBoatClear));
  return machine;
}

// Boat and hero stand between its inside and its front.
Handle<Animator> AddBoathouse(Object land, const PortDesign& port) {
  const Object house = AddDrawing(land, DrawingOf(port, "garage"), {0, 0}, Order::kDoor);
  const Object inside = house.Part("inside");
  // Moved out of the house and given its own order, the inside can lie behind the boat while the
  // rest of the house, at Order::kDoor, lies in front.
  inside.SetParent(land);
  inside.Get<SpriteRenderer>()->sortingOrder = kInsideOrder;
  const auto door = house.Add<Animator>(GarageDoorMachine());
  SoundOn(door, "Swing", "toy/door");
  return door;
}

Object AddWall(Object parent) {
  constexpr float kThickness = 4;
  // The place is the middle of the box, so half the thickness is taken off: the wall reaches from
  // -18 to -14 and its face is at kWallX.
  const Object wall = parent.AddChild("Wall", {kWallX - kThickness / 2, 0});
  // Without friction, a boat that leans on the wall can still bob up and down.
  AddBox(wall, {kThickness, kBarrierHeight})->friction = 0;
  // Off until needed: the wall stands between the finish line at -22 and the parking place at
  // -10.5, so in a port that serves as the finish it would bar the way.
  wall.SetActive(false);
  return wall;
}

// "Launch" sits at the origin of the land, so its marks share the same measure as all other
// places. The boat's mark has height 0, the waterline.
void AddGarage(Object land, const PortDesign& port, Handle<Sound> call) {
  const Object object = land.AddChild("Launch");
  const auto garage = object.Add<BoatsGarrage>();
  garage->heroPrefab = HeroTemplate(GarageNameEnum::GarageStandart);
  garage->_garageDoor = AddBoathouse(land, port);
  garage->_heroStartPosition = object.AddChild("HeroStart", {kHeroWaitingX, kHeroY});
  garage->_heroContinuePosition = object.AddChild("HeroContinue", {kHeroLandingX, kHeroY});
  garage->_heroJumpPosition = object.AddChild("HeroJump", {kHeroTakeOffX, kHeroY});
  garage->_boatRunPosition = object.AddChild("BoatRun", {kBoatOutX, 0});
  garage->_wall = AddWall(object);
  garage->_onOpen.Add(call, &Sound::PlaySound);
}

Handle<ParticleSystem> AddConfetti(Object parent, Vec2 position, int count, int order) {
  const auto confetti = AddBurst(parent, "road/confetti_star", count, position, order);
  confetti->sprites.push_back(Sprite::Find("road/confetti_curl"));
  confetti->palette = {Color::Hex(0xFFCE33), Color::Hex(0xFF8FAB), Color::Hex(0x7DE6D4), Color::Hex(0xFF9433),
                       Color::Hex(0xC4A1F7)};
  confetti->night = NightTint::None;
  // The pieces start fast and in a wide fan, then the strong drag and weak gravity let them
  // flutter down.
  confetti->spread = 130;
  confetti->startSpeed = {6, 20};
  confetti->startLifetime = {2, 2.8f};
  confetti->startSize = {0.3f, 0.5f};
  confetti->spin = {-200, 200};
  confetti->gravity = 0.25f;
  confetti->drag = 2.2f;
  confetti->sway = 0.2f;
  return confetti;
}

void AddFinish(Object land, Handle<Sound> call) {
  constexpr float kDepth = 4;
  const Object gate = AddDrawing(land, "finish_gate", {kFinishLineX - 0.5f, 0}, kQuayOrder);
  // Shifted by half its depth, the trigger covers -22 to -18, so a boat coming from the left meets
  // it right at kFinishLineX.
  const Object line = land.AddChild("Finish", {kFinishLineX + kDepth / 2, 0});
  // The great height means that a boat cannot pass above or below the line, whether it dives or
  // flies.
  AddBoxTrigger(line, {kDepth, kBarrierHeight});
  const auto finish = line.Add<Finish>();
  finish->_boatPosition = land.AddChild("BoatParking", {kBoatParkingX, 0});
  finish->_heroPosition = land.AddChild("HeroLanding", {kHeroLandingX, kHeroY});
  finish->_cameraPosition = land.AddChild("CameraPoint");
  finish->_poseLift = 1.9f;
  finish->_chest = AddPrizeChest(land, kChest);
  // Quick at first and then gentle: a quarter of the way is done after a tenth of the time, and
  // 0.8 of it at half time.
  finish->_boatMoveCurve = {{0, 0}, {0.1f, 0.25f}, {0.5f, 0.8f}, {1, 1}};
  SoundOn(finish->_onFinish, line, "jingle/fanfare");
  finish->_onFinish.Add(AddConfetti(gate, {0, 1}, 60, 0), &ParticleSystem::Play);
  finish->_onHeroJump.Add(call, &Sound::PlaySound);
  SoundOn(finish->_onHeroJump, gate, "jingle/applause");
  // Behind the hero, whose face the photograph wants.
  finish->_onHeroJump.Add(AddConfetti(land, {kHeroLandingX, 1}, 26, Order::kHeroAshore - 1), &ParticleSystem::Play);
}

Object MakePort(const PortDesign& port) {
  const Object root = Object::Create(ToString(port.name));
  const Object land = root.AddChild("Land", {0, World::kWaterLevel});
  // Added before the scenery, because DimAtNight looks for it among the parents of each drawing.
  const auto night = root.Add<NightMode>();
  SetNightTint(land, NightTint::Actor);
  const auto call = AddSound(land, port.call);
  AddShore(land, port);
  AddGarage(land, port, call);
  AddFinish(land, call);
  // Comes last, when all drawings with their lamps are in place below the root.
  night->changes.push_back(UnlitLamps(root));
  return root;
}

}  // namespace

std::vector<Template> PortTemplates() {
  std::vector<Template> templates;
  // The reference points into the static table of AllPorts, so it stays valid in the template
  // after this loop has ended.
  for (const PortDesign& port : AllPorts())
    templates.push_back({ToString(port.name), [&port] { return MakePort(port); }});
  return templates;
}

}  // namespace boats
