/*
 * Builds the trampoline island: a fairground, the trampoline with its bending cloth, the heroes
 * that can jump on it, and an area that takes taps. TrampolineController is the hub: the hero
 * controller and the tap input both point to it, and it points back to the hero controller. Its
 * events play stars and sounds, and the island's opening and closing events show and hide the
 * game.
 */
#include "content/minigames/trampoline/trampoline_island.h"

#include "content/heroes/heroes.h"
#include "content/islands/kit.h"
#include "content/islands/make_island.h"
#include "content/minigames/trampoline/trampoline_acts.h"
#include "content/parts/pictures.h"
#include "content/ride/world_layout.h"
#include "content/sound/place_sounds.h"
#include "content/sound/sounds.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/rig.h"
#include "minigames/trampoline/trampoline_cloth.h"
#include "minigames/trampoline/trampoline_hero_controller.h"
#include "minigames/trampoline/trampoline_input_controller.h"
#include "minigames/trampoline/trampoline_line_shape.h"
#include "ride/islands/island.h"
#include "ride/scenery/idle_motion.h"

namespace boats {
namespace {

constexpr IslandShape kShape{.height = 7, .camera = {-1.2f, 4.5f}, .zoom = 6.5f};
// Both the trampoline and the hero's object are placed here, so their local coordinates share an
// origin.
constexpr Vec2 kCloth{0, kGround + 1.7f};
// The hero's body has its origin this far above its feet. The figure, the touch area and the
// controller all use the value, so that they agree on where the feet are.
constexpr float kHeroOffsetY = 0.4f;
constexpr float kDeepestPull = 1.3f;
// Of the hero's feet, from the middle of the cloth.
constexpr Rect kReach{{-2, -kDeepestPull}, {2, 5.6f}};

constexpr int kLegsOrder = IslandOrder::kThings + 1;
constexpr int kClothOrder = kLegsOrder + 1;
// The gap above the cloth leaves room for the creases at +1 and the spark trail at +2. The stars
// go one above the hero.
constexpr int kHeroOrder = kClothOrder + 3;

Object MakeJumper(GarageNameEnum garage) {
  const Object root = Object::Create("Jumper");
  const auto body = root.Add<Rigidbody>();
  body->mass = 8.5f;
  body->gravityScale = 2.2f;
  body->linearDrag = 3;
  body->freezeRotation = true;
  const auto joint = root.Add<TargetJoint>();
  joint->maxForce = 12000;
  // Off at first, so that nothing but gravity and drag acts on the hero until the joint is
  // switched on.
  joint->SetEnabled(false);
  // The centre is 1.3 above the feet, so the area runs from 0.2 below them to 2.8 above.
  AddTouchArea(root, {2.4f, 3}, {0, 1.3f - kHeroOffsetY});
  MakeHeroFigure(garage, root, kHeroOrder, TrampolineHeroStates()).SetLocalPosition(Vec2(0, -kHeroOffsetY));

  const auto trail = AddParticles(root, "particles/spark", {0, 0.4f}, kHeroOrder - 1);
  // Sparks are given off by distance travelled, so a hero at rest leaves none.
  trail->rateOverDistance = 1.5f;
  trail->shape = EmitterShape::Circle;
  trail->shapeSize = {1.8f, 1};
  trail->startLifetime = {0.4f, 0.7f};
  trail->startSize = {0.25f, 0.5f};
  trail->spin = {-120, 120};
  return root;
}

Handle<TrampolineHeroController> AddJumper(Object island) {
  const Object object = island.AddChild("TrampolineHero", kCloth);
  const auto hero = object.Add<TrampolineHeroController>();
  for (const HeroDesign& design : AllHeroes()) {
    // The template is called long after this loop has ended, so the lambda holds its own copy of
    // the design.
    hero->_heroes.push_back({{"Jumper", [design] { return MakeJumper(design.garage); }}, design.garage});
  }
  // Measured from the cloth, and below the 5.6 at which kReach ends.
  hero->_heroPosition = object.AddChild("Start", {0, 4.5f});
  hero->_landingOffset = 2.5f;
  return hero;
}

// The body under the hero's feet, and the picture that it bends.
Handle<FixedJoint> AddCloth(Object island, Object trampoline) {
  const Object point = trampoline.AddChild("ClothPoint");
  const auto body = point.Add<Rigidbody>();
  // Without gravity the body does not sink away from the cloth while its joint is off.
  body->gravityScale = 0;
  body->freezeRotation = true;
  const auto joint = point.Add<FixedJoint>();
  joint->SetEnabled(false);
  ShowWhileOpen(island, point);

  // The picture hangs on an object of its own, which stays in the middle while the body moves and
  // bends it.
  const Object middle = trampoline.AddChild("Cloth");
  const auto cloth = middle.Add<TrampolineCloth>();
  cloth->_body = body;
  cloth->_picture = middle.Add<MeshRenderer>();
  cloth->_picture->sprite = Sprite::Find("trampoline/cloth");
  cloth->_picture->sortingOrder = kClothOrder;
  cloth->_picture->night = NightTint::Actor;
  return joint;
}

Handle<LineRenderer> AddCrease(Object trampoline, Color color) {
  const auto line = AddLine(trampoline, 1, color, kClothOrder + 1);
  // The points are read relative to the trampoline, so the creases go wherever the island goes.
  line->useWorldSpace = false;
  return line;
}

void AddCreases(Object trampoline, Object clothPoint) {
  const auto shape = trampoline.Add<TrampolineLineShape>();
  // The two creases, a blue and a white one, are worked out from the cloth's body and three helper
  // points. The shape starts switched off.
  shape->_trampolinePoint = clothPoint;
  shape->_hoverPoint = trampoline.AddChild("HoverPoint");
  shape->_middlePoint80 = trampoline.AddChild("MiddlePoint80");
  shape->_middlePoint20 = trampoline.AddChild("MiddlePoint20");
  shape->_lineRenderer80 = AddCrease(trampoline, Color::Hex(0x2A6BC4).WithAlpha(0.4f));
  shape->_lineRenderer20 = AddCrease(trampoline, Color::Hex(0xFFFFFF).WithAlpha(0.4f));
  shape->_halfSpan = 2.6f;
  shape->SetEnabled(false);
}

Handle<ParticleSystem> AddStars(Object parent, int count) {
  const auto stars = AddBurst(parent, "kit/star", count, {}, kHeroOrder + 1);
  stars->startSpeed = {3, 5.5f};
  stars->startSize = {0.3f, 0.55f};
  stars->startLifetime = 0.6f;
  stars->spin = {-120, 120};
  stars->drag = 2.5f;
  return stars;
}

Handle<TrampolineController> AddTrampoline(Object island) {
  const Object object = island.AddChild("TrampolineGame", kCloth);
  SetNightTint(object, NightTint::Actor);
  AddSprite(object, "trampoline/legs", {}, kLegsOrder);
  const auto game = object.Add<TrampolineController>();
  // This comes before the lines that look up "Cloth" and reach the cloth's body through the joint,
  // as AddCloth makes both.
  game->_trampolineFixedJoint = AddCloth(island, object);
  game->_trampolineMiddlePoint = object.Part("Cloth");
  game->_heroOffsetY = kHeroOffsetY;
  // Raises kReach from the cloth's middle to height above the world's origin; x is left as it was.
  // The area runs from 1.3 below the cloth to 5.6 above it.
  const Vec2 clothHeight{0, World::kWaterLevel + kCloth.y};
  game->_trampolineSafeArea = {kReach.min + clothHeight, kReach.max + clothHeight};
  AddCreases(object, game->_trampolineFixedJoint->object);

  // The clips are stored in order of pitch number, so boing_1 is at index 0 and boing_8 at index
  // 7.
  const auto boings = object.Add<Sound>();
  for (int note = 1; note <= 8; ++note)
    boings->clips.push_back(AudioClip::Find("trampoline/boing_" + std::to_string(note)));
  const auto stars = AddStars(object, 6);
  stars->spread = 170;
  game->onLanded.Add(stars, &ParticleSystem::Play);
  SoundOn(game->onJump, stars->object, "ui/swish");
  SoundOn(game->onGrab, stars->object, "toy/squeak");
  return game;
}

void AddTapInput(Object island, Handle<TrampolineController> game) {
  const Object area = island.AddChild("TapArea");
  // Centred on the camera's x of -1.2, it spans x from -18.2 to 15.8 and y from 0 to 12. So wide
  // an area would take touches meant for other things, hence it works only while the island is
  // open.
  EnableWhileOpen(island, AddTouchArea(area, {34, 12}, {kShape.camera.x, 6}));
  const auto input = area.Add<TrampolineInputController>();
  input->trampolineController = game;
  SoundOn(input->onTap, area, "ui/pop");
  // A count of 0 leaves the burst empty; the stars come from EmitAt instead, seven at each tapped
  // point.
  const auto stars = AddStars(area, 0);
  input->onTap.Add(stars, [stars](Vec2 point) { stars->EmitAt(point, 7); });
  EnableWhileOpen(island, input);
}

void AddFairground(Object island) {
  AddSprite(island, "trampoline/rainbow", {0, 1.6f}, IslandOrder::kBehind);
  AddPieces(island, {{"kit/jungle", -2.4f, 0.6f}, {"kit/jungle", 0, 0.6f}, {"kit/jungle", 2.4f, 0.6f, -1}},
            IslandOrder::kBehind);
  // Bunting and poles are separate parts of one picture, so the bunting can sway while the poles
  // stand still.
  AddPart(island, "trampoline/arch#bunting", IslandOrder::kThings).Add<IdleMotion>(Idle{.breath = 0.08f});
  for (const char* pole : {"trampoline/arch#pole-left", "trampoline/arch#pole-right"})
    AddPart(island, pole, IslandOrder::kThings);
  Furnish(island,
          {{"kit/balloons", 4.5f, kGround, 1.2f}, {"kit/flowers", -4, 0.55f}, {"kit/sheep", 4.35f, 0.55f, -0.8f}});
}

Object MakeTrampolineIsland() {
  const Object root = MakeIsland("Trampoline", "kit/base-grass", kShape);
  AddFairground(root);
  const auto game = AddTrampoline(root);
  // The two controllers refer to each other, so both must exist before they are joined.
  game->_heroController = AddJumper(root);
  game->_heroController->_trampolineController = game;
  AddTapInput(root, game);
  AddIslandTune(root, "trampoline/tune");
  root.Get<Island>()->onOpenComplete.Add(game, &TrampolineController::ShowIsland);
  root.Get<Island>()->onClose.Add(game, &TrampolineController::HideIsland);
  return root;
}

}  // namespace

Template TrampolineIsland() { return {"Trampoline", MakeTrampolineIsland}; }

}  // namespace boats
