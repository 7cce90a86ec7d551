/*
 * Builds the templates for what drifts past the hook, in one list of animals and one of rubbish.
 * Each table row goes through MakeSwimmer, which takes a rigged toy, adjusts what the toy already
 * has and adds an Animator and a FishingObject. The swimmers share one state machine, and a catch
 * reaches the animation, the sounds and the burst through the onCaught event.
 */
#include "content/minigames/fishing/catches.h"

#include "content/parts/clips.h"
#include "content/parts/templates.h"
#include "content/sound/sounds.h"
#include "content/toys/toys.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "minigames/fishing/fishing_object.h"
#include "ride/cargo/collectible_object_position.h"

namespace boats {
namespace {

const RiggedToy kCatches[] = {
    {"Goldfish", "fishing/goldfish", "water/bubble"},     {"Puffer", "fishing/puffer", "toy/squeak"},
    {"Angelfish", "fishing/angelfish", "water/bubbles"},  {"Seahorse", "fishing/seahorse", "toy/slide_up"},
    {"BabyOctopus", "fishing/octopus", "toy/boing"},      {"BabyTurtle", "fishing/turtle", "water/plop"},
    {"Jellyfish", "fishing/jellyfish", "toy/boing_high"}, {"PaddlingCrab", "fishing/crab", "toy/ratchet"},
};

const RiggedToy kJunk[] = {
    {"OldBoot", "fishing/old-boot", "toy/thud", true},
    {"TinCan", "fishing/tin-can", "toy/clink", true},
    {"Tyre", "fishing/tyre", "toy/knock", true},
    {"Sock", "fishing/sock", "ui/pop_low", true},
};

// Close to the picture, so that the hook can pass between two of them.
constexpr float kReach = 0.69f;

// `strokes` of the tail, fins and legs in that time.
Clip Paddling(float length, int strokes, float swing) {
  // A whole number of strokes lets the clip join up when it loops. The fin and the hind legs get a
  // phase of 0.3, so they do not beat in step with the tail.
  return {.length = length,
          .tracks = {{"tail", Property::Angle, Sine(swing, length, 0, strokes)},
                     {"fin", Property::Angle, Sine(1.3f * swing, length, 0, strokes, 0.3f)},
                     {"legs", Property::Angle, Sine(0.6f * swing, length, 0, strokes)},
                     {"legs-back", Property::Angle, Sine(0.6f * swing, length, 0, strokes, 0.3f)}}};
}

std::shared_ptr<const StateMachine> SwimmerStates() {
  // Built on the first call and then shared, so it must hold nothing that belongs to a single
  // swimmer.
  static const auto machine = [] {
    Clip swim = WithEyesShut(Paddling(4, 5, 13), 2.6f, 2.72f);
    swim.loop = true;
    // Nine strokes in 1.8 s make 5 a second, against 5 / 4 = 1.25 a second while it swims.
    Clip wriggle = WithEyesShut(Paddling(1.8f, 9, 24), 0.6f, 1.7f);
    wriggle.tracks.push_back({"body", Property::Angle, Sine(12, 1.8f, 0, 6)});
    wriggle.tracks.push_back({"body", Property::Scale, {{0, 1}, {0.1f, 1.25f}, {0.3f, 1}}});
    StateMachine states;
    states.State("Swim", swim);
    states.OneShot("Wriggle", wriggle, "Caught");
    return std::make_shared<const StateMachine>(std::move(states));
  }();
  return machine;
}

Handle<ParticleSystem> AddCatchBurst(Object swimmer, std::string_view picture) {
  const auto burst = AddBurst(swimmer, picture, 9, {}, -1);
  burst->startSpeed = {2.5f, 4.5f};
  burst->startSize = {0.25f, 0.55f};
  burst->startLifetime = {0.5f, 0.8f};
  burst->drag = 3;
  return burst;
}

Object MakeSwimmer(const RiggedToy& design, bool isJunk) {
  const Object swimmer = MakeRiggedToy(design);
  // These are fetched, not added, so MakeRiggedToy must already have given the toy a SortingGroup,
  // a CollectibleObjectPosition and a GrabArea.
  swimmer.Get<SortingGroup>()->sortingOrder = kSwimmerOrder;
  swimmer.Get<CollectibleObjectPosition>()->_spawnY_Offset = 0;
  swimmer.Part("GrabArea").Get<CircleCollider>()->radius = kReach;
  const auto animator = swimmer.Part("Picture").Add<Animator>(SwimmerStates());
  // The clips are shared, so without this the swimmers would paddle in step.
  animator->randomPhase = true;

  const auto fish = swimmer.Add<FishingObject>();
  fish->_canPenalize = isJunk;
  fish->_jumpPower = 1.6f;
  // The name must match the trigger of the Wriggle state in SwimmerStates.
  fish->onCaught.Add(animator, &Animator::SetTrigger, "Caught");
  fish->onCaught.Add(swimmer.Get<Sound>(), &Sound::PlaySound);
  fish->onCaught.Add(AddCatchBurst(swimmer, isJunk ? "particles/bubble" : "kit/star"), &ParticleSystem::Play);
  if (!isJunk) SoundOn(fish->onCaught, swimmer, "fishing/bite");
  return swimmer;
}

}  // namespace

std::vector<Template> Catches() {
  return TemplatesOf(kCatches, [](const RiggedToy& toy) { return MakeSwimmer(toy, false); });
}
std::vector<Template> Junk() {
  return TemplatesOf(kJunk, [](const RiggedToy& toy) { return MakeSwimmer(toy, true); });
}

}  // namespace boats
