// What bends: the catapult, the palm sling and the palm grove.
#include "content/islands/make_island.h"
#include "content/parts/clips.h"
#include "content/parts/pictures.h"
#include "content/parts/playful.h"
#include "content/props/prop_parts.h"
#include "content/props/props.h"
#include "content/sound/sounds.h"
#include "content/zones/zone_parts.h"
#include "minigames/catapults/catapult.h"
#include "minigames/catapults/catapult_palm_controller.h"
#include "minigames/props/bending.h"

namespace boats {
namespace {

using enum Property;

// Seven of these make the catapult's spring, 5.6 units high at rest.
constexpr float kCoilLength = 0.8f;
constexpr float kTrunkPieceLength = 0.6f;
constexpr float kOnTheSandbank = 0.5f;

constexpr Vec2 kSlingRest{0, 3.7f};  // Where the boat's middle comes to lie.
constexpr Vec2 kCrownAboveBoat{0, 1.9f};
// Above a boat that rides the waves: one that is drawn along the water must be able to pass.
constexpr Rect kSlingReach{{-2, 3.4f}, {2, 6}};
// How far to either side of its rest the sling's wide area reaches.
constexpr float kFullPull = 2.4f;

// The joints come from AddChain, so they run from the foot up and the last is the bare tip. They
// are the ones that the drawings hang on, so what sits on the tip goes along with the bend.
void AddBending(Object object, std::vector<Object> joints, float fullAngle) {
  const auto pose = object.Add<BendPose>();
  pose->_joints = std::move(joints);
  pose->_fullAngle = fullAngle;
}

// Builds foot, coils and head, with the head on the tip of the chain. "Draw" is held from outside:
// Calm or Jumping goes to Drawing, then to Drawn, and back to Calm when it is let go.
Handle<Animator> AddSpring(Object zone) {
  AddSprite(zone, "props/catapult-foot", kOnTheFloor, Order::kZones + 1);
  const Object spring = zone.AddChild("Spring", kOnTheFloor + ArtPoint("props/catapult-foot", "spring"));
  SetNightTint(spring, NightTint::Actor);
  const auto joints = AddChain(spring, "props/catapult-coil", 7, kCoilLength, Order::kZones);
  AddActor(joints.back(), "props/catapult-head", Order::kZones + 1, {}, 0.9f);

  StateMachine machine = Alive(3, {{"", Angle, Sine(2, 3)}, {"head", Angle, Sine(5, 3, 0, 1, 0.2f)}});
  machine.State("Drawn", WithEyesShut(Loop(0.2f, {{"head", ScaleX, Sine(0.015f, 0.2f, 0.86f)}})));
  // A state of 0.05 seconds without tracks, there to fire "Creak" once. In Drawn, which loops
  // every 0.2 seconds, the event would come round again and again.
  machine.State("Drawing", {.length = 0.05f, .events = {{0, "Creak"}}});
  machine.Go("Calm", "Drawing").If("Draw");
  // Lets a draw break into a wobble that is still running.
  machine.Go("Jumping", "Drawing").If("Draw");
  machine.Go("Drawing", "Drawn");
  machine.Go("Drawn", "Calm").IfNot("Draw");
  const auto animator = AddBouncingAnimator(spring, std::move(machine));
  SoundOn(animator, "Creak", "props/stretch");
  TriggerOnTouch(animator, {{-1.4f, 0}, {1.4f, 8.2f}}, "toy/boing");
  AddBending(spring, joints, 125);
  return animator;
}

// The sprite is drawn 4.8 wide and stretched to fit: a width of 6 gives a scale of 1.25. The foot
// covers nine tenths of the width, here from -2.7 to 2.7.
void AddSandbank(Object zone, float width) {
  constexpr float kDrawnWidth = 4.8f;
  AddIslandFoot(zone, -0.45f * width, 0.45f * width, 1);
  AddSprite(zone, "props/sandbank", {}, Order::kZones - 2).SetLocalScale(Vec2(width / kDrawnWidth, 1));
}

// The right leaves run behind the left ones by a part of a wave, so that the crown does not flap
// like a pair of wings.
std::vector<Track> Fronds(float angle, float length, int waves = 1) {
  return {{"leaves-left", Angle, Sine(angle, length, 0, waves)},
          {"leaves-right", Angle, Sine(angle, length, 0, waves, 0.35f)}};
}

// The top is a body without weight that a spring of length 0 draws back to its rest, so it comes
// home from any pull. Crown, ropes and cloth all hang on it. The fixed joint is there from the
// start but switched off, which leaves the top free to swing.
Object AddSlingTop(Object zone) {
  const Object top = zone.AddChild("Top", kSlingRest);
  const auto body = top.Add<Rigidbody>();
  body->mass = 0.5f;
  body->inertia = 0.5f;
  body->gravityScale = 0;
  body->angularDrag = 5;
  const auto spring = top.Add<SpringJoint>();
  spring->connectedAnchor = kSlingRest;
  spring->distance = 0;
  top.Add<FixedJoint>()->SetEnabled(false);
  return top;
}

// The crown, the hammock and the trunk, which all go with the top.
Handle<Animator> AddSlingPalm(Object zone, Object top, Object aim) {
  // The head turns towards the aim, and carries crown and hammock with it. The trunk stays a child
  // of the zone, because its foot must stand still while its top follows the crown.
  const Object head = top.AddChild("Head");
  head.Add<CatapultPalmLookAt>()->_target = aim;
  const Object crown = AddActor(head, "props/sling-crown", Order::kZones + 1, kCrownAboveBoat, 0.9f);
  AddPart(head, "props/sling-hammock#ropes", Order::kZones);
  SetNightTint(AddPart(head, "props/sling-hammock#cloth", Order::kAroundBoat), NightTint::Actor);

  // At rest the crown is at 3.7 + 1.9 = 5.6. Eight pieces of 0.6 from the sandbank at 0.5 reach
  // 5.3, just beneath it. Change one of these lengths and the trunk no longer meets the crown.
  const auto trunk = zone.AddChild("Trunk", {0, kOnTheSandbank}).Add<BowedTrunk>();
  trunk->_top = crown;
  trunk->_pieceLength = kTrunkPieceLength;
  for (int i = 0; i < 8; ++i) {
    const Object piece = AddSprite(trunk->object, "props/palm-trunk", {0, i * kTrunkPieceLength}, Order::kZones - 1);
    // The pieces grow narrower upwards, from 1.45 at the foot to 1.03 at the eighth.
    piece.SetLocalScale(Vec2(1.45f - 0.06f * i, 1));
    trunk->_pieces.push_back(piece);
  }
  return AddBouncingAnimator(crown, Alive(3.2f, Fronds(4, 3.2f)));
}

// Lengths in here are those before the scale of the palm. The crown and the falling leaves hang on
// the tip of the chain, so they stay with it however far the trunk bends.
Handle<Animator> AddBendingPalm(Object zone, float x, int pieces, float scale, float tilt) {
  const Object palm = zone.AddChild("PalmGroup", {x, kOnTheSandbank});
  palm.SetLocalScale(Vec2(scale));
  palm.SetLocalAngle(tilt);
  const auto joints = AddChain(palm, "props/palm-trunk", pieces, kTrunkPieceLength, Order::kZones - 1);
  MakeRig(joints.back(), "props/palm-crown", Order::kZones);

  StateMachine machine = Alive(3.4f, Fronds(3, 3.4f));
  // While "isBend" is set the leaves beat faster and wider. When it ends they ease back over 0.4
  // seconds.
  machine.State("Flutter", Loop(0.5f, Fronds(7, 0.5f, 2)));
  machine.Go("Calm", "Flutter").If("isBend");
  machine.Go("Flutter", "Calm").IfNot("isBend").Blend(0.4f);
  const auto animator = AddBouncingAnimator(palm, std::move(machine));
  const float height = pieces * kTrunkPieceLength;
  // The touch area follows the number of pieces: 8 pieces are 4.8 high, so it spans 3.3 to 6,
  // around the crown and not the trunk.
  TriggerOnTouch(animator, {{-1.5f, height - 1.5f}, {1.5f, height + 1.2f}}, "island/rustle")
      ->onPress.Add(AddShower(joints.back(), "kit/leaf", 8), &ParticleSystem::Play);
  AddBending(palm, joints, 48);
  return animator;
}

}  // namespace

// Two boxes stand around the spring. "Brush" is 0.3 wider on each side than "Push", so a boat
// reaches it first and starts the wobble, which the step from Jumping to Drawing can then cut
// short.
Object MakeCatapult() {
  const Object zone = MakeClearedZone("Catapult", 14);
  const Object area = AddArea(zone, "Push", {{-1, -2}, {1, 3}});
  AddSounds(area, {"props/twang"});
  const auto catapult = area.Add<Catapult>();
  catapult->anim = AddSpring(zone);
  catapult->root = zone;
  catapult->_particleSystem = AddShower(zone, "kit/star", 16, {0, 1.2f});
  // A boat that is not caught still sets it wobbling.
  TriggerOnBoat(catapult->anim, AddArea(zone, "Brush", {{-1.3f, -2}, {1.3f, 3}}), "toy/boing_high");
  AddBalloonBunch(zone, {-7.5f, 5.2f});
  return zone;
}

// The controller sits on the "Reach" area with its sounds and is given its pieces here. The top
// must be made before the leaves and the palm, which hang on it, and the aim before the palm,
// whose head looks at it.
Object MakePalmSling() {
  const Object zone = MakeClearedZone("PalmSling", 9);
  AddSandbank(zone, 4.8f);
  const Object area = AddArea(zone, "Reach", kSlingReach);
  AddSounds(area, {"props/twang", "props/stretch"});
  const auto sling = area.Add<CatapultPalmController>();
  sling->_topPointTransform = AddSlingTop(zone);
  // Soft enough for a finger, whose pull on a boat in the air is weak.
  sling->_topPointSpringFreq = 0.95f;
  sling->_topPointRigidLinearDrag = 3;
  // A little ahead, so that a boat that was not pulled at all is shot onwards.
  sling->_point4Transform = zone.AddChild("Aim", {0.2f, -5});
  sling->_boatRotationSpeed = 40;  // More would rattle the boat against the limit of its tilt.
  // Both boxes are centred on the rest and 2.6 high. This one is 4.8 wide, and the one for the
  // stretching sound is 1 wide and lies in its middle.
  sling->_wideRect = Rect::Around(kSlingRest, {2 * kFullPull, 2.6f});
  sling->_stretchSoundRect = Rect::Around(kSlingRest, {1, 2.6f});
  // One burst of leaves serves both the controller and a touch on the crown.
  sling->_leavesParticleSystem = AddShower(sling->_topPointTransform, "kit/leaf", 16, kCrownAboveBoat);

  const auto crown = AddSlingPalm(zone, sling->_topPointTransform, sling->_point4Transform);
  TriggerOnTouch(crown, {{-2.6f, -1}, {2.6f, 2}}, "island/rustle")
      ->onPress.Add(sling->_leavesParticleSystem, &ParticleSystem::Play);
  TriggerOnBoat(crown, AddArea(zone, "Beneath", {{-2.5f, -1}, {2.5f, 6}}), "island/rustle");
  return zone;
}

// Three palms fan out from one bank. Before they lean they are 4.56, 2.88 and 2.16 high, which is
// pieces times 0.6 times scale. The outer two lean away from the middle one. BoatBreeze passes a
// boat's wind to TreeSlope, which holds all three animators.
Object MakePalmGrove() {
  const Object zone = MakeClearedZone("PalmGrove", 9);
  AddSandbank(zone, 6);
  const Object trees = zone.AddChild("Trees");
  const auto slope = trees.Add<TreeSlope>();
  slope->animsTrees = {AddBendingPalm(trees, 0.1f, 8, 0.95f, -2), AddBendingPalm(trees, -1.3f, 6, 0.8f, 13),
                       AddBendingPalm(trees, 1.3f, 5, 0.72f, -16)};
  trees.Add<BoatBreeze>()->onBreeze.Add(slope, &TreeSlope::BendTree);
  AddGreeting(AddArea(zone, "Shade", {{-4, -1}, {4, 6}}), "island/rustle");
  AddPearlShell(zone);
  return zone;
}

}  // namespace boats
