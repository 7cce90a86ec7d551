/*
 * Makes the hero who fishes: the poses, the state machine that picks among them, and the fittings
 * for rod and voice. AddAngler hands the states and the Dress function to GameHeroes, which
 * receives them together with the drawing order. Some acts raise events as they play, and Dress
 * ties these to the voice, so act, event and sound are joined by name and have to be renamed
 * together.
 */
#include "content/minigames/fishing/angler.h"

#include "content/heroes/hero_states.h"
#include "content/minigames/game_heroes.h"
#include "engine/animation/animator.h"

namespace boats {
namespace {

constexpr Vec2 kPaw{0.16f, -0.34f};  // From the shoulder.
constexpr float kHold = 62;          // The rod arm, which no act lets down.

// clang-format off
std::vector<HeroAct> AnglerActs() {
  using enum HeroEyes;
  using enum HeroMouth;
  // The resting pose, from which most acts start and to which they return, so that one can follow
  // another without a jerk. Changing it shifts the ends of all of those.
  constexpr HeroPose kWatch{.nod = -4, .look = 1, .lookUp = -0.7f, .frontArm = 8, .backArm = kHold};
  constexpr HeroPose kHeave{.lean = 16, .nod = 6, .look = 1, .frontArm = -60, .backArm = 85, .stride = 14, .tail = 20, .ears = 10};
  constexpr HeroPose kStrain{.stretch = -0.08f, .lean = 8, .look = 1, .frontArm = -70, .backArm = 70, .stride = 14, .ears = 22};
  constexpr HeroPose kDroop{.stretch = -0.07f, .lean = -5, .nod = -11, .look = 0.6f, .lookUp = -1, .frontArm = -14, .backArm = 45, .tail = -14, .ears = 30, .brows = 0.03f};
  constexpr HeroPose kCrouch{.stretch = -0.13f, .frontArm = 45, .backArm = kHold, .ears = 12};
  constexpr HeroPose kLeap{.lift = 0.35f, .stretch = 0.08f, .nod = 6, .frontArm = 135, .backArm = 80, .tail = 22, .hat = 0.12f};
  return {
      {.name = "Idle", .length = 6, .loop = true,
       .poses = {{0, kWatch},
                 {1.6f, {.lean = -5, .nod = -8, .look = 1.1f, .lookUp = -1, .frontArm = 18, .backArm = kHold + 8}},
                 {3, kWatch},
                 {4, {.nod = 5, .frontArm = 12, .backArm = kHold}},
                 {5, {.nod = 3, .frontArm = 10, .backArm = kHold + 5}}}},
      {.name = "Cast", .length = 0.7f,
       .poses = {{0, kWatch}, {0.18f, {.lean = -12, .nod = -6, .look = 1.2f, .lookUp = -1, .frontArm = 50, .backArm = 85, .tail = 18}}, {0.7f, kWatch}},
       .faces = {{0, Open, Round}}},
      {.name = "Swing", .length = 1.2f,
       .poses = {{0, kWatch}, {0.2f, kHeave}, {0.5f, kStrain}, {0.75f, kHeave}, {1.2f, kWatch}},
       .faces = {{0, Wide, Round}, {0.35f, Open, Laugh}},
       .events = {{0.05f, "Pulling"}}},
      {.name = "Caught", .length = 0.7f,
       .poses = {{0, kHeave}, {0.4f, {.stretch = 0.06f, .lean = -10, .look = 1.2f, .lookUp = 0.6f, .frontArm = 70, .backArm = 105}}, {0.7f, kWatch}},
       .faces = {{0, Stars, Laugh}}},
      {.name = "Fun0", .length = 1.3f,
       .poses = {{0, kWatch}, {0.12f, kCrouch}, {0.36f, kLeap}, {0.6f, kCrouch}, {0.84f, kLeap}, {1.08f, kCrouch}, {1.3f, kWatch}},
       .faces = {{0, Happy, Laugh}},
       .extras = {{"sparkles", 0.2f, 1.25f, 0.2f}},
       .events = {{0, "Happy"}}},
      {.name = "Fun1", .length = 1.3f,
       .poses = Sway(0, 1.3f, 7, {.lean = 7, .nod = 8, .frontArm = 130, .backArm = kHold, .tail = 18}, {.lean = -5, .nod = -6, .frontArm = 80, .backArm = kHold + 15}),
       .faces = {{0, Stars, Laugh}, {0.6f, Happy, Laugh}},
       .extras = {{"heart", 0.1f, 1.25f, 0.6f}},
       .events = {{0, "Happy"}}},
      {.name = "Try", .length = 1.2f,
       .poses = Sway(0, 1.2f, 8, kStrain, kHeave),
       .faces = {{0, Squeezed, Puffed}},
       .extras = {{"drops", 0.2f, 0.9f, 0.15f}},
       .events = {{0.05f, "Trying"}}},
      {.name = "Sad", .length = 1.6f,
       .poses = {{0, kWatch}, {0.4f, kDroop}, {1.2f, kDroop}, {1.6f, kWatch}},
       .faces = {{0, Wide, Round}, {0.3f, Open, Sad}, {0.8f, Asleep, Sad}, {1.3f, Open, Smile}},
       .events = {{0.2f, "Sorry"}}},
  };
}
// clang-format on

std::shared_ptr<const StateMachine> AnglerStates() {
  // Built on the first call and shared by all anglers from then on; it is const, so no figure can
  // alter it for the others.
  static const auto machine = [] {
    StateMachine states;
    AddActs(states, AnglerActs());
    // These acts have the same name as their trigger, so one loop serves them all. A further act
    // of this sort needs only its name here.
    for (const char* act : {"Cast", "Swing", "Caught", "Try", "Sad"}) states.GoFromAny(act).OnTrigger(act);
    // "Fun" alone does nothing: "Random" decides between the two acts and must hold its value by
    // the time the trigger is pulled. With a value of 2, for example, neither act would start.
    states.GoFromAny("Fun0").OnTrigger("Fun").IfEquals("Random", 0);
    states.GoFromAny("Fun1").OnTrigger("Fun").IfEquals("Random", 1);
    AddSignsOfLife(states);
    return std::make_shared<const StateMachine>(std::move(states));
  }();
  return machine;
}

// Expects a figure that already has its parts, its AudioSource and its Animator. The design is
// ignored, so every hero gets the same rod and voice.
void Dress(Object figure, const HeroDesign&) {
  // The paw is a child of the back arm, so the point for the rod follows each swing of that arm
  // without further code.
  figure.Add<FishingRodPosition>()->rodPosition = figure.Part("arm-back").AddChild("Paw", kPaw);

  const auto voice = figure.Add<FishingHeroSound>();
  voice->_source = figure.Get<AudioSource>();
  voice->happy = AudioClip::FindAll({"hero/yay", "hero/yippee", "hero/ta-da"});
  voice->sad = AudioClip::FindAll({"hero/aww", "hero/uh-oh"});
  voice->trying = AudioClip::FindAll({"hero/hup", "hero/hmm"});
  voice->caughtAndPulling = AudioClip::FindAll({"hero/ooh", "hero/wow"});
  // The event names must match those in AnglerActs. Fun0 and Fun1 both raise "Happy" and so share
  // one set of sounds.
  const auto animator = figure.Get<Animator>();
  animator->On("Happy", voice, &FishingHeroSound::PlayRandomHappy);
  animator->On("Sorry", voice, &FishingHeroSound::PlayRandomSad);
  animator->On("Trying", voice, &FishingHeroSound::PlayRandomTrying);
  animator->On("Pulling", voice, &FishingHeroSound::PlayRandomCaught);
}

}  // namespace

// The order is passed on to the heroes' pictures, so the caller decides what the angler stands in
// front of.
Handle<FishingHero> AddAngler(Object parent, Vec2 feet, int order) {
  const auto angler = parent.AddChild("Angler", feet).Add<FishingHero>();
  angler->_heroDatum = GameHeroes({.order = order, .states = AnglerStates(), .dress = Dress});
  return angler;
}

}  // namespace boats
