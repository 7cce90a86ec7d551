/*
 * Puts a hero aboard and checks what it does when fed, shaken, dunked, bored or taken to the
 * garage. Its behaviour is read from outside: from the name of the current animation clip, the
 * number of times a sound was played and the handles of eaten items, which turn false. Acts depend
 * on the state before them, so several tests are sequences whose steps cannot be reordered. The
 * helpers on the fixture bring food to the mouth and fake the boat's motion.
 */
#include <set>

#include "content/heroes/hero_states.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "ride/hero/hero_eat.h"
#include "ride/hero/hero_sound.h"
#include "ride/hero/hero_triggers.h"
#include "ride/hero/stalking_eyes.h"
#include "support/deck.h"

namespace boats {
namespace {

class HeroAboard : public Deck {
 protected:
  Spot Mouth() const { return HeroEat::instance->mouthPosition; }
  // Straight from the cargo to the mouth, and let go there.
  void HandToMouth(Handle<ObjectDrag> item) {
    Press(item);
    MoveTo(Mouth(), 0.4f);
    Wait(0.4f);
    Release();
  }
  // Matches the beginning of the clip's name, so variants of an act count as the act, while
  // "ColoringIdle" does not count as "Idle".
  bool Is(std::string_view state) const { return hero->GetCurrentClipName().starts_with(state); }
  bool ComesTo(std::string_view state, float seconds = 3) {
    return WaitUntil([&] { return Is(state); }, seconds);
  }
  // The boat holds that velocity for the hero to see, without going anywhere.
  void Feel(Vec2 velocity, int frames = 3) {
    // The body stays out of the simulation for the rest of the test; later moves have to be made
    // by Translate.
    boat->rigid->simulated = false;
    boat->rigid->velocity = velocity;
    Frames(frames);
  }
};

TEST_F(HeroAboard, EatsFoodLetGoAtItsMouth) {
  const auto apple = Float("apple");
  Carry(apple, Mouth());
  EXPECT_TRUE(Is("OpenMouth"));
  // Moved away with the finger still down, so the mouth must close without a release.
  MoveTo(Mouth().Offset({-4, 2}), 0.3f);
  EXPECT_TRUE(ComesTo("Idle")) << "taken away again";
  Wait(1);
  MoveTo(Mouth(), 0.3f);
  Wait(0.4f);
  Release();
  EXPECT_TRUE(ComesTo("Eats"));
  Wait(1);
  EXPECT_FALSE(apple);
  EXPECT_FALSE(cargo->GetDropped());
  EXPECT_EQ(TimesPlayed("hero/munch"), 1);
}

TEST_F(HeroAboard, EatsFromTheCargoAndTheNextItemComesUp) {
  const auto duck = Load("duck");
  const auto cookie = Load("cookie");
  HandToMouth(cookie);
  Wait(2);
  EXPECT_FALSE(cookie);
  EXPECT_EQ(cargo->GetDropped(), duck);
}

TEST_F(HeroAboard, ABiteThatTheCargoThrowsOutStaysInItsMouth) {
  cargo->object.SetLocalScale(Vec3(4));  // Up to the mouth, so that the hero bites the top item.
  Load("duck");
  const auto cookie = Load("cookie");
  HandToMouth(cookie);
  Frames(3);
  // The cookie is in both hands at once: being eaten and still the top of the cargo.
  ASSERT_TRUE(cookie->IsEating() && cargo->GetDropped() == cookie);
  cargo->DropOut(0, 0);
  // Long enough for a throw to have carried it off, but the bite must not be finished yet.
  Wait(0.55f);
  ASSERT_TRUE(cookie);
  EXPECT_FALSE(cookie->IsActive()) << "no finger may take it back";
  EXPECT_LT(Distance(cookie->object.Position2D(), HeroEat::instance->mouthPosition.Position2D()), 0.05f);
}

TEST_F(HeroAboard, FoodThatVanishesAtItsMouthDoesNotLeaveItGaping) {
  const auto apple = Float("apple");
  Carry(apple, Mouth());
  ASSERT_TRUE(Is("OpenMouth"));
  // Destroyed while the finger holds it, so the mouth never sees it leave or being let go.
  apple->object.Destroy();
  Frames(2);
  Release();
  EXPECT_TRUE(ComesTo("Idle"));

  // A second meal shows that the hero is not still waiting for the vanished one.
  Carry(Float("cookie"), Mouth());
  Release();
  EXPECT_TRUE(ComesTo("Eats"));
}

TEST_F(HeroAboard, RefusesAToyOnceASecond) {
  // Either clip may be picked for a refusal, so both are counted together.
  const auto refusals = [] { return TimesPlayed("hero/no") + TimesPlayed("hero/uh-uh"); };
  const auto teddy = Float("teddy");
  Carry(teddy, Mouth());
  EXPECT_TRUE(Is("No"));
  // One refusal on arrival and one for each of these two seconds make three; the two seconds after
  // the release must add none.
  Wait(2);
  Release();
  Wait(2);
  EXPECT_EQ(refusals(), 3);
  EXPECT_TRUE(teddy);
}

TEST_F(HeroAboard, ActsOutTheBoatsMotion) {
  hero->velocityForFrighteningAnimation = 20;
  // The order matters, because an act starts at one speed and ends at a lower one. "Fastest"
  // starts at 15, holds at 10 and ends at 9.9; "MovedBack" starts at -6 but not at -5, and still
  // holds at -3. Likewise 10.1 upwards keeps up the fear begun at -20, although 19.9 from idling
  // starts none.
  const std::vector<std::pair<Vec2, const char*>> steps = {
      {{14.9f, 19.9f}, "Idle"}, {{15, 0}, "Fastest"},   {{10, 0}, "Fastest"},     {{9.9f, 0}, "Idle"},
      {{-5, 0}, "Idle"},        {{-6, 0}, "MovedBack"}, {{-3, 0}, "MovedBack"},   {{0, -20}, "Fear"},
      {{0, 10.1f}, "Fear"},     {{0, 10}, "Idle"},      {{0, 20}, "SevereFright"}};
  for (const auto& [velocity, state] : steps) {
    Feel(velocity);
    EXPECT_TRUE(Is(state)) << velocity.x << ", " << velocity.y << ": " << hero->GetCurrentClipName();
  }
  // Ninety frames of rest let the severe fright wear off by itself.
  Feel({0, 0}, 90);
  EXPECT_TRUE(Is("Idle"));
}

TEST_F(HeroAboard, HoldsItsBreathUnderWaterAndShakesItselfDry) {
  boat->object.Translate({0, -4});
  // Above water this velocity would call for running or fright; together with the cake below it
  // shows that being under water outranks them.
  Feel({20, 25}, 60);
  hero->Cake();
  Frames(3);
  EXPECT_EQ(hero->GetCurrentClipName(), "UnderWater");
  EXPECT_FALSE(HeroEat::instance->isActive);
  Feel({0, 0});
  boat->object.Translate({0, 4});
  EXPECT_TRUE(ComesTo("Spattering"));
  EXPECT_TRUE(HeroEat::instance->isActive);
  Wait(1.2f);
  EXPECT_TRUE(Is("Idle"));
}

TEST_F(HeroAboard, GetsBoredEverySevenSecondsOnceAboard) {
  int boredoms = 0;
  Hero::onInactivityAction.Add(hero, [&] { ++boredoms; });
  // Longer than one spell of boredom, to show that the clock does not run before the landing.
  Wait(8);
  EXPECT_EQ(boredoms, 0) << "it has not landed yet";
  hero->Jump(hero->object.LocalPosition(), 3, 1, true);
  Wait(1.2f + 6.8f);
  EXPECT_EQ(boredoms, 0);
  // By now 6.8 + 7.5 = 14.3 seconds have passed since the time allowed for the jump, room for two
  // spells of seven and not a third.
  Wait(7.5f);
  EXPECT_EQ(boredoms, 2);
  EXPECT_TRUE(Is("Boring"));
  // Without the finger the third boredom would fall within these 8 seconds.
  Hold(Spot::OnScreen({0.9f, 0.9f}), 8);
  EXPECT_TRUE(Is("Idle"));
  EXPECT_EQ(boredoms, 2);
}

TEST_F(HeroAboard, SaysSomeThingsOnlyInTheirStateAndIsNotCutShortByNothing) {
  const auto voice = hero->object.GetInChildren<HeroSound>();
  const auto source = voice->object.Get<AudioSource>();
  // The long joy goes first; none of the calls after it may replace or stop its clip.
  voice->PlayRandomLongJoy();
  voice->PlayRandomBoring();
  voice->PlayRandomUnderwater();
  voice->PlayRandomOpenMouth();
  voice->ColoringPlayRandomFollowing();
  voice->PlayRandomSoundClip();
  voice->PlaySoundClipIndex(0);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->clip, voice->longJoy.front());

