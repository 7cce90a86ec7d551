/*
 * Assembles a complete boat from its design. The model comes first, because its Animator is shared
 * by the movement, the water sound, the answer to taps and the folding parts; the body follows and
 * yields the BoatDrag that the places and the tap listeners are attached to. Each helper adds one
 * concern and links its components through their fields, so that at run time they work together
 * without looking each other up by name.
 */
#include "content/boats/boats.h"

#include "common/layers.h"
#include "content/boats/boat_animations.h"
#include "content/boats/boat_body.h"
#include "content/boats/boat_effects.h"
#include "content/boats/boat_model.h"
#include "content/heroes/heroes.h"
#include "content/parts/templates.h"
#include "content/ride/world_layout.h"
#include "content/sound/sounds.h"
#include "content/toys/cargo.h"
#include "content/world/bubbles.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/rig.h"
#include "minigames/mini_game.h"
#include "ride/boat/boat_sound_on_water.h"
#include "ride/boat/boat_sounds.h"
#include "ride/boat/boat_switches.h"
#include "ride/boat/boat_view.h"
#include "ride/boat/boats_animation.h"
#include "ride/cargo/drop_to_boat.h"
#include "ride/hero/hero.h"

namespace boats {
namespace {

constexpr float kKeelY = -0.95f;
constexpr float kBilgeY = -0.35f;
constexpr Vec2 kRidge{-0.7f, 1.7f};  // What the boat surfaces under slides off, instead of sitting on the hero.
constexpr Vec2 kBubbleTrail{-1.8f, -0.85f};
constexpr Vec2 kHalfAToy{0, 0.45f};
constexpr Vec2 kInboard{-0.25f, -0.1f};
constexpr Vec2 kFoot{0.1f, -0.75f};
constexpr float kFootRadius = 0.3f;

// Runs from the stern down, along the keel, up to the bow and over the ridge. For the tug, with
// corners at (-2.26, 0.26) and (2.38, 0.62), the keel spans x from -1.46 to 1.18 at y = -0.95. The
// insets add up to 2, so a hull must be longer than that or its keel would turn back on itself.
std::vector<Vec2> OutlineOf(Hull hull) {
  return {hull.stern,
          {hull.stern.x + 0.05f, kBilgeY},
          {hull.stern.x + 0.8f, kKeelY},
          {hull.bow.x - 1.2f, kKeelY},
          {hull.bow.x - 0.15f, kBilgeY},
          hull.bow,
          kRidge};
}

// A trigger, so the mast can be touched but does not collide. It needs the touchable layer itself,
// being a separate object from the hull.
Handle<Collider> AddMast(Object boat, Rect area) {
  const Object mast = boat.AddChild("Mast", area.Center());
  mast.SetLayer(Layers::kTouchable);
  return AddBoxTrigger(mast, area.Size());
}

void AddView(Object boat, Object model, const BoatDesign& design) {
  boat.Add<BoatClick>();
  const auto view = boat.Add<BoatView>();
  view->spriteRenderer = model.Part("paint").Get<SpriteRenderer>();
  // Cancels the drawing's own offset: if its centre lies 0.2 to the right, the boat is posed 0.2
  // further left.
  view->paintingScenePosition.x -= Sprite::Find(design.art).Bounds().Center().x;
  view->_boatMast = AddMast(boat, design.mast);
}

// In the garage a mug of brushes takes the cargo's place.
void AddPaintKit(Object boat, const BoatDesign& design) {
  // Within the gap from -10 to -1 that AddBoatModel leaves, so the mug stands in front of the back
  // parts and behind the paint.
  constexpr int kCargoOrder = -6;
  constexpr Vec2 kSunk{0, -0.3f};
  const Object mug = AddSprite(boat, "garage/brush-jar", ArtPoint(design.art, "cargo") + kSunk, kCargoOrder);
  mug.SetLocalScale(0.8f);
  mug.SetActive(false);
  boat.Add<Headquarters>()->_headquarters = {mug};
}

void AddPlaces(Handle<BoatDrag> drag, const BoatDesign& design) {
  const Object boat = drag->object;
  drag->heroPosition = boat.AddChild("HeroPosition", ArtPoint(design.art, "hero") + Vec2(0, Hero::kOriginHeight));
  drag->ropePosition = boat.AddChild("RopePosition", design.hull.bow + kInboard);  // An island's jetty lies ahead.
  drag->birdPlace = boat.AddChild("BirdPlace", ArtPoint(design.art, "bird"));
  drag->drop = AddCargo(boat, ArtPoint(design.art, "cargo") + kHalfAToy, ArtPoint(design.art, "hero"));
  drag->bubbles = AddBubbleTrail(boat, kBubbleTrail);
}

void AddMovement(Object boat, Handle<Animator> animator, const BoatDesign& design) {
  const auto animation = boat.Add<BoatsAnimation>();
  animation->boatsAnimator = animator;
  animation->velocityForHeroFrightening = kFrighteningSpeed;
  animation->parametrAirFast = BoatAnimator::kAirFast;
  animation->parametrFastMoving = BoatAnimator::kFast;
  animation->parametrMoving = BoatAnimator::kMoving;
  animation->parametrLowMoving = BoatAnimator::kLow;
  animation->parametrAir = BoatAnimator::kAir;
  animation->parametrBottom = BoatAnimator::kBottom;
  animation->parametrReverse = BoatAnimator::kReverse;
  animation->particle = AddExhaust(boat, design);
  // True only without a motor: a motor boat's exhaust has underwater bubbles to change to, while
  // the others have nothing to replace theirs.
  animation->canOffParticleUnderWater = design.motor.empty();
  AddWakeAndDrops(boat);
}

// Without a motor only the start clip is set, and the idle, run and rev clips keep their defaults.
// With "putter" the four clips are "boat/putter_start", "_idle", "_run" and "_rev", and all of
// them must exist under these names.
Handle<BoatSounds> AddEngineSounds(Object boat, const BoatDesign& design) {
  const auto sounds = boat.Add<BoatSounds>();
  if (design.motor.empty()) {
    sounds->startEngine = AudioClip::Find("boat/sail_fill");
  } else {
    const std::string motor = "boat/" + design.motor;
    sounds->startEngine = AudioClip::Find(motor + "_start");
    sounds->engineNormal = AudioClip::Find(motor + "_idle");
    sounds->engineAcceleration = AudioClip::Find(motor + "_run");
    sounds->acceleration = AudioClip::Find(motor + "_rev");
  }
  if (!design.call.empty()) sounds->specSound = AudioClip::Find(design.call);
  sounds->breaks = AudioClip::Find("boat/brake");
  sounds->wind = AudioClip::Find("boat/wind");
  sounds->fallSound = AudioClip::Find("toy/thud");
  sounds->fallSoundPitch = 0.8f;
  sounds->engineVol = 0.6f;
  sounds->specSoundVol = 0.5f;
  return sounds;
}

void AddWaterSound(Object boat, Handle<Animator> animator) {
  // Hung under the model by the name the animator knows, so that the state machine can switch it
  // as a part. Renaming one without the other would break that link.
  const Object lapping = animator->object.AddChild(BoatAnimator::kWaterSoundPart);
  lapping.SetActive(false);
  AddLoop(lapping, "boat/lapping");
  const auto onWater = boat.Add<BoatSoundOnWater>();
  onWater->boatAnimator = animator;
  onWater->noSound = BoatAnimator::kNoSound;
  // One unit above the height at which the boat rests.
  onWater->distanceToPlaySound = World::kBoatRestY + 1;
}

void AnswerTaps(Handle<BoatDrag> drag, Handle<Animator> animator, const BoatDesign& design) {
  const auto horn = AddSound(drag->object, design.horn);
  // Holds back the horn only; the animation trigger and the stars are called without it.
  horn->delay = 0.4f;
  drag->_onClick.Add(horn, &Sound::PlaySoundWDelay);
  drag->_onClick.Add(animator, &Animator::SetTrigger, BoatAnimator::kTapTrigger);
  drag->_onClick.Add(AddJoyStars(drag->object), &ParticleSystem::Play);
}

void AddFolding(Object boat, Handle<Animator> animator, const FoldingParts& folding) {
  // One filled list is enough to go on. A boat with parts for the air but no legs gets the
  // unfolding sound and a controller without colliders.
  if (folding.inAir.empty() && folding.onBottom.empty()) return;
  SoundOn(animator, BoatAnimator::kUnfoldEvent, "boat/unfold");
  const auto controller = boat.Add<TransformerBoatCollidersController>();
  for (const std::string& leg : folding.onBottom) {
    // Attached to the leg itself, so the foot follows the leg as it swings.
    const auto foot = AddCircle(animator->object.Part(leg), kFootRadius, kFoot);
    foot->friction = 0;
    controller->_colliders.push_back(foot);
  }
}

}  // namespace

Object MakeBoat(const BoatDesign& design) {
  const BuildScope scope;
  const Object boat = Object::Create(design.name);
  const Object model = AddBoatModel(boat, design);
  const auto animator = model.Get<Animator>();
  const auto drag = AddBoatBody(
      boat, {.outline = OutlineOf(design.hull), .hasMotor = !design.motor.empty(), .isSubmarine = design.isSubmarine});
  AddView(boat, model, design);
  AddPlaces(drag, design);
  AddPaintKit(boat, design);
  AddMovement(boat, animator, design);
  // Needs the cargo zone that AddPlaces stores in the drag, so it must come after that call.
  drag->drop->OnDropIn.Add(AddEngineSounds(boat, design), &BoatSounds::PlaySoundOnDrop);
  AddWaterSound(boat, animator);
  AnswerTaps(drag, animator, design);
  AddFolding(boat, animator, design.folding);
  return boat;
}

// Pairs the whole table with MakeBoat, so a new design needs no change here.
std::vector<Template> BoatTemplates() { return TemplatesOf(AllBoats(), MakeBoat); }

}  // namespace boats
