// The two zones with faces: the whale and the crater.
#include "common/layers.h"
#include "content/parts/clips.h"
#include "content/parts/playful.h"
#include "content/ride/world_layout.h"
#include "content/sound/place_sounds.h"
#include "content/sound/sounds.h"
#include "content/zones/zone_parts.h"
#include "content/zones/zones.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/rig.h"
#include "ride/hero/hero_triggers.h"
#include "ride/zones/bubble.h"
#include "ride/zones/whale_spout.h"

namespace boats {
namespace {

// One name for three things: the whale's state, the whale's bool and the crater's trigger. The
// machines and the callbacks below must go on using the same one.
constexpr const char* kGlad = "Glad";
// Top of the lift above the water. The column that keeps hold of the boat is derived from it.
constexpr float kSpoutTop = 5.1f;

StateMachine WhaleMachine() {
  StateMachine machine;
  // The second argument of each Sine repeats the length of its clip. Change them together, or the
  // loop no longer closes smoothly.
  machine.State("Swim", Loop(3, {{"body", Property::Y, Sine(0.1f, 3)},
                                 {"body", Property::Angle, Sine(2, 3, 0, 1, 0.25f)},
                                 {"tail", Property::Angle, Sine(10, 3, 0, 2)},
                                 {"fin", Property::Angle, Sine(14, 3, 0, 2, 0.3f)},
                                 {"far-fin", Property::Angle, Sine(12, 3, 0, 2, 0.6f)},
                                 {"jet", Property::ScaleY, Sine(0.04f, 3, 1, 5)},
                                 {"jet", Property::ScaleX, Sine(0.05f, 3, 1, 5, 0.5f)},
                                 {"crown", Property::Scale, Sine(0.05f, 3, 1, 7)},
                                 {"crown", Property::Angle, Sine(3, 3, 0, 3)}}));
  AddBlinking(machine);
  // Calm is entered only from Glad and Glad only from Calm, so the pair works only in a layer of
  // its own, with Calm as the first state.
  machine.State("Calm", Loop(1, {{"jet", Property::Scale, Curve::Constant(0.72f)}}));
  machine.State(kGlad, WithEyesShut(Loop(0.5f, {{"tail", Property::Angle, Sine(14, 0.5f)},
                                                {"mouth", Property::Scale, Sine(0.08f, 0.5f, 1.2f)},
                                                {"crown", Property::ScaleX, Curve::Constant(1.2f)}})));
  machine.Go("Calm", kGlad).If(kGlad).Blend(0.25f);
  // Returns more slowly than it came, 0.6 against 0.25 seconds, so the whale's delight fades
  // gently.
  machine.Go(kGlad, "Calm").IfNot(kGlad).Blend(0.6f);
  return machine;
}

void AddSpray(Object crown) {
  const auto spray = AddParticles(crown, "water/drop", {0, 0.3f}, 3);
  spray->shape = EmitterShape::Box;
  spray->shapeSize = {2.8f, 0.3f};
  spray->prewarm = true;
  // With lifetimes of 0.8 to 1.2 seconds, 26 drops a second keep roughly 21 to 31 in the air.
  spray->rateOverTime = 26;
  spray->spread = 150;
  spray->startSpeed = {2, 4.5f};
  spray->gravity = 0.9f;
  spray->startLifetime = {0.8f, 1.2f};
  spray->startSize = {0.15f, 0.36f};
}

StateMachine CraterMachine() {
  StateMachine machine;
  machine.State("Breathe", Loop(3, {{"cone", Property::ScaleY, Sine(0.025f, 3, 1)},
                                    {"cone", Property::ScaleX, Sine(0.015f, 3, 1, 1, 0.5f)},
                                    {"weed", Property::Angle, Sine(5, 3)}}));
  AddBlinking(machine);
  machine.State("Calm");
  const Curve squash{{0, 1}, {0.1f, 0.78f}, {0.3f, 1.2f}, {0.55f, 0.94f}, {0.9f, 1}};
  // The counterpart of squash on the same keys: at 0.1 the cone is 0.78 high and 1.16 wide, at 0.3
  // it is 1.2 high and 0.88 wide. Both are back at 1 by 0.9, before the clip's length of 1 is
  // over, so the end shows no jump.
  const Curve bulge{{0, 1}, {0.1f, 1.16f}, {0.3f, 0.88f}, {0.55f, 1.04f}, {0.9f, 1}};
  const Clip puff{.length = 1, .tracks = {{"cone", Property::ScaleY, squash}, {"cone", Property::ScaleX, bulge}}};
  machine.OneShot("Puff", WithEyesShut(puff), kGlad);
  return machine;
}

void AddFizz(Object zone, Vec2 mouth) {
  const auto fizz = AddParticles(zone, "water/bubble", mouth, Order::kZones);
  fizz->prewarm = true;
  // Each bubble lives 2 seconds, so about ten are on their way at a time.
  fizz->rateOverTime = 5;
  fizz->spread = 30;
  fizz->startSpeed = {1.2f, 1.7f};
  fizz->startLifetime = 2;
  fizz->startSize = {0.2f, 0.55f};
  fizz->sway = 0.15f;
  fizz->fadeIn = 0.1f;
}

Handle<ParticleSystem> AddBurstDrops(Object zone) {
  // The drops hang on the zone and not on the ball, whose scale starts at zero.
  const auto drops = AddBurst(zone, "water/bubble", 46, {}, Order::kAroundBoat);
  drops->shape = EmitterShape::Circle;
  drops->shapeSize = Vec2(6.5f);
  drops->startSpeed = {2, 6};
  drops->drag = 1.5f;
  drops->gravity = 0.4f;
  drops->startLifetime = {0.6f, 1.2f};
  drops->startSize = {0.25f, 0.8f};
  return drops;
}

Handle<Bubble> AddBubble(Object zone, Vec2 mouth) {
  // The bubble's upper point, straight above the mouth and 0.9 over the resting water. The ball is
  // its child, so local zero is the top, and the offset below puts the start at the mouth: with a
  // mouth at (0, -6), the ball starts at (0, -6.9) from the point.
  const Object top = zone.AddChild("BubblePoint", {mouth.x, 0.9f});
  const Object ball = top.AddChild("Bubble", mouth - Vec2(top.LocalPosition()));
  // Starts with no size and with its trigger off, so an idle crater neither shows a bubble nor
  // catches a boat.
  ball.SetLocalScale(0.f);
  AddCircleTrigger(ball, 0.65f)->SetEnabled(false);

  const auto bubble = ball.Add<Bubble>();
  bubble->_bubble = AddSprite(ball, "zones/bubble", {0, 0.12f}, Order::kAroundBoat);
  bubble->_bubble.SetLocalScale(0.37f);
  // The wobble belongs to the picture, so it leaves the scale of the ball itself alone.
  AddLoopingClip(bubble->_bubble, Loop(1.4f, {{"", Property::ScaleX, Sine(0.04f, 1.4f, 1)},
                                              {"", Property::ScaleY, Sine(0.04f, 1.4f, 1, 1, 0.5f)}}));
  bubble->_particleExplosion = AddBurstDrops(zone);
  bubble->bubbleEnter = AudioClip::Find("zones/bubble_in");
  bubble->bubbleExit = AudioClip::Find("zones/bubble_pop");
  return bubble;
}

}  // namespace

Object MakeWhale() {
  const Object zone = MakeClearedZone("Whale", 9);
  const Vec2 blowhole{0, 0.45f};
  const Object whale = MakeRig(zone, "zones/whale", Order::kZones);
  // Shifts the whole rig until the blowhole of the drawing lies at the zone's x = 0, which is the
  // middle of the lift and of the column.
  whale.SetLocalPosition(blowhole - ArtPoint("zones/whale", "blowhole"));
  const Object spout = MakeRig(whale.Part("body"), "zones/spout", 20);
  // The spout is a child of the body, so it rides along as the body bobs and tilts. Its place is
  // set in world space because the body has an offset of its own.
  spout.SetPosition(zone.ToWorld(blowhole));
  AddSpray(spout.Part("crown"));
  // Comes after the spout on purpose: the machine also animates the spout's crown, and an Animator
  // binds to the parts when it is created.
  const auto animator = whale.Add<Animator>(WhaleMachine());
  AnswerTouch(whale, {{-4, -1.5f}, {2.2f, 1.6f}}, "zones/whale");

  // Toys slide off its back instead of floating across its face; the boat passes in front.
  const auto back = AddPolygon(zone.AddChild("Back"), {{-4.4f, -1.2f}, {2.2f, -1.2f}, {2, -0.2f}, {0, 0.5f}});
  back->collidesWith = ~MaskOf(Layers::kTouchable);
  back->friction = 0;

  AddArea(zone, "Lift", {{-1, -2}, {1, kSpoutTop}}).Add<WhaleBoatForce>()->_additionalForceMultiplier = 2.3f;
  // It reaches higher than the lift, so that a boat that dances on the spout stays inside.
  const Object column = AddArea(zone, "Column", {{-1, -2}, {1, 2 * kSpoutTop + 2}});
  column.Add<WhaleBoat>()->_linearDragVal = 2;
  const auto detector = AddGreeting(column, "zones/whale");
  // The detector of the greeting also drives the mood. The bool needs both callbacks: without the
  // second the whale would stay glad after the boat has left.
  detector->_onBoatEnter.Add(animator, &Animator::SetBool, kGlad, true);
  detector->_onBoatExit.Add(animator, &Animator::SetBool, kGlad, false);
  column.Add<HeroWhaleFun>();
  return zone;
}

Object MakeCrater() {
  constexpr float kReach = 11;  // The bubble is up before a cruising boat has come this far.
  const Object zone = MakeZone("Crater", 2 * kReach);
  // The zone's origin is on the water, so the floor's height is taken relative to it; the last 0.3
  // sinks the foot into the ground.
  const Vec2 foot{0, World::kFloorY - World::kWaterLevel - 0.3f};
  const Object crater = MakeRig(zone, "zones/crater", Order::kSeabed + 2);
  crater.SetLocalPosition(foot);
  const auto animator = crater.Add<Animator>(CraterMachine());
  AnswerTouch(crater, {{-1.5f, 0}, {1.5f, 2.1f}}, "water/bubbles");
  // The art point is measured from the rig's origin, so adding the foot gives the mouth in the
  // zone's coordinates, which the fizz and the bubble both expect.
  const Vec2 mouth = foot + ArtPoint("zones/crater", "mouth");
  AddFizz(zone, mouth);
  // 44 wide, twice the zone's own length, so the simmering can be heard before the crater is
  // reached.
  AddNearbyLoop(AddArea(zone, "Earshot", {{-2 * kReach, -9}, {2 * kReach, 9}}), "sky/simmer");

  const auto bubble = AddBubble(zone, mouth);
  // A trigger and not a bool: the transition that takes it uses it up, so each rise gives one
  // puff.
  bubble->onRise.Add(animator, &Animator::SetTrigger, kGlad);
  SoundOn(bubble->onRise, zone, "zones/crater");
  // Up to the ceiling: a boat that falls from the burst must not come in anew and be caught again.
  AddArea(zone, "Watch", {{-kReach, -9}, {kReach, World::kCeilingY + 2}}).Add<CraterBubble>()->_bubble = bubble;
  return zone;
}

}  // namespace boats
