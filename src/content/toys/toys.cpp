/*
 * Turns rows of a table into loose toys that float or sink and answer a finger. MakeLoose builds
 * what they all share; MakeToy then adds what a cargo toy needs, and MakeRubberToy what a big
 * inflatable needs. The public lists pick rows by mass or by the food flag and return templates,
 * so no toy exists until a template is built. Mass doubles as the category and is compared
 * exactly, so a row should use one of the named constants.
 */
#include "content/toys/toys.h"

#include "common/constants_boat.h"
#include "common/layers.h"
#include "content/parts/clips.h"
#include "content/parts/templates.h"
#include "content/sound/sounds.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/rig.h"
#include "engine/water/buoyancy.h"
#include "minigames/props/floating_props.h"
#include "ride/cargo/bounce_over_boat.h"
#include "ride/cargo/collectible_object_position.h"
#include "ride/cargo/falling_object_animation.h"
#include "ride/cargo/object_drag.h"
#include "shell/camera/object_view.h"

namespace boats {
namespace {

// Masses. A floater is so light that the throw out of the boat sends it well up.
constexpr float kFloats = 0.13f;
constexpr float kInflated = 0.05f;
// Also the threshold in MakeLoose: a lighter body gets a Floater, and one of this mass or more
// does not.
constexpr float kSinks = 1.5f;
constexpr bool kFood = true;

// Holds pointers to its texts, not copies, so a design kept in a template needs texts that outlive
// it, as the literals in the tables do.
struct ToyDesign {
  const char* name;
  std::string_view picture;
  const char* sound;
  float mass;
  bool eatable = false;
  bool rigged = false;  // The picture is then named in full.
};

// Keep the pictures distinct: ToyTemplate searches by that column and takes the first match. The
// lists keep the order of the rows.
constexpr ToyDesign kToys[] = {
    {"Apple", "apple", "toy/crunch", kFloats, kFood},
    {"Banana", "banana", "water/plop", kFloats, kFood},
    {"Watermelon", "watermelon", "water/plop", kFloats, kFood},
    {"Doughnut", "doughnut", "ui/pop", kFloats, kFood},
    {"IceCream", "ice-cream", "ui/pop_high", kFloats, kFood},
    {"Cupcake", "cupcake", "ui/pop", kFloats, kFood},
    {"Strawberry", "strawberry", "ui/pop_high", kFloats, kFood},
    {"Carrot", "carrot", "toy/crunch", kFloats, kFood},
    {"Cookie", "cookie", "toy/crunch", kFloats, kFood},
    {"Lollipop", "lollipop", "toy/slide_up", kFloats, kFood},
    {"Pineapple", "pineapple", "water/plop", kSinks, kFood},
    {"Cheese", "cheese", "ui/pop_low", kSinks, kFood},
    {"Duck", "duck", "toy/quack", kFloats},
    {"BeachBall", "beach-ball", "toy/boing", kFloats},
    {"LifeRing", "life-ring", "toy/boing_high", kFloats},
    {"Teddy", "teddy", "toy/squeak", kFloats},
    {"Rocket", "rocket", "toy/zoom", kFloats},
    {"Drum", "drum", "toy/drum", kFloats},
    {"Bottle", "bottle", "toy/clink", kFloats},
    {"Egg", "egg", "toy/squeak", kFloats},
    {"WizardHat", "wizard-hat", "jingle/magic", kFloats},
    {"Anchor", "anchor", "toy/clink", kSinks},
    {"Chest", "chest", "toy/twinkle", kSinks},
    {"Crown", "crown", "toy/twinkle", kSinks},
    {"Pearl", "pearl", "jingle/sparkle", kSinks},
    {"BigPearl", "big-pearl", "jingle/sparkle", kSinks},
    {"Gem", "gem", "jingle/sparkle", kSinks},
    {"Boot", "boot", "toy/knock", kSinks},
    {"Robot", "robot", "toy/beep", kSinks},
    {"Car", "car", "toy/honk", kSinks},
    {"Starfish", "starfish", "toy/squeak", kSinks},
};

// A table of their own, so that neither AllToys nor ToyTemplate offers them as cargo.
constexpr ToyDesign kRubberToys[] = {
    {"BigDuck", "big-duck", "toy/quack", kInflated},
    {"BigBall", "big-ball", "toy/boing", kInflated},
};

constexpr float kToyScale = 1.15f;
// A floater shows most of itself.
constexpr float kShareUnderWater = 0.3f;
// Wider than the toy, for small fingers.
constexpr float kGrabRadius = 0.9f;
// Nearer than the boat, so that a finger on both takes the toy.
constexpr float kDepth = -0.1f;
// A keel that turns it the right way up.
constexpr Vec2 kLowCentre{0, -0.25f};
// Clear of the highest sand bank.
constexpr float kSinkerStartDepth = 1.2f;

// Built on first use and then shared by all toys. Both states move only the child called
// "Picture", so the body and its collider keep their shape while the drawing rocks or squashes.
std::shared_ptr<const StateMachine> ToyStates() {
  static const auto machine = [] {
    StateMachine states;
    states.State("Rock", Loop(2.6f, {{"Picture", Property::Angle, Sine(5, 2.6f)},
                                     {"Picture", Property::Y, Sine(0.04f, 2.6f, 0, 1, 0.25f)}}));
    // At 0.08 the picture is 1.25 wide and 0.8 high, which keeps its area at 1; it then overshoots
    // the other way and ends at 1 on both axes, ready for Rock.
    states.OneShot("Squash",
                   {.length = 0.35f,
                    .tracks = {{"Picture", Property::ScaleX, {{0, 1}, {0.08f, 1.25f}, {0.2f, 0.92f}, {0.35f, 1}}},
                               {"Picture", Property::ScaleY, {{0, 1}, {0.08f, 0.8f}, {0.2f, 1.14f}, {0.35f, 1}}}}},
                   "Touch");
    return std::make_shared<const StateMachine>(std::move(states));
  }();
  return machine;
}

// Smaller than the picture, so that food held at the hero's mouth does not reach the cargo zone as well.
std::vector<Vec2> CoreOf(const Sprite& sprite) {
  // Points are scaled towards the sprite's origin: (1, 0.5) becomes (0.72, 0.36), and the area
  // drops to 0.72 * 0.72, about 0.52 of the outline's.
  constexpr float kCoreShare = 0.72f;
  std::vector<Vec2> outline = sprite.Outline();
  for (Vec2& point : outline) point *= kCoreShare;
  return outline;
}

// The picture, the body and the answer to a touch.
template <class Drag>
Handle<Drag> MakeLoose(const ToyDesign& design) {
  const Object toy = Object::Create(design.name);
  SetPositionZ(toy, kDepth);
  toy.SetLocalScale(Vec2(kToyScale));
  toy.SetLayer(Layers::kLoose);
  toy.Add<SortingGroup>()->sortingOrder = LooseObject::kLooseOrder;
  SetNightTint(toy, NightTint::Actor);
  const std::string drawing = (design.rigged ? "" : "toys/") + std::string(design.picture);
  const Object picture = design.rigged ? MakeRig(toy, drawing) : AddSprite(toy, drawing);
  // The tracks in ToyStates find the child by this name, whether it is a sprite or a rig.
  picture.SetName("Picture");

  const auto body = toy.Add<Rigidbody>();
  body->mass = design.mass;
  body->centerOfMass = kLowCentre;
  body->angularDrag = 2;
  // A rigged drawing is looked up as a sprite too, because its outline and bounds shape the body
  // and the hull.
  const Sprite sprite = Sprite::Find(drawing);
  AddPolygon(toy, CoreOf(sprite))->bounciness = 0.2f;
  // The displacement is 0.13 / 0.3, about 0.43. A toy of mass 0.13 therefore needs 0.3 of it to be
  // carried, and an inflated one of 0.05 only about 0.12, so it rides higher.
  if (design.mass < kSinks) {
    toy.Add<Floater>()->hull = {
        .size = sprite.Bounds().Size(), .displacement = kFloats / kShareUnderWater, .heaveDrag = 2, .righting = 12};
  }

  const auto view = CullChildren(toy, 0);
  view->disableRigidbody2D = view->disableAnimator = true;

  const auto animator = toy.Add<Animator>(ToyStates());
  // With one shared machine, toys made together would otherwise rock in step.
  animator->randomPhase = true;
  const auto drag = toy.Add<Drag>();
  drag->_onDrag.Add(animator, &Animator::SetTrigger, "Touch");
  SoundOn(drag->_onDrag, toy, design.sound);
  return drag;
}

Object MakeToy(const ToyDesign& design) {
  const auto drag = MakeLoose<ObjectDrag>(design);
  drag->_isEatable = design.eatable;
  // The exact comparison works because the mass is copied from the constant. A mass of 1.6 would
  // get no Floater either, yet it would miss this flag and SinkingToys.
  drag->_isDropingWithBoatChase = design.mass == kSinks;

  const Object toy = drag->object;
  toy.SetTag(ConstantsBoat::objectsDownTag);
  // It passes the hull: the boat would plough the toys into a heap, and keep them from its own deck.
  toy.Get<Collider>()->collidesWith = MaskOf(Layers::kDefault, Layers::kLoose, Layers::kRubberToy);
  toy.Add<CollectibleObjectPosition>()->_spawnY_Offset = kSinkerStartDepth;
  // The wide trigger is a child of its own, so it catches fingers without enlarging the solid
  // outline that the toy collides with.
  const Object grabArea = toy.AddChild("GrabArea");
  grabArea.SetLayer(Layers::kLoose);
  AddCircleTrigger(grabArea, kGrabRadius);
  return toy;
}

// Replaces the layer that MakeLoose set; cargo toys list this one in collidesWith, so they still
// bump into inflatables. A bounce over the boat plays the same squash as a touch.
Object MakeRubberToy(const ToyDesign& design) {
  const Object toy = MakeLoose<RubberToyDrag>(design)->object;
  toy.SetLayer(Layers::kRubberToy);
  toy.Add<RubberToy>();
  toy.Add<BounceOverBoat>()->onBounce.Add(toy.Get<Animator>(), &Animator::SetTrigger, "Touch");
  return toy;
}

// The closure keeps its own copy of the design, and each build makes a new toy.
Template TemplateOf(const ToyDesign& design) {
  return {design.name, [design] { return MakeToy(design); }};
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything.
std::vector<Template> ToysThat(bool (*qualify)(const ToyDesign&)) {
  std::vector<Template> templates;
  for (const ToyDesign& design : kToys) {
    if (qualify(design)) templates.push_back(TemplateOf(design));
  }
  return templates;
}

}  // namespace

std::vector<Template> AllToys() {
  return ToysThat([](const ToyDesign&) { return true; });
}

// Each row of kToys has one of two masses, so this list and SinkingToys split the table with no
// overlap.
std::vector<Template> FloatingToys() {
  return ToysThat([](const ToyDesign& design) { return design.mass == kFloats; });
}

std::vector<Template> SinkingToys() {
  return ToysThat([](const ToyDesign& design) { return design.mass == kSinks; });
}

// Cuts across the split by mass: the pineapple and the cheese are foods that sink.
std::vector<Template> Foods() {
  return ToysThat([](const ToyDesign& design) { return design.eatable; });
}

// The key is the picture, not the name: "ice-cream" is found, "IceCream" throws.
Template ToyTemplate(std::string_view picture) {
  const auto found = std::ranges::find(kToys, picture, &ToyDesign::picture);
  if (found == std::end(kToys)) throw std::out_of_range("there is no toy " + std::string(picture));
  return TemplateOf(*found);
}

// Keeps the order and any repeats, so naming a toy twice gives two templates; one unknown picture
// throws for the whole list.
std::vector<Template> ToyTemplates(std::initializer_list<std::string_view> pictures) {
  std::vector<Template> toys;
  for (const std::string_view picture : pictures) toys.push_back(ToyTemplate(picture));
  return toys;
}

// The picture is looked up now, so an unknown one throws here and not when the template is built.
// "apple" gives a template called "FallingApple".
Template FallingToyTemplate(std::string_view picture) {
  const Template plain = ToyTemplate(picture);
  return {"Falling" + plain.name, [plain] {
            const Object toy = plain.build();
            const auto fall = toy.Add<FallingObjectAnimation>();
            fall->isRotating = true;
            fall->animatioDuration = 0.7f;
            fall->scaleMultiplier = kToyScale;
            fall->move_Ease = Ease::InSine;
            return toy;
          }};
}

// Builds the toy at once instead of returning a template, and leaves eatable at its default of
// false.
Object MakeRiggedToy(const RiggedToy& toy) {
  return MakeToy({.name = toy.name,
                  .picture = toy.drawing,
                  .sound = toy.sound,
                  .mass = toy.sinks ? kSinks : kFloats,
                  .rigged = true});
}

std::vector<Template> RubberToys() { return TemplatesOf(kRubberToys, MakeRubberToy); }

}  // namespace boats
