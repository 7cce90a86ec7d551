/*
 * Puts two other vessels on the road: a hazy liner on the horizon, and a companion boat that joins
 * the player's. The liner's ship sleeps below its zone until the camera comes near, then smokes
 * and has its siren controller running. The companion is made on demand: a trigger area at the
 * meeting place calls the generator, which holds MakeCompanion as its prefab. Events in the
 * companion's greeting clip are passed to its horn and to its skipper's animator.
 */
#include "content/life/other_boats.h"

#include "content/boats/boat_model.h"
#include "content/life/life_parts.h"
#include "content/parts/clips.h"
#include "content/parts/playful.h"
#include "content/ride/world_layout.h"
#include "content/sound/sounds.h"
#include "content/zones/zone_parts.h"
#include "engine/particles/particle_system.h"
#include "engine/render/rig.h"
#include "ride/hero/character_on_boat.h"
#include "ride/islands/spawners.h"
#include "ride/scenery/step_smoother.h"
#include "ride/sea/sirene_controller.h"
#include "shell/camera/road_filler.h"

namespace boats {
namespace {

using enum Property;

constexpr const char* kLiner = "sights/liner";
constexpr const char* kSiren = "boat/liner";
constexpr float kRoll = 2.4f;
constexpr float kBehindIslands = 10;  // For fingers, which go by z.
constexpr int kSeatOrder = kBoatPaintOrder - 5;
constexpr float kCompanionScale = 0.8f;
constexpr Vec2 kMeetingWater{-16, 20};  // Where the boat meets it, to either side.

Handle<ParticleSystem> AddPuffs(Object parent, std::string_view picture, Vec2 place, int order) {
  const auto puffs = AddParticles(parent, picture, place, order);
  // Puffs live in the parent's space and are carried along by it, so any trailing has to come from
  // a force or a starting speed, as both callers give them.
  puffs->worldSpace = false;
  puffs->spread = 20;
  puffs->sizeOverLife = {{0, 0.4f}, {0.6f, 1}};
  return puffs;
}

Object MakeLiner() {
  constexpr int kOrder = Order::kFarLand + 2;
  const Object zone = MakeZone("Liner", 0);
  // The siren and the smoke sit on the sleeper, so neither starts before the zone has come into
  // view.
  const Object ship = AddSleeper(zone, "Ship");
  ship.SetLocalPosition(Vec3(0, 0.42f, kBehindIslands));
  // Farther than the islets that it passes behind, so smaller and hazier.
  ship.SetLocalScale(0.6f);
  ship.Add<Tint>()->haze = Color::Hex(0xD5F3FA, 0.32f);
  MakePlayful(MakeRig(ship, kLiner, kOrder), TapBox(kLiner), kSiren,
              Loop(2 * kRoll, {{"body", Angle, Sine(1.2f, 2 * kRoll)}, Blink()}));
  const auto smoke = AddPuffs(ship, "particles/smoke", ArtPoint(kLiner, "smoke"), kOrder - 1);
  smoke->rateOverTime = 1.2f;
  smoke->startLifetime = 2.5f;
  smoke->startSize = {0.9f, 1.3f};
  smoke->forceX = -0.9f;
  const auto siren = ship.Add<SireneController>();
  siren->sirenSound = AudioClip::Find(kSiren);
  siren->volume = 0.6f;
  return zone;
}

StateMachine CompanionMachine() {
  StateMachine machine;
  // Tracks find their object by name: "Hull" has to match the child that MakeCompanion adds below
  // the picture.
  machine.State("Sailing", Loop(kRoll, {{"Hull", Y, Sine(0.07f, kRoll, 0, 2)}, {"Hull", Angle, Sine(2.5f, kRoll, 2)}}));
  machine.NextLayer();
  machine.State("Calm");
  // The greeting plays on the second layer while the hull goes on bobbing on the first. The horn
  // sounds at once, and the skipper waves at 0.1 s and again at 1.9 s, just before the clip ends
  // at 2 s.
  machine.OneShot("Greeting", {.length = 2, .events = {{0, "Toot"}, {0.1f, "Wave"}, {1.9f, "Wave"}}},
                  CharacterOnBoat::greet);
  return machine;
}

Object MakeCompanion() {
  // The number drawn must stay within 0 to 3; a 4 would bring back the rider's own hero.
  const GarageNameEnum garage = OtherGarage(Random::Range(0, 4));
  const BoatDesign design = GetRandomElement(BoatsOf(garage));
  const Object companion = Object::Create("Companion");
  // Each mover has an object to itself: CharacterOnBoat sits on the companion, the smoother is
  // given the picture, and the animator rolls the hull. If two of them shared one, they would
  // write over each other's position.
  const Object picture = companion.AddChild("Picture");
  const Object hull = picture.AddChild("Hull", {0, 0.2f});
  hull.SetLocalScale(kCompanionScale);
  AddBoatModel(hull, design);
  hull.Get<SortingGroup>()->sortingOrder = 2 * kBehindBoatOrder;  // It rides in the group of the player's boat.
  const auto wake = AddPuffs(hull, "particles/foam", {design.hull.stern.x, -0.6f}, kBeforeBoatOrder);
  wake->rateOverTime = 14;
  // Close to 180 degrees, so the foam streams from the stern almost straight back.
  wake->direction = 178;
  wake->startSpeed = {2, 4};
  wake->startLifetime = 0.6f;
  wake->startSize = {0.5f, 0.9f};
  const auto skipper = AddSideCharacter(hull, garage, ArtPoint(design.art, "hero"), kSeatOrder)->object.Get<Animator>();

  const auto animator = companion.Add<Animator>(CompanionMachine());
  animator->On("Toot", AddSound(hull, design.horn), &Sound::PlaySound);
  animator->On("Wave", skipper, [skipper] { skipper->Play("Hellow", 0); });
  companion.Add<StepSmoother>(picture);
  const auto character = companion.Add<CharacterOnBoat>();
  character->_offSetX = 9.5f;  // In view on a 4:3 screen too.
  // The longer of the two ends counts, in the companion's drawn size: a stern at -3 and a bow at
  // 2.5 give 0.8 * 3 = 2.4.
  character->_halfLength = kCompanionScale * std::max(-design.hull.stern.x, design.hull.bow.x);
  return companion;
}

Object MakeMeetingPlace() {
  const Object zone = Object::Create("MeetingPlace");
  // The companion comes in from out of sight astern, and keeps to this stretch.
  const auto openWater = zone.Add<RoadClearing>();
  openWater->Span(kMeetingWater);
  openWater->surfaceOnly = true;
  const auto generator = zone.AddChild("Company").Add<GenerateBoat>();
  generator->_prefabs = {{"Companion", MakeCompanion}};
  // From bedrock to ceiling, so that no leap or dive takes the boat past it.
  const Object area = AddArea(zone, "Area", {{-2, World::kBedrockY}, {2, World::kCeilingY}});
  const auto detector = area.Add<OnBoatDetected>();
  detector->_onBoatEnter.Add(generator, &GenerateBoat::Generate);
  // The area switches itself off after the first entry, so turning back brings no second
  // companion. The generator sits on another child and stays active.
  detector->_onBoatEnter.Add(area, &Object::SetActive, false);
  return zone;
}

}  // namespace

Template Liner() { return {"Liner", MakeLiner}; }
Template MeetingPlace() { return {"MeetingPlace", MakeMeetingPlace}; }

}  // namespace boats