  const struct {
    std::string state;
    const HeroSound::Clips& list;
  } kActs[] = {{"BoringEnter", voice->boring},
               {"UnderWaterStart", voice->underwater},
               {"OpenMouth", voice->openMouth},
               {hero->_followingEnter, voice->following}};
  // With the hero switched off, its own acts do not compete with the states played below.
  hero->SetEnabled(false);
  voice->object.Get<Animator>()->SetBool("isBored", true);
  for (const auto& act : kActs) {
    // Emptied so that the clip of the act before cannot pass for this one.
    source->clip = {};
    voice->object.Get<Animator>()->Play(act.state);
    EXPECT_TRUE(WaitUntil([&] { return std::ranges::count(act.list, source->clip) > 0; }, 2)) << act.state;
  }
}

TEST_F(HeroAboard, InTheGarageItWatchesAStickerAndJudgesIt) {
  hero->SetUpColoring();
  ASSERT_TRUE(ComesTo("ColoringIdle"));
  hero->PlayAnimOnPaste();
  Frames(3);
  EXPECT_TRUE(Is("ColoringIdle")) << "it was following nothing";

  const Object pupils = hero->object.Part("pupils");
  // The sticker lies to the left, so the pupils must move towards negative x.
  hero->EnableStalking(Object::Create("Sticker", {kX - 9, 0}));
  Wait(1.5f);
  EXPECT_LT(pupils.LocalPosition().x, -0.02f);
  // The verdict needs something that is being followed, so it is asked for before the stalking
  // stops.
  hero->PlayAnimOnPaste();
  hero->DisableStalking();
  Frames(3);
  EXPECT_TRUE(Is("Like") || Is("DontLike"));
  ASSERT_TRUE(ComesTo("ColoringIdle"));
  EXPECT_EQ(pupils.LocalPosition(), Vec3(0));

  hero->ExitFromColoring();
  Frames(2);
  EXPECT_TRUE(Is("Idle"));
  EXPECT_FALSE(hero->object.Get<Collider>());
}

TEST_F(HeroAboard, AFeedingAreaGoesOnceItIsEmpty) {
  const Object area = Object::Create("Snacks");
  AddBoxTrigger(area, {2, 8});
  area.Add<PlayHeroAnimation>()->objectCount = 2;
  // Two snacks feed two visits, after which the area is still there. The third visit finds it
  // empty, brings no meal and switches it off.
  for (const bool fed : {true, true, false}) {
    SetPositionX(area, kX);
    EXPECT_EQ(ComesTo("Eats", 0.2f), fed);
    EXPECT_EQ(area.ActiveSelf(), fed);
    // Takes the area off the hero, so that the next round enters it afresh.
    SetPositionX(area, 0);
    Wait(2);
  }
}

TEST_F(HeroAboard, EyesInTheSceneryWatchItFromTheLaunchOn) {
  const Object socket = Object::Create("Socket", {kX + 10, hero->object.Position().y});
  const Object pupil = socket.AddChild("Pupil");
  // The hero is 10 to the left at the same height, so the pupil should end at the full reach of
  // 0.2 on that side, but not before the event below.
  socket.Add<StalkingEyes>()->eyes = {{socket, pupil, 0.2f}};
  Wait(1);
  EXPECT_EQ(pupil.LocalPosition(), Vec3(0));
  StalkingEyes::OnStartStalking.Raise();
  Wait(2);
  EXPECT_NEAR(pupil.LocalPosition().x, -0.2f, 0.01f);
}

// The animator passes over a missing part in silence.
TEST_F(HeroAboard, EveryHeroHasEveryPartThatTheActsMove) {
  // A set, as many tracks move the same part and one lookup per hero is enough.
  std::set<std::string> parts;
  for (const auto& layer : HeroStates()->layers) {
    for (const AnimationState& state : layer.states) {
      for (const Track& track : state.clip.tracks) parts.insert(track.part);
    }
  }
  for (const HeroDesign& design : AllHeroes()) {
    const Object figure = MakeHeroFigure(design.garage);
    for (const std::string& part : parts) EXPECT_TRUE(figure.Find(part)) << design.name << " " << part;
  }
}

}  // namespace
}  // namespace boats
