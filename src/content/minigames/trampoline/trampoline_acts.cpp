/*
 * Builds the state machine that animates a hero on the trampoline. It keeps four of the figure's
 * usual acts, adds jumps, a landing and one trembling act for each depth of pull, then joins them
 * with transitions that read IsDragging, DragPower, IsJumping, JumpPower, IsFalling and the
 * Landing trigger. The acts go in before the transitions that name them. One finished machine is
 * shared by all callers.
 */
#include "content/minigames/trampoline/trampoline_acts.h"

#include "content/heroes/hero_act.h"
#include "content/heroes/hero_states.h"
#include "minigames/trampoline/trampoline_hero_controller.h"

namespace boats {
namespace {

using enum HeroEyes;
using enum HeroMouth;

constexpr float kSomersaultSeconds = 0.62f;
constexpr Vec2 kBelly{0, 1.3f};
constexpr int kStarJumpPower = 3;
constexpr int kSomersaultPower = 7;

std::vector<HeroAct> Acts() {
  std::vector<HeroAct> acts = FigureActs();
  const std::vector<std::string> shared = {"Idle", "Rising", "Falling", "Dangling"};
  // Keeps just the acts named in shared. The transitions below refer to these names, so one that
  // is dropped here must go there too.
  std::erase_if(acts, [&](const HeroAct& act) { return std::ranges::count(shared, act.name) == 0; });
  const HeroPose spread{.stretch = 0.06f, .frontArm = 125, .backArm = 125, .stride = -55, .tail = 25, .hat = 0.15f};
  const HeroPose tucked{.stretch = -0.1f, .nod = -8, .frontArm = -25, .backArm = -25, .stride = 40, .ears = 20};
  acts.push_back({.name = "StarJump",
                  .length = 0.7f,
                  .poses = {{0, {.stretch = 0.16f}}, {0.25f, spread}, {0.7f, spread}},
                  .faces = {{0, Stars, Laugh}},
                  .events = {{0, "Jump"}}});
  // It ends in the same spread pose as StarJump, so both pass into Falling alike.
  acts.push_back({.name = "Somersault",
                  .length = kSomersaultSeconds,
                  .poses = {{0, {.stretch = 0.16f}}, {0.2f, tucked}, {kSomersaultSeconds, spread}},
                  .faces = {{0, Happy, Laugh}},
                  .events = {{0, "Joy"}}});
  acts.push_back(
      {.name = "Bracing",
       .loop = true,
       .poses = {{0, {.stretch = 0.08f, .lookUp = -1, .frontArm = 115, .backArm = 115, .tail = 25, .hat = 0.2f}}},
       .faces = {{0, Open, Laugh}}});
  acts.push_back({.name = "Squashed",
                  .length = 0.5f,
                  .poses = {{0.1f, {.stretch = -0.22f, .frontArm = 55, .backArm = 55, .ears = 20}}},
                  .faces = {{0, Happy, Laugh}}});
  return acts;
}

// Acts and transitions both take the name from here, so that they cannot differ: 2 gives
// "Pulled2".
std::string PulledName(int power) { return "Pulled" + std::to_string(power); }

// The deeper the pull, the flatter the hero and the more it trembles.
HeroAct Pulled(int power) {
  // A power of 2 gives a stretch of -0.12 and a lean that flips between 1.4 and -1.4. The stretch
  // is the same in both poses, so the hero shakes without bobbing.
  const float squash = -0.06f * power;
  const float tremble = 0.7f * power;
  const bool full = power == TrampolineHeroController::kMaxDragPower;
  return {.name = PulledName(power),
          .length = 0.16f,
          .loop = true,
          .poses = Sway(0, 0.08f, 2, {.stretch = squash, .lean = tremble, .lookUp = 1, .frontArm = 70, .backArm = 70},
                        {.stretch = squash, .lean = -tremble, .lookUp = 1, .frontArm = 76, .backArm = 76}),
          .faces = {{0, full ? Squeezed : Wide, full ? Puffed : Round}}};
}

// The figure's pivot is at its feet, so it is moved as it turns, to keep the belly in place.
void AddFullTurn(Clip& clip) {
  // There are 25 keys, as the loop includes both ends. With keys at the ends alone the shift would
  // be zero throughout, and the belly would swing round the feet.
  constexpr int kSteps = 24;
  std::vector<Curve::Key> angle, x, y;
  for (int step = 0; step <= kSteps; ++step) {
    const float share = static_cast<float>(step) / kSteps;
    const float turn = SmoothStep(0, -360, share);
    // Halfway the turn is -180, which takes the belly from (0, 1.3) to (0, -1.3), so the figure is
    // raised by 2.6 to bring it back.
    const Vec2 shift = kBelly - Rotated(kBelly, turn);
    angle.push_back({share * clip.length, turn});
    x.push_back({share * clip.length, shift.x});
    y.push_back({share * clip.length, shift.y});
  }
  clip.tracks.push_back({"Figure", Property::Angle, Curve(angle)});
  clip.tracks.push_back({"Figure", Property::X, Curve(x)});
  clip.tracks.push_back({"Figure", Property::Y, Curve(y)});
}

void AddDragging(StateMachine& machine) {
  for (int power = 0; power <= TrampolineHeroController::kMaxDragPower; ++power) {
    if (power > 0) AddActs(machine, {Pulled(power)});
    const std::string state = power > 0 ? PulledName(power) : "Dangling";
    // The match is exact, so a change of DragPower moves the hero straight to that depth's state.
    // Power 0 uses Dangling, which Acts has already supplied.
    machine.GoFromAny(state).If("IsDragging").IfEquals("DragPower", power);
    machine.Go(state, "Idle").IfNot("IsDragging");
  }
}

void AddBouncing(StateMachine& machine) {
  for (const char* down : {"Idle", "Squashed", "Bracing"}) {
    // The strongest jump is asked for first, since a high power meets the later conditions as
    // well. For whole powers, 7 and up give a somersault, 3 to 6 a star jump, and less a plain
    // rise.
    machine.Go(down, "Somersault").If("IsJumping").IfAbove("JumpPower", kSomersaultPower - 1).Blend(0.05f);
    machine.Go(down, "StarJump").If("IsJumping").IfAbove("JumpPower", kStarJumpPower - 1).Blend(0.05f);
    machine.Go(down, "Rising").If("IsJumping").Blend(0.05f);
  }
  for (const char* up : {"Idle", "Rising"}) machine.Go(up, "Falling").If("IsFalling");
  machine.Go("Rising", "Idle").IfNot("IsJumping");
  machine.Go("StarJump", "Falling");
  machine.Go("Somersault", "Falling").Blend(0);  // A blend would wind the turn back.
  machine.Go("Falling", "Bracing").OnTrigger("Landing");
  // Falling is here as well as Bracing, so that the hero is squashed even if no Landing trigger
  // came before the fall ended.
  for (const char* coming : {"Falling", "Bracing"}) machine.Go(coming, "Squashed").IfNot("IsFalling").Blend(0.04f);
}

StateMachine MakeStates() {
  StateMachine machine;
  AddActs(machine, Acts());
  // The result of the search is used unchecked, so Acts must have supplied a Somersault in the
  // first layer, with its length set.
  AddFullTurn(std::ranges::find(machine.layers[0].states, "Somersault", &AnimationState::name)->clip);
  AddDragging(machine);
  AddBouncing(machine);
  AddSignsOfLife(machine);
  return machine;
}

}  // namespace

std::shared_ptr<const StateMachine> TrampolineHeroStates() {
  // Built on the first call and const from then on, so heroes can share it.
  static const auto machine = std::make_shared<const StateMachine>(MakeStates());
  return machine;
}

}  // namespace boats
