/*
 * Holds one boat at chosen heights and speeds and checks how its animation, particles and sounds
 * answer. Launch builds the scene and must come first in each test, since it sets the boat, its
 * animator and the shared BoatDrag instance. Keep then feigns motion, while events of the finish,
 * the islands and scene loading are raised by hand. Sounds are judged by the volume of a playing
 * source or by how many times a clip was played.
 */
#include <gtest/gtest.h>

#include "content/boats/boats.h"
#include "content/life/cheering_frog.h"
#include "content/ride/sea.h"
#include "content/ride/world_layout.h"
#include "content/widgets/world_touch.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat/boat_float.h"
#include "ride/boat/boat_particles.h"
#include "ride/boat/boat_sounds.h"
#include "ride/boat/boat_switches.h"
#include "ride/boat/boats_animation.h"
#include "ride/boat_data.h"
#include "ride/islands/island.h"
#include "ride/road/finish.h"
#include "shell/scenes/scene_transition.h"
#include "support/stage.h"

namespace boats {
namespace {

constexpr Vec2 kAfloat{0, World::kBoatRestY};

// One boat on a bare sea, which the test holds wherever it likes.
class BoatAfloat : public testing::Test {
 protected:
  // The order matters: the boat gets a frame to run before the loaded event is raised, and only
  // then is it initialized at its resting place.
  void Launch(std::string_view name) {
    Object::Create("Camera").Add<Camera>();
    AddWorldTouch();
    MakeSea();
    boat = MakeBoat(FindBoat(name));
    animator = boat.GetInChildren<Animator>();
    Object::Create("Managers").Add<BoatData>()->currentBoatDrag = BoatDrag::instance = boat.Get<BoatDrag>();
    stage.Frames();
    SceneTransition::onBoatsLoaded.Raise();
    BoatDrag::instance->BoatInitialize(Vec3(kAfloat, 0));
    // A kinematic body is not moved by gravity or forces, so the boat stays where a test puts it.
    BoatDrag::instance->rigid->SetKinematic(true);
  }

  // Place and velocity are set again before each frame, so the boat can have a speed of 6 without
  // travelling, and whatever the game does to either lasts one frame at most.
  void Keep(Vec2 place, Vec2 velocity = {}, float seconds = 0.1f) {
    for (float time = 0; time < seconds; time += Time::kFrame) {
      boat.SetPosition(place);
      BoatDrag::instance->rigid->velocity = velocity;
      stage.Frames();
    }
  }

  // Gives the first playing source with the clip. Zero means either that none plays or that one
  // plays silently.
  float VolumeOf(std::string_view clip) const {
    for (const auto& source : boat.GetAllInChildren<AudioSource>()) {
      if (source->clip.Name() == clip && source->IsPlaying()) return source->volume;
    }
    return 0;
  }

