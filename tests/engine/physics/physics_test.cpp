/*
 * Runs triggers, colliders, rigid bodies and joints in a small world and checks what they report
 * and where they come to rest. A Listener on an object writes down the events it is sent, the Make
 * functions set up boxes, zones and a floor, and the Stage moves time on. Tests change objects
 * between two waits, and taking a Listener's record empties it, so that the next check sees only
 * what came since.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "support/stage.h"

namespace boats {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stays are only counted, as they keep coming while a visitor is inside and would flood the
// record. The newest hit is kept whole, for its normal and speed.
struct Listener : Component {
  void OnTriggerEnter(Handle<Collider> other) override { Note("enter", other->object); }
  void OnTriggerStay(Handle<Collider>) override { ++stays; }
  void OnTriggerExit(Handle<Collider> other) override { Note("exit", other->object); }
  void OnCollisionEnter(const Collision& collision) override {
    last = collision;
    Note("hit", collision.object);
  }
  void OnCollisionExit(const Collision& collision) override { Note("part", collision.object); }
  void Note(const std::string& what, Object other) {
    heard.push_back(what + " " + other.Name());
    // Runs after the event is written down, so whatever it sets off is recorded behind it.
    react();
  }
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  int stays = 0;
  Collision last;
  Action react;
};

Handle<Rigidbody> MakeBox(std::string name, Vec2 position, BodyType type = BodyType::Dynamic) {
  const Object box = Object::Create(std::move(name), position);
  AddBox(box, Vec2(1));
  const auto body = box.Add<Rigidbody>();
  body->type = type;
  return body;
}

Handle<Listener> MakeZone(Vec2 position, Vec2 size = Vec2(2)) {
  const Object zone = Object::Create("zone", position);
  AddBoxTrigger(zone, size);
  return zone.Add<Listener>();
}

// Its top is at y = 0, so a box of size 1 comes to rest with its centre at 0.5.
Handle<BoxCollider> MakeFloor() { return AddBox(Object::Create("floor", {0, -0.5f}), {100, 1}); }

TEST(Triggers, KinematicBodiesMeetAndAChangeOfTypeOrShapeIsNoExit) {
  Stage stage;
  const auto zone = MakeZone({0, 0});
  zone->object.Add<Rigidbody>()->type = BodyType::Kinematic;
  const auto body = MakeBox("box", {5, 0}, BodyType::Kinematic);
  // Without this the box would fall out of the zone once it turns dynamic.
  body->gravityScale = 0;
  stage.Wait(1);
  body->object.SetPosition(Vec2(0));
  stage.Wait(0.2f);
  EXPECT_THAT(zone->Take(), ElementsAre("enter box"));
  EXPECT_GE(zone->stays, 8);

  body->type = BodyType::Dynamic;
  body->object.Get<BoxCollider>()->size = Vec2(0.5f);
  stage.Wait(2);
  EXPECT_THAT(zone->Take(), IsEmpty());

  // The exit below has to be noticed although the visitor sleeps and only the zone moves, so a box
  // that is still awake would prove nothing.
  ASSERT_TRUE(body->IsSleeping());
  zone->object.SetPosition(Vec2(9, 0));
  stage.Wait(0.1f);
  EXPECT_THAT(zone->Take(), ElementsAre("exit box"));
}

TEST(Triggers, AVisitorThatIsSwitchedOffLeavesButAZoneThatIsRaisesNothing) {
  Stage stage;
  const auto zone = MakeZone({0, 0});
  const Object a = MakeBox("a", {0, 0}, BodyType::Kinematic)->object;
  const Object b = MakeBox("b", {0, 0}, BodyType::Kinematic)->object;
  const auto c = MakeBox("c", {0, 0}, BodyType::Kinematic)->object.Add<Listener>();
  stage.Wait(0.1f);
  zone->Take();
  c->Take();

  a.SetActive(false);
  b.Destroy();
  stage.Wait(0.1f);
  EXPECT_THAT(zone->Take(), ElementsAre("exit a", "exit b"));

  // Unlike a visitor's going, this raises no exit on either side, which is why c, still in its
  // place, is asked too.
  zone->object.Get<Collider>()->SetEnabled(false);
  stage.Wait(0.1f);
  EXPECT_THAT(zone->Take(), IsEmpty());
  EXPECT_THAT(c->Take(), IsEmpty());
}

TEST(Triggers, AHandlerMayDestroyAndMakeBodies) {
  Stage stage;
  const auto zone = MakeZone({0, 0});
  const Object first = MakeBox("first", {0, 0}, BodyType::Kinematic)->object;
  const Object second = MakeBox("second", {0, 0}, BodyType::Kinematic)->object;
  zone->react = {zone, [&] {
                   // The exit of "first" calls this handler again, and by then "second" is gone,
                   // which ends it here. The entry of "second" was never told, so it gets no exit
                   // either.
                   if (!second) return;
                   second.DestroyNow();
                   MakeBox("third", {0, 0});
                   first.DestroyNow();
                 }};
  stage.Wait(0.1f);
  EXPECT_THAT(zone->Take(), ElementsAre("enter first", "exit first", "enter third"));
}

TEST(Triggers, OnlyASweepingBodyMeetsWhatItJumpsOver) {
  Stage stage;
  const auto zone = MakeZone({0, 0}, Vec2(0.2f));
  const auto hook = MakeBox("hook", {0, 4}, BodyType::Kinematic);
  const auto plain = MakeBox("plain", {0, 4}, BodyType::Kinematic);
  hook->sweepsTriggers = true;
  stage.Wait(0.1f);
  // At 4 and at -4 a box is well clear of the small zone, so only a look along the way between
  // them can find it.
  hook->object.SetPosition(Vec2(0, -4));
  plain->object.SetPosition(Vec2(0, -4));
  stage.Wait(0.1f);
  EXPECT_THAT(zone->Take(), ElementsAre("enter hook", "exit hook"));
}

TEST(Colliders, MirroredOutlinesHoldBodiesOnTheirMirroredSide) {
  Stage stage;
  // A concave step with a collinear and a repeated point: 3 high on the right, 1 on the left.
  const std::vector<Vec2> step = {{-4, 0}, {0, 0}, {4, 0}, {4, 3}, {4, 3}, {0, 3}, {0, 1}, {-4, 1}};
  const auto byScale = AddPolygon(Object::Create("scaled"), step);
  byScale->object.SetLocalScale(Vec2(-1, 1));
  const auto byTurn = AddPolygon(Object::Create("turned", {20, 0}), step);
  byTurn->object.SetLocalEuler({0, 180, 0});

  // Mirrored, the side that is 3 high lies on the left. The boxes rest at 3 + 0.5 and 1 + 0.5, and
  // a point at height 2 is inside on the left alone.
  for (const auto& collider : {byScale, byTurn}) {
    const float x = collider->object.Position().x;
    const auto left = MakeBox("left", {x - 2, 5}), right = MakeBox("right", {x + 2, 5});
    stage.Wait(2);
    EXPECT_NEAR(left->Position().y, 3.5f, 0.05f);
    EXPECT_NEAR(right->Position().y, 1.5f, 0.05f);
    EXPECT_TRUE(collider->OverlapPoint({x - 2, 2}));
    EXPECT_FALSE(collider->OverlapPoint({x + 2, 2}));
  }
}

TEST(Colliders, EveryShapeSurvivesBeingScaledThroughZero) {
  Stage stage;
  MakeFloor();
  const Object thing = Object::Create("thing", {0, 2});
  const auto body = thing.Add<Rigidbody>();
  body->centerOfMass = Vec2(0.3f, 0);
  AddCircle(thing, 0.5f);
  thing.Add<CapsuleCollider>()->size = {2, 1};
  // From here on the outlines are degenerate: a repeated point, three points on one line, no
  // points at all. What holds the body up is the circle and the capsule, which both reach 0.5
  // below its centre.
  thing.Add<EdgeCollider>()->points = {{0, 0}, {0, 0}, {0.5f, 0}};
  AddPolygon(thing, {{0, 0}, {1, 0}, {2, 0}});
  AddPolygon(thing, {});
  // The scale shrinks to zero and grows again mirrored, each time first in x alone and then in
  // both axes. If the shapes did not come back after zero, the body would fall through the floor.
  for (float scale : {1.f, 0.1f, 0.01f, 0.004f, 0.f, -0.004f, -0.02f, -1.f}) {
    thing.SetLocalScale(Vec2(scale, 1));
    stage.Frames(2);
    thing.SetLocalScale(scale);
    stage.Frames(2);
  }
  stage.Wait(3);
  EXPECT_NEAR(body->Position().y, 0.5f, 0.05f);
}

TEST(Colliders, AContactIsToldOnceAndMasksIgnoresAndOneWaysLetBodiesThrough) {
  Stage stage;
  const auto floor = MakeFloor();
  floor->oneWay = true;
  floor->collidesWith = ~MaskOf(5);
  const auto lander = MakeBox("lander", {0, 2})->object.Add<Listener>();
  const auto masked = MakeBox("masked", {3, 2}), ignored = MakeBox("ignored", {6, 2}), riser = MakeBox("", {9, -3});
  masked->object.SetLayer(5);
  floor->IgnoreCollision(ignored->object.Get<Collider>());
  // At this speed it climbs about 5.1 from -3, up through the floor to about 2.1, and must then
  // land on top on its way back.
  riser->velocity.y = 10;
  stage.Wait(3);

  EXPECT_THAT(lander->Take(), ElementsAre("hit floor"));
  EXPECT_NEAR(lander->last.normal.y, 1, 0.01f);
  // A fall of 1.5 gives the root of 2 * 9.81 * 1.5, about 5.4. It is positive although the box
  // moves down.
  EXPECT_GT(lander->last.relativeVelocity.y, 4);
  EXPECT_TRUE(floor->IsTouching(lander->object.Get<Collider>()));
  EXPECT_LT(masked->Position().y, -5);
  EXPECT_LT(ignored->Position().y, -5);
  EXPECT_NEAR(riser->Position().y, 0.5f, 0.05f);

  floor->object.Destroy();
  stage.Wait(1);
  EXPECT_THAT(lander->Take(), ElementsAre("part floor"));
  EXPECT_LT(lander->object.Position().y, -2) << "it slept on in the air";
}

TEST(Colliders, PicksComeNearestFirstAndSeeMovesAtOnce) {
  Stage stage;
  const auto add = [](std::string name, float z, float size, int layer) {
    // Each is made at (9, 9) and then moved with no frame in between, so a pick that went by the
    // old places would find none of them.
    const Object object = Object::Create(std::move(name), {9, 9});
    AddBoxTrigger(object, Vec2(size));
    object.SetPosition(Vec3(0, 0, z));
    object.SetLayer(layer);
  };
  add("far", 5, 1, 1);
  add("large", 0, 4, 1);
  add("small", 0, 1, 1);
  add("masked", -5, 1, 2);
  std::vector<std::string> names;
  for (const Physics::Hit& hit : Physics::PickAll({0.2f, 0}, MaskOf(1))) names.push_back(hit.object.Name());
  // Depth decides first, with the smaller z in front, and at the same depth the smaller shape.
  // Without the mask, "masked" at -5 would lead the list.
  EXPECT_THAT(names, ElementsAre("small", "large", "far"));
}

TEST(Colliders, APickOfAPartOfABodyNamesTheBodyButComesInThePartsPlace) {
  Stage stage;
  const auto hull = MakeBox("hull", {0, 0}, BodyType::Kinematic);
  hull->object.SetPosition(Vec3(0, 0, 5));
  const Object mast = hull->object.AddChild("mast");
  AddBoxTrigger(mast, Vec2(2));
  mast.SetPosition(Vec3(0, 0, -1));
  AddBoxTrigger(Object::Create("buoy"), Vec2(3));
  std::vector<std::string> names;
  for (const Physics::Hit& hit : Physics::PickAll({0.2f, 0}))
    names.push_back(hit.object.Name() + " by " + hit.collider->object.Name());
  // The depths are -1 for the mast, 0 for the buoy and 5 for the hull's own box. The buoy belongs
  // to no body and so goes by its own name.
  EXPECT_THAT(names, ElementsAre("hull by mast", "buoy by buoy", "hull by hull"));
}

TEST(Bodies, KeepTheirMassThroughChangesOfTypeRotationAndShape) {
  Stage stage;
  const auto body = MakeBox("box", {0, 0});
  body->mass = 4;
  body->gravityScale = 0;
  const std::function<void()> changes[] = {[&] { body->freezeRotation = true; },
                                           [&] { body->object.Get<BoxCollider>()->size = Vec2(3); },
                                           [&] { body->type = BodyType::Kinematic; }};
  for (const auto& change : changes) {
    change();
    stage.Wait(0.1f);
    body->type = BodyType::Dynamic;
    body->Stop();
    body->AddForce({200, 0});
    stage.Wait(0.1f);
    // The force acts for a single step, however long the wait, so any other speed means that the
    // mass is no longer 4. The changes add up from round to round.
    EXPECT_NEAR(body->velocity.x, 200 * Time::kPhysicsStep / 4, 1e-3f);
  }
}

TEST(Bodies, AreDrawnAnEvenStepFurtherInEveryFrameEvenWhenCodeTouchesThem) {
  Stage stage;
  const Object parent = Object::Create("parent", {900, 3});
  const auto body = MakeBox("box", {0, 0});
  body->gravityScale = 0;
  body->velocity = {6, 0};
  stage.Wait(0.2f);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = body->object.Position().x;
    if (frame == 10) body->object.SetParent(parent);
    // Setting y in every frame, and taking on a distant parent in frame 10, must leave the motion
    // in x at 6 units a second.
    SetPositionY(body->object, static_cast<float>(frame));
    stage.Frames();
    EXPECT_NEAR(body->object.Position().x - before, 6 * Time::kFrame, 1e-3f) << frame;
    EXPECT_NEAR(body->Position().y, frame, 1e-3f);
  }
}

TEST(Bodies, AMirroredOneTurnsTheWayItSpinsAndAKinematicChildRidesAlong) {
  Stage stage;
  const auto body = MakeBox("box", {0, 0});
  body->object.SetLocalEuler({0, 180, 0});
  body->gravityScale = body->angularDrag = 0;
  body->angularVelocity = 90;
  const auto cargo = MakeBox("cargo", {0, 3}, BodyType::Kinematic);
  cargo->object.SetParent(body->object);
  stage.Wait(1);
  // 90 degrees in one second take the up direction from (0, 1) to (-1, 0) and the cargo from (0,
  // 3) to (-3, 0), so the turn is counterclockwise although the body is seen from behind.
  EXPECT_NEAR(body->object.Up().x, -1, 0.01f);
  EXPECT_LT(Distance(cargo->Position(), Vec2(-3, 0)), 0.15f);
}

TEST(Joints, HoldTheirBodiesAndLetGoWhenOneOfThemGoes) {
  Stage stage;
  const auto towed = MakeBox("towed", {0, 0});
  const auto tow = towed->object.Add<TargetJoint>();
  tow->target = {4, 2};

  const auto cloth = MakeBox("cloth", {10, 0});
  cloth->freezeX = cloth->freezeRotation = true;
  const auto spring = cloth->object.Add<SpringJoint>();
  spring->connectedAnchor = Vec2(10, 3);
  spring->dampingRatio = 1;
  const auto welded = MakeBox("welded", {12, 0});
  welded->object.Add<FixedJoint>()->connectedBody = cloth;

  const Object island = Object::Create("island", {20, 0});
  const auto hung = MakeBox("hung", {22, 0});
  hung->object.SetParent(island);
  hung->linearDrag = 3;
  // The hinge sits at 22 - 2 = 20, on the island, which has no body and is only the parent. When
  // the island moves to 30 the pivot has to go along, and the box ends 2 below it, its swing
  // calmed by the drag.
  hung->object.Add<HingeJoint>()->anchor = {-2, 0};

  const auto roped = MakeBox("roped", {-10, -1});
  const auto rope = roped->object.Add<DistanceJoint>();
  rope->connectedAnchor = Vec2(-10, 0);
  rope->distance = 3;
  // The rope is slack until it is 3 long, so the box drops from -1 to -3 and stays there.
  rope->maxDistanceOnly = true;
  stage.Wait(1);
  island.SetPosition(Vec2(30, 0));
  stage.Wait(4);

  EXPECT_LT(Distance(towed->Position(), tow->target), 0.05f);
  // The 2 is for the two boxes that hang on the one spring, whose strength is set by the cloth's
  // mass alone. At one swing a second they sink by about 0.5.
  const float sag = 2 * Physics::kGravity / std::pow(2 * kPi, 2.f);
  EXPECT_LT(Distance(welded->Position(), Vec2(12, -sag)), 0.05f);
  EXPECT_LT(Distance(hung->Position(), Vec2(30, -2)), 0.1f);
  EXPECT_NEAR(roped->Position().y, -3, 0.05f);

  // The weld goes with the cloth, and the tow lets go once disabled, so both boxes fall freely for
  // a second, by about 4.9.
  cloth->object.SetActive(false);
  tow->SetEnabled(false);
  stage.Wait(1);
  EXPECT_LT(welded->Position().y, -4);
  EXPECT_LT(towed->Position().y, -2);
}

// Draws from Random without seeding it, so two runs agree only if each new Stage starts the same
// sequence. The places are compared exactly, without a tolerance, so a difference in a single step
// would show.
std::vector<Vec2> Tumble() {
  Stage stage;
  MakeFloor();
  std::vector<Handle<Rigidbody>> boxes;
  for (int i = 0; i < 30; ++i) boxes.push_back(MakeBox("box", {Random::Range(-2.f, 2.f), 1 + 1.1f * i}));
  stage.Wait(4);
  std::vector<Vec2> places;
  for (const auto& box : boxes) places.push_back(box->Position());
  return places;
}

TEST(Bodies, TumbleTheSameWayFromTheSameSeed) { EXPECT_TRUE(Tumble() == Tumble()); }

}  // namespace
}  // namespace boats
