/*
 * Checks trigger and press behaviours on small kinematic balls that are moved by setting their
 * position. Balls start 9 units apart, out of touch, and a test brings one to the origin to cause
 * an entry.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "shell/behaviours/interactive_object.h"
#include "shell/behaviours/r_trigger.h"
#include "support/stage.h"

namespace boats {
namespace {

struct Visitor : Component, ITriggerReenter {};

// Calls the base class first, so its handling stays in force, and then counts the entry.
struct Counter : RTrigger {
  void OnTriggerEnter(Handle<Collider> other) override {
    RTrigger::OnTriggerEnter(other);
    ++entries;
  }
  int entries = 0;
};

Object Ball(Vec2 place) {
  const Object ball = Object::Create("ball", place);
  ball.Add<Rigidbody>()->type = BodyType::Kinematic;
  AddCircleTrigger(ball, 1);
  return ball;
}

TEST(Behaviours, EachRequestToReenterRunsTheEntryOnce) {
  Stage stage;
  const auto counter = Ball({0, 0}).Add<Counter>();
  const auto visitor = Ball({9, 0}).Add<Visitor>();
  // The request is made before the visitor arrives, and still gives one entry in all. The second
  // request comes while the two already overlap, so the count can rise without any movement.
  visitor->CanReenterTrigger = true;
  visitor->object.SetPosition(Vec2(0));
  stage.Wait(1);
  EXPECT_EQ(counter->entries, 1);
  visitor->CanReenterTrigger = true;
  stage.Wait(1);
  EXPECT_EQ(counter->entries, 2);
}

TEST(Behaviours, AnActivateTriggerAnswersOnlyItsOwnObject) {
  Stage stage;
  const Object lamp = Object::Create("lamp"), key = Ball({9, 0});
  // This ball overlaps the trigger the whole time. The lamp must still be off whenever the key is
  // at 9, so contact with another object does not count.
  Ball({0, 0});
  {
    const BuildScope scope;
    const auto trigger = Ball({0, 0}).Add<ActivateTrigger>();
    trigger->TrigObject = key;
    trigger->_activateObjects = {lamp};
  }
  for (const float x : {9, 0, 9}) {
    SetPositionX(key, x);
    stage.Wait(0.1f);
    EXPECT_EQ(lamp.ActiveSelf(), x == 0);
  }
}

TEST(Behaviours, AnInteractiveObjectStartsWithItsSecondStateAndGoesRound) {
  Stage stage;
  StateMachine machine;
  machine.State("Idle");
  for (const char* name : {"A", "B", "C"}) machine.OneShot(name, {}, name);
  const Object toy = Object::Create("toy");
  const auto animator = toy.Add<Animator>(machine);
  {
    const BuildScope scope;
    toy.Add<InteractiveObject>()->_states = {"A", "B", "C"};
  }
  std::string played;
  for (int press = 0; press < 4; ++press) {
    toy.Get<InteractiveObject>()->OnPointerDown({});
    stage.Frames(2);
    played += animator->StateName();
  }
  // The first press plays B, because A counts as the state already shown. The fourth press shows
  // that the cycle goes on past its end: C, A, B.
  EXPECT_EQ(played, "BCAB");
}

}  // namespace
}  // namespace boats
