/*
 * Builds the playable heroes and the plain figures from one table of designs. Both go through
 * AddFigure, which assembles the drawing, the holders for the face, the hidden extras, the
 * animator and the voice. MakeHero puts that on a scaled root and adds what the ride needs: a
 * mouth that eats, eyes that follow, the Hero component and a trail of stars. MakeFigure uses its
 * root as the stand and adds nothing more.
 */
#include "content/heroes/heroes.h"

#include "content/heroes/hero_states.h"
#include "content/heroes/hero_voice.h"
#include "content/parts/templates.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/rig.h"
#include "ride/hero/hero.h"
#include "ride/hero/hero_eat.h"
#include "ride/hero/stalking_eyes.h"

namespace boats {
namespace {

// The last also stands in where there is no garage.
constexpr HeroDesign kHeroes[] = {
    {GarageNameEnum::GarageTransformers, "HeroAxolotl", "heroes/axolotl", 1.19f},
    {GarageNameEnum::GarageSuperHero, "HeroArmadillo", "heroes/armadillo", 0.89f},
    {GarageNameEnum::GaragePirate, "HeroOtter", "heroes/otter", 1.1f},
    {GarageNameEnum::GarageIndustrial, "HeroWalrus", "heroes/walrus", 0.75f},
    {GarageNameEnum::GarageStandart, "HeroPanda", "heroes/panda", 1},
};

constexpr int kExtrasOrder = 100;
constexpr Vec2 kBesideTheHead{0.35f, 0};
// The hero holds its breath once the water is over its mouth.
constexpr float kWaterLevel = -1.6f;
constexpr Vec2 kMouthArea{1, 0.8f};

const HeroDesign& DesignOf(GarageNameEnum garage) {
  const auto found = std::ranges::find(kHeroes, garage, &HeroDesign::garage);
  // An unknown garage gets the last row, the panda, so new heroes belong above it.
  return found == std::end(kHeroes) ? *std::rbegin(kHeroes) : *found;
}

// The features slide together to turn the head, and the pupils get a socket for the acts to move.
void GatherFace(Object figure) {
  const Object head = figure.Part("head");
  // Listed before "Face" is added, or the new holder would be among the parts to move into itself.
  const std::vector<Object> parts = head.Children();
  const Object face = head.AddChild("Face");
  for (const Object part : parts) {
    // The hat and the ears stay on the head, so they keep their place while the features slide.
    if (part.Name() != "hat" && !part.Name().starts_with("ear-")) part.SetParent(face);
  }
  const Object pupils = figure.Part("pupils");
  // "Gaze" takes over the pupils' place under their old parent. The acts move the holder and
  // HeroStalkingEyes the pupils inside it, so neither overwrites the other.
  pupils.SetParent(pupils.Parent().AddChild("Gaze", pupils.LocalPosition()));
}

void AddExtras(Object figure) {
  const auto add = [&](std::string part, Object holder) {
    const Object extra = AddPart(figure, "heroes/extras#" + part, kExtrasOrder);
    extra.SetParent(holder);
    // Hidden until an act's own Active track shows it.
    extra.SetActive(false);
    return extra;
  };
  add("cake", figure.Part("head"));
  // Glasses slide along with the features, while the cake above follows only the head.
  add("glasses", figure.Part("Face"));
  for (const char* part : {"sparkles", "drops"}) add(part, figure).SetLocalScale(Vec2(1.25f));
  for (const char* part : {"note", "heart", "bubbles", "puff"}) {
    const Object extra = add(part, figure);
    extra.Translate(kBesideTheHead);
    extra.SetLocalScale(Vec2(1.3f));
  }
}

// `stand` is where the feet go: the root, or a child of it.
Handle<Animator> AddFigure(Object root, Object stand, const HeroDesign& design, int order,
                           std::shared_ptr<const StateMachine> states) {
  const Object figure = MakeRig(stand, design.drawing);
  figure.SetName("Figure");
  // Has to come before AddExtras, which looks up the "Face" made here.
  GatherFace(figure);
  AddExtras(figure);
  // The root is sorted as one, so the extras' high order counts only within the hero and does not
  // lift them over other things.
  root.Add<SortingGroup>()->sortingOrder = order;
  SetNightTint(root, NightTint::Actor);
  const auto animator = root.Add<Animator>(std::move(states));
  animator->randomPhase = true;
  AddHeroVoice(animator, design.voicePitch);
  return animator;
}

void AddMouth(Object root, Object stand, const HeroDesign& design) {
  const Object mouth = stand.AddChild("EatTrigger", ArtPoint(design.drawing, "mouth"));
  // The box is raised by half its height, so it reaches from the mouth point to 0.8 above it.
  AddBoxTrigger(mouth, kMouthArea, {0, kMouthArea.y / 2});
  // "Mouth" marks the same spot as a child of the root. The point goes through world space because
  // the root and the stand differ in scale.
  mouth.Add<HeroEat>()->mouthPosition = root.AddChild("Mouth", root.ToLocal(mouth.Position2D()));
}

Object AddStarTrail(Object stand) {
  const auto stars = AddParticles(stand, "particles/spark", {0, 0.8f}, -1);
  // Counted by distance, so stars appear only while the hero moves, four to each unit.
  stars->rateOverDistance = 4;
  stars->shape = EmitterShape::Circle;
  stars->startLifetime = {0.5f, 0.9f};
  stars->startSpeed = {0.2f, 0.8f};
  stars->startSize = {0.3f, 0.55f};
  stars->spin = {-120, 120};
  // Starts switched off and is handed to the hero as its `heroTail`.
  stars->object.SetActive(false);
  return stars->object;
}

Object MakeHero(const HeroDesign& design) {
  const Object root = Object::Create(design.name);
  root.SetLocalScale(Vec2(Hero::kRootScale));
  const Object stand = root.AddChild("Stand", {0, -Hero::kOriginHeight / Hero::kRootScale});
  // Undoes the root's scale, so the drawing keeps its own size. The offset above is divided by
  // that scale for the same reason: the feet end up kOriginHeight world units below the root.
  stand.SetLocalScale(Vec2(1 / Hero::kRootScale));
  const auto animator = AddFigure(root, stand, design, 0, HeroStates());
  AddMouth(root, stand, design);

  const Object pupils = root.Part("pupils");
  // By now the pupils' parent is "Gaze", which AddFigure put in, so this has to come after it.
  root.Add<HeroStalkingEyes>()->eyes = {{pupils.Parent(), pupils, pupils.Get<SpriteRenderer>()->sprite.Travel()}};

  const auto hero = root.Add<Hero>();
  // These are names of states in the shared machine; an act that is renamed must be renamed here
  // too.
  hero->jumpToBoat = "JumpToBoat";
  hero->no = "No";
  hero->run = "Run";
  hero->severeFright = "SevereFright";
  hero->underWaterStart = "UnderWaterStart";
  hero->eat = "Eats";
  hero->LookToTheSide = "LookToTheSide";
  hero->_waterLevel = kWaterLevel;
  hero->velocityForFrighteningAnimation = kFrighteningSpeed;  // A boat tells only the hero of its first road.
  hero->heroTail = AddStarTrail(stand);
  animator->On("ResetColoringTriggers", hero, &Hero::ResetColoringTriggerParameters);
  return root;
}

}  // namespace

std::span<const HeroDesign> AllHeroes() { return kHeroes; }

Template HeroTemplate(GarageNameEnum garage) {
  const HeroDesign design = DesignOf(garage);
  // The design is copied into the function, and no object is made until the template is used.
  return {design.name, [design] { return MakeHero(design); }};
}

std::vector<Template> HeroTemplates() { return TemplatesOf(kHeroes, MakeHero); }

Object MakeHeroFigure(GarageNameEnum garage, Object parent, int order, std::shared_ptr<const StateMachine> states) {
  return MakeFigure(DesignOf(garage), parent, order, std::move(states));
}

Object MakeFigure(const HeroDesign& design, Object parent, int order, std::shared_ptr<const StateMachine> states) {
  const BuildScope scope;
  const Object root = Object::Create(std::string(design.name) + "Figure");
  // Root and stand are the same object here, so a figure has no scale to undo. Without `states` it
  // plays the shared machine.
  AddFigure(root, root, design, order, states ? states : HeroStates());
  // Keeps the local position, so the figure appears at the parent's origin; without a parent it
  // stays on its own.
  if (parent) root.SetParentKeepingLocal(parent);
  return root;
}

}  // namespace boats
