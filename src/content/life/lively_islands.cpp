/*
 * Builds two islands where something performs for the boat. On the first, strings of letters
 * become drum clips, whose events carry the name of the drum that is struck; the animator hands
 * each event on to a sound and to a puff of notes. A flag that the boat sets on its way in and
 * clears on its way out decides whether the crab starts another rhythm. On the second, a dispenser
 * hands out toys while the island is open, and each offer works the machine's crank. Both recipes
 * furnish a base first and add heroes from AddIslander last.
 */
#include "content/life/lively_islands.h"

#include "content/islands/kit.h"
#include "content/islands/make_island.h"
#include "content/life/life_parts.h"
#include "content/parts/clips.h"
#include "content/parts/playful.h"
#include "content/parts/templates.h"
#include "content/toys/toys.h"
#include "content/zones/zone_parts.h"
#include "engine/particles/particle_system.h"
#include "engine/render/rig.h"
#include "ride/cargo/collectible_object_position.h"
#include "ride/islands/generation_objects.h"
#include "ride/islands/island.h"
#include "ride/islands/island_sound.h"
#include "ride/sea/creature_animations.h"

namespace boats {
namespace {

using enum Property;

constexpr const char* kDrummer = "sights/drummer";
constexpr const char* kMachine = "sights/treat-machine";
constexpr const char* kAudience = "Audience";
constexpr int kStarOrder = IslandOrder::kThings + 1;

// In the order of the IslandSound's clips.
struct Drum {
  // The key that ties a stroke in a rhythm string to this drum.
  char letter;
  std::string part;
  // Empty for a drum that no arm strikes; Rhythm then leaves out the arm's track.
  std::string arm;
  float swing;
  std::string_view sound;
};
const Drum kDrums[] = {{'L', "drum-left", "arm-left", 68, "island/drum_low"},
                       {'R', "drum-right", "arm-right", -68, "island/drum_high"},
                       {'B', "drum-bass", "", 0, "toy/thud"}};

// A letter of kDrums for each stroke, and a dot for each rest.
Clip Rhythm(std::string_view strokes, float beat) {
  // Stroke i falls at (i + 1) beats, so the clip begins with a beat of rest and has a beat left
  // after the last stroke for the arm to swing back. Fifteen strokes at 0.3 s put the last one at
  // 4.5 s in a clip of 4.8 s.
  Clip clip{.length = beat * (strokes.size() + 1)};
  for (const Drum& drum : kDrums) {
    std::vector<Curve::Key> arm = {{0, 0}}, skin = {{0, 1}};
    for (std::size_t i = 0; i < strokes.size(); ++i) {
      if (strokes[i] != drum.letter) continue;
      // The swing takes just under half a beat to each side, which keeps the keys in rising order
      // when one drum is struck twice running. At 0.3 s a beat, the first stroke ends at 0.444 s
      // and the second begins at 0.456 s.
      const float hit = (i + 1) * beat, edge = 0.48f * beat;
      arm.insert(arm.end(), {{hit - edge, 0}, {hit, drum.swing}, {hit + edge, 0}});
      skin.insert(skin.end(), {{hit - 0.02f, 1}, {hit + 0.03f, 0.88f}, {hit + edge, 1}});
      // The event is named after the part, and AddDrummer listens for that same name.
      clip.events.push_back({hit, drum.part});
    }
    if (!drum.arm.empty()) clip.tracks.push_back({drum.arm, Angle, Curve(arm)});
    clip.tracks.push_back({drum.part, ScaleY, Curve(skin)});
  }
  return clip;
}

StateMachine DrummerMachine() {
  constexpr float kSway = 2.4f;
  StateMachine machine;
  machine.State("Rest", {.length = 0.6f}).With<CrabDrummerRandom>();
  int number = 0;
  for (const char* strokes : {"B.LRB.R.B.LRBRL", "LLR.B.R.LLR.BRB"}) {
    machine.State(strokes, Rhythm(strokes, 0.3f));
    // The stroke string doubles as the state's name, and the two rhythms answer to RandomAnimation
    // 1 and 2. The flag is tested just here, on the way out of Rest, so a boat that leaves does
    // not cut a rhythm short.
    machine.Go("Rest", strokes).If(kAudience).IfEquals("RandomAnimation", ++number).AtEnd();
    machine.Go(strokes, "Rest");
  }
  // Eleven strokes at 0.13 s make a solo of 1.56 s, which sounds the drums through the same events
  // as the rhythms do.
  Clip solo = WithEyesShut(Rhythm("LRLRLRLRB.B", 0.13f));
  solo.tracks.push_back({"body", Y, {{0, 0}, {0.15f, 0.3f}, {0.35f, 0}}});
  machine.OneShot("Solo", std::move(solo), "Tap");
  // The sway and the blinking have a layer of their own, so that they go on whichever state the
  // drumming is in.
  machine.NextLayer();
  machine.State("Groove",
                Loop(kSway, {{"body", Angle, Sine(4, kSway, 0, 2)}, {"body", Y, Sine(0.04f, kSway, 0, 4)}, Blink()}));
  return machine;
}

Handle<ParticleSystem> AddNotes(Object drummer) {
  const auto notes = AddParticles(drummer, "particles/note", {0, 3}, -1);
  notes->palette = {Color::Hex(0xFFCE33), Color::Hex(0xE8628C), Color::Hex(0x9569E0), Color::Hex(0xFF9433)};
  notes->spread = 100;
  notes->startSpeed = {1.5f, 2.4f};
  notes->startSize = {0.45f, 0.7f};
  notes->startLifetime = 1.6f;
  notes->sway = 0.15f;
  return notes;
}

Handle<Button> AddDrummer(Object island) {
  const Object crab = MakeRig(island, kDrummer, kStarOrder);
  crab.SetLocalPosition(Vec2(0.2f, kGround - 0.15f));
  const auto animator = crab.Add<Animator>(DrummerMachine());
  const auto sound = crab.Add<IslandSound>();
  const auto notes = AddNotes(crab);
  for (const Drum& drum : kDrums) {
    // The index is taken before the drum's clip is appended, so it is the place that the clip is
    // about to get: 0, 1 and 2 in the order of kDrums. Moving the push_back above this line would
    // shift each drum to the next one's sound.
    animator->On(drum.part, sound, &IslandSound::PlaySoundClip, static_cast<int>(sound->clips.size()));
    animator->On(drum.part, notes, &ParticleSystem::Emit, 1);
    sound->clips.push_back(AudioClip::Find(drum.sound));
  }
  // The area belongs to the island and reaches farther to the left, 13 against 9, so the boat is
  // heard of well before it draws level with the crab.
  const auto earshot = AddArea(island, "Earshot", {{-13, -8}, {9, 12}}).Add<OnBoatDetected>();
  earshot->_onBoatEnter.Add(animator, &Animator::SetBool, kAudience, true);
  earshot->_onBoatExit.Add(animator, &Animator::SetBool, kAudience, false);
  island.Get<Island>()->onOpenComplete.Add(sound, &IslandSound::SetVolume, 0.8f);
  island.Get<Island>()->onClose.Add(sound, &IslandSound::SetVolume, 0.5f);
  const auto tap = AddTapArea(crab, TapBox(kDrummer), "hero/giggle");
  tap->onPress.Add(animator, &Animator::SetTrigger, "Tap");
  return tap;
}

Handle<HeroTap> AddIslander(Object island, int which, float x, void (HeroTap::*answer)() = &HeroTap::PlayRandom) {
  const auto islander = AddSideCharacter(island, OtherGarage(which), {x, kGround - 0.15f}, kStarOrder + 1, answer);
  // A negative width mirrors the drawing, so heroes on opposite sides of the island's middle face
  // opposite ways.
  islander->object.SetLocalScale(Vec2(x < 0 ? 0.85f : -0.85f, 0.85f));
  return islander;
}

Object MakeBandIsland() {
  const Object island = MakeIsland("IslandBand", "kit/base-sand");
  Furnish(island, {{"kit/jungle", 0.2f, kBack, 1.1f},
                   {"kit/palm", -1.9f, kBack, -1.25f},
                   {"kit/palm", 2.2f, kBack, 1.15f},
                   {"seabed/starfish", 2.4f, 0.2f, 0.5f}});
  const auto drummer = AddDrummer(island);
  for (const auto& dancer : {AddIslander(island, 0, -3.1f), AddIslander(island, 1, 3.5f)}) {
    // The band answers both ways: pressing the crab sets the dancers going, and tapping a dancer
    // sounds a drum. The sound is looked up among the island's children, so AddDrummer has to run
    // before this loop.
    drummer->onPress.Add(dancer, &HeroTap::PlayRandom);
    dancer->onClick.Add(island.GetInChildren<IslandSound>(), &IslandSound::PlayRandomSound);
  }
  return island;
}

std::vector<Template> Treats() {
  return Altered(ToyTemplates({"doughnut", "ice-cream", "cupcake", "cookie", "lollipop", "strawberry"}),
                 [](Object treat) { treat.Get<CollectibleObjectPosition>()->SetOnIsland(true); });
}

void AddTreatMachine(Object island) {
  constexpr Vec2 kFoot{-1.5f, kGround - 0.1f};
  constexpr Rect kGlobeAndBase{{-1.4f, 0}, {1.2f, 4.7f}};
  const Object picture = MakeRig(island, kMachine, kStarOrder);
  picture.SetLocalPosition(kFoot);
  Clip churn = Bounce(0);
  // One full turn over the length of the bounce, so the crank ends at the angle where it began and
  // the idle can take over without a jerk.
  churn.tracks.push_back({"crank", Angle, {{0, 0}, {churn.length, -360}}});
  const auto animator = AddIdleAndJump(picture, Loop(3, {{"body", ScaleY, Sine(0.012f, 3, 1)}, Blink()}), churn);
  AddTapArea(picture, kGlobeAndBase, "toy/ratchet")->onPress.Add(animator, &Animator::SetTrigger, "Jump");

  const Object service = island.AddChild("Service");
  // What is added below Service shares its switching with the island's opening; the picture stays
  // outside, so the machine is seen and can be tapped while the island is closed.
  ShowWhileOpen(island, service);
  const auto dispenser = service.AddChild("Dispenser").Add<GenerationObjects>();
  dispenser->objectsDrag = Treats();
  // A treat grows past its size to 1.2 at half time, dips to 0.95 and settles at 1.
  dispenser->curve = {{0, 0}, {0.5f, 1.2f}, {0.75f, 0.95f}, {1, 1}};
  dispenser->scaleOffset = 1.15f;
  // The cup hangs from Service and not from the picture, so the picture's foot has to be added to
  // the point in the drawing.
  dispenser->pullingParent = service.AddChild("Cup", kFoot + ArtPoint(kMachine, "offer"));
  SetLocalPositionZ(dispenser->pullingParent, ObjectDrag::kBeforeIsland);
  // An offer pulls the same trigger as a tap on the machine, so the crank turns for both.
  dispenser->_onOffer.Add(animator, &Animator::SetTrigger, "Jump");
  const auto sound = service.Add<IslandSound>();
  sound->clip = AudioClip::Find("toy/slide_up");
  dispenser->_onOffer.Add(sound, &IslandSound::PlaySound);
  dispenser->_onOffer.Add(island.Get<Island>(), &Island::CheckObjectsCount);
}

Object MakeTreatIsland() {
  const Object island = MakeIsland("IslandTreats", "kit/base-grass");
  Furnish(
      island,
      {{"kit/tree", 3.4f, kBack, 1.05f}, {"kit/balloons", -3.3f, kGround, 1}, {"kit/flowers", 4.1f, kGround, 0.8f}});
  AddTreatMachine(island);
  // Number 2, while the band's dancers are 0 and 1, so the three islanders of a ride are different
  // heroes.
  AddIslander(island, 2, 2.8f, &HeroTap::PlayAnimation);  // The keeper, who is not for eating.
  return island;
}

}  // namespace

Template BandIsland() { return {"IslandBand", MakeBandIsland}; }
Template TreatIsland() { return {"IslandTreats", MakeTreatIsland}; }

}  // namespace boats