  Stage stage;
  Object boat;
  Handle<Animator> animator;
};

TEST_F(BoatAfloat, AnimatesBySpeedAndHeight) {
  Launch("Robot");
  const struct {
    float y;
    Vec2 velocity;
    const char* pace;
    const char* height;
    // The cases lie on both sides of the thresholds: 0.4 is still idle and 0.7 is slow, while
    // backwards -2 counts as slow and only -6 as reverse. At the same height of 3, a rise of 11
    // turns AirFast into Air.
    const char* shape;
  } cases[] = {{-1, {0.4f, 0}, "Idle", "Afloat", "Folded"},  {-1, {0.7f, 0}, "Slow", "Afloat", "Folded"},
               {-1, {6, 0}, "Fast", "Afloat", "Folded"},     {-1, {-2, 0}, "Slow", "Afloat", "Folded"},
               {-1, {-6, 0}, "Reverse", "Afloat", "Folded"}, {3, {6, 0}, "Fast", "AirFast", "Flier"},
               {3, {6, 11}, "Fast", "Air", "Flier"},         {-4, {0, 0}, "Idle", "Bottom", "Walker"}};
  for (const auto& [y, velocity, pace, height, shape] : cases) {
    Keep({0, y}, velocity, 0.5f);
    EXPECT_EQ(animator->StateName(0), pace) << velocity.x;
    EXPECT_EQ(animator->StateName(1), height) << y;
    // One side is made a std::string because comparing two char pointers would compare addresses,
    // not text.
    EXPECT_EQ(boat.Part("rotor").ActiveInHierarchy(), shape == std::string("Flier"));
    EXPECT_EQ(boat.Part("leg-front").ActiveInHierarchy(), shape == std::string("Walker"));
  }

  // The last case left the boat in Bottom at this same depth, so the bubble has to bring it out of
  // that state.
  boat.Get<BoatsAnimation>()->isInBubble = true;
  Keep({0, -4});
  EXPECT_FALSE(animator->IsIn("Bottom"));
}

TEST_F(BoatAfloat, SpraysWhatSuitsWhereItIs) {
  Launch("Tug");
  const auto wake = boat.GetInChildren<BoatWaterParticles>()->_waterParticles;
  const auto drops = boat.GetInChildren<BoatDropsParticles>()->_airParticles.front();
  const auto motor = boat.Get<MotorShipParticles>();
  const Vec2 laden = kAfloat - Vec2(0, 0.3f);

  for (const float speed : {3.f, -3.f}) {
    Keep(laden, {speed, 0});
    EXPECT_GT(wake->rateOverDistance, 0);
    // The product is negative only when the wake lies opposite to the motion: at speed 3 its local
    // x must be below zero, at -3 above.
    EXPECT_LT(wake->object.LocalPosition().x * speed, 0) << "the wake trails";
  }
  EXPECT_FALSE(drops->emissionEnabled);

  Keep({0, 6}, {3, 0}, 0.5f);
  EXPECT_EQ(wake->rateOverDistance, 0);
  EXPECT_GT(drops->ParticleCount(), 0);
  // Lifetime times speed is how far a drop falls, so drops should vanish about at the water: from
  // 6 above it, at a speed of 3, they would live 2 s.
  EXPECT_NEAR(drops->object.Position().y - drops->startLifetime.max * drops->startSpeed.max, World::kWaterLevel, 0.4f);
  EXPECT_TRUE(motor->_surfaceParticles->emissionEnabled);

  Keep({0, -6});
  EXPECT_FALSE(motor->_surfaceParticles->emissionEnabled);
  EXPECT_TRUE(motor->_underwaterParticles->emissionEnabled);

  SceneTransition::OnSceneLoadStart.Raise();
  EXPECT_FALSE(wake->object.ActiveSelf() || drops->object.ActiveSelf());
}

TEST_F(BoatAfloat, LeavesNoSmokeHangingAtTheFinish) {
  Launch("Tug");
  const auto smoke = boat.Get<MotorShipParticles>()->_surfaceParticles;
  Keep(kAfloat, {}, 2);
  EXPECT_GT(smoke->ParticleCount(), 0);
  // It is not enough that the smoke stops being made: the particles already in the air must be
  // gone within 2 s too.
  Finish::onFinish.Raise();
  Keep(kAfloat, {}, 2);
  EXPECT_EQ(smoke->ParticleCount(), 0);
}

TEST_F(BoatAfloat, RunsOneEngineHoweverOftenItIsStarted) {
  Launch("FireBoat");
  const auto sounds = boat.Get<BoatSounds>();
  stage.Wait(0.5f);
  // Asks for the engine again while the first start is still under way. At 2.4 s it has not
  // started, by 6.4 s it has, and the idle sound and the bell have each played once.
  sounds->EnableAudio();
  stage.Wait(1.9f);
  EXPECT_FALSE(sounds->startedEngine());
  stage.Wait(4);
  EXPECT_TRUE(sounds->startedEngine());
  EXPECT_EQ(TimesPlayed("boat/putter_idle"), 1);
  EXPECT_EQ(TimesPlayed("boat/bell"), 1);

  SceneTransition::onMiniGameLoadStart.Raise();
  // The sounds have to stay quiet for 16 s with the BoatFloat object gone, with no further bell.
  BoatFloat::instance->object.Destroy();
  stage.Wait(16);
  EXPECT_EQ(VolumeOf("boat/putter_idle"), 0);
  EXPECT_EQ(TimesPlayed("boat/bell"), 1);
}

TEST_F(BoatAfloat, RevsAndBrakesWithThePush) {
  Launch("Tug");
  stage.Wait(2.2f);
  const auto push = BoatFloat::instance;
  push->currentTouchPosition = 0.5f;
  // Braking is heard only above a speed of 4. The count runs on through both rounds, so it is 0
  // after 3.9 and 1 after 4.1, while the engine revs in both.
  for (const float speed : {3.9f, 4.1f}) {
    push->Accelerate();
    Keep(kAfloat, {speed, 0}, 2);
    EXPECT_NEAR(VolumeOf("boat/putter_run"), 0.5f, 0.05f);
    push->Break();
    Keep(kAfloat, {speed, 0});
    EXPECT_EQ(TimesPlayed("boat/brake"), speed > 4 ? 1 : 0);
  }
  EXPECT_EQ(TimesPlayed("boat/putter_rev"), 2);

  push->Stay();
  Finish::onFinish.Raise();
  Finish::isFinish = true;
  stage.Wait(0.3f);
  EXPECT_GT(VolumeOf("boat/brake"), 0) << "the finish's braking is heard out";
}

TEST_F(BoatAfloat, TradesLappingForWindAndHushesAtAnIsland) {
  Launch("Bathtub");
  Keep(kAfloat, {}, 2.2f);
  EXPECT_GT(VolumeOf("boat/lapping"), 0);
  // High above the water the lapping has to fade out fully, and the wind to come near 0.8, within
  // 3 s.
  Keep({0, 10.5f}, {}, 3);
  EXPECT_EQ(VolumeOf("boat/lapping"), 0);
  EXPECT_NEAR(VolumeOf("boat/wind"), 0.8f, 0.1f);

  const Object soap = boat.Get<BathBoat>()->_particle->object;
  // The boat is afloat again, where it would lap, so the silence here comes from the open island
  // alone. Closing it must bring back both the sound and the soap within 0.1 s.
  Island::onOpenAction.Raise();
  Keep(kAfloat);
  EXPECT_EQ(VolumeOf("boat/lapping"), 0);
  EXPECT_FALSE(soap.ActiveSelf());
  Island::onCloseAction.Raise();
  Keep(kAfloat);
  EXPECT_GT(VolumeOf("boat/lapping"), 0);
  EXPECT_TRUE(soap.ActiveSelf());
}

TEST_F(BoatAfloat, AnswersATapOnItsSail) {
  Launch("Sailboat");
  stage.Tap(Spot::InWorld(kAfloat + Vec2(0.2f, 1.8f)));
  // The tap gets a few frames to reach the animator.
  stage.Frames(5);
  EXPECT_TRUE(animator->IsIn("Joy"));
}

TEST_F(BoatAfloat, IsCheeredOnlyWhileItIsNear) {
  Launch("Tug");
  const Object frog = Instantiate(CheeringFrog(), Vec3(15, World::kWaterLevel, 0));
  // The frog sits at 15, so the boat is 15, 3 and 10 away in turn. Only 3 is near enough, and the
  // last place shows that the cheering also ends.
  for (const float x : {0.f, 12.f, 25.f}) {
    Keep({x, World::kBoatRestY});
    EXPECT_EQ(frog.GetInChildren<Animator>()->IsIn("Cheering"), x == 12) << x;
    EXPECT_EQ(frog.GetInChildren<ParticleSystem>()->emissionEnabled, x == 12) << x;
  }
}

}  // namespace
}  // namespace boats
