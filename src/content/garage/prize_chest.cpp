/*
 * Builds the prize: a hopping chest, the halo where its sticker is shown, and the frame that the
 * sticker ends up in. StickerChest holds the parts together. The builders read its trigger names
 * and flying time to make their state machines, connect taps to its methods, and hang sounds and
 * stars on its events. The component therefore has to exist before the parts are built.
 */
#include "content/garage/prize_chest.h"

#include "content/parts/clips.h"
#include "content/parts/playful.h"
#include "content/sound/sounds.h"
#include "engine/particles/particle_system.h"
#include "engine/render/rig.h"
#include "garage/sticker_chest.h"

namespace boats {
namespace {

using enum Property;

// From the chest's foot.
constexpr Vec2 kInside{0, 0.55f};
constexpr Vec2 kShowingPlace{0.3f, 4.4f};
constexpr Vec2 kFramePlace{2.9f, 1.7f};  // Before the doors, clear of hero and boat.
constexpr float kFrameScale = 0.8f;
constexpr int kFrontOrder = -4;  // Before the boathouse.
constexpr int kSkyOrder = 6;

Handle<ParticleSystem> AddStarBurst(Object parent, Vec2 position) {
  const auto stars = AddBurst(parent, "kit/star", 14, position, kSkyOrder + 1);
  stars->startSize = {0.25f, 0.55f};
  stars->startSpeed = {4, 9};
  stars->startLifetime = {0.8f, 1.3f};
  stars->spin = {-200, 200};
  stars->drag = 3;
  stars->gravity = 0.2f;
  return stars;
}

// It hops until it is opened, and shrinks away once its sticker has gone.
StateMachine ChestMachine(const std::string& trigger) {
  // Both later states repeat these tracks, so that the lid stays open while the chest shrinks
  // away.
  const std::vector<Track> open = {Shown("lid", false), Shown("lid-open")};
  Clip opening = Bounce(0.4f), leaving{.length = 1.2f, .tracks = open};
  opening.tracks.insert(opening.tracks.end(), open.begin(), open.end());
  // Stands still for 0.7 seconds, swells to 1.15 and is gone at 1.2, which is also the clip's
  // length.
  leaving.tracks.push_back({"Chest", Scale, {{0, 1}, {0.7f, 1}, {0.9f, 1.15f}, {1.2f, 0}}});
  StateMachine machine;
  machine.State("Waiting", Loop(1.5f, {{"Chest", Y, {{0, 0}, {0.2f, 0.35f}, {0.4f, 0}}},
                                       {"Chest", Angle, {{0, 0}, {0.12f, 6}, {0.28f, -6}, {0.45f, 0}}},
                                       {"lid", Y, {{0.15f, 0}, {0.35f, 0.18f}, {0.5f, 0}}}}));
  machine.State("Open", opening);
  machine.State("Gone", leaving);
  // One trigger serves both steps: fired the first time it opens the chest, and fired again it
  // sends the chest away.
  machine.Go("Waiting", "Open").OnTrigger(trigger);
  machine.Go("Open", "Gone").OnTrigger(trigger);
  return machine;
}

// Parts before and behind, with the sticker's order between them.
Object AddChest(Object root, Handle<StickerChest> prize) {
  const Object object = root.AddChild("StickerChest");
  const Object chest = object.AddChild("Chest");
  AddParts(chest, "garage/chest", kFrontOrder);
  // The sticker takes the order of the open lid. Parts that would be drawn further forward are
  // brought down to one above it: with the lid at -2, a part at 1 moves to -1. They still cover
  // the sticker, and parts behind the lid keep their order.
  prize->_stickerRenderOrder = chest.Part("lid-open").Get<SpriteRenderer>()->sortingOrder;
  for (const Object part : chest.Children()) {
    const auto renderer = part.Get<SpriteRenderer>();
    renderer->sortingOrder = std::min(renderer->sortingOrder, prize->_stickerRenderOrder + 1);
  }
  // The clips find their targets by name, so "Chest", "lid" and "lid-open" have to match the
  // objects made above.
  object.Add<Animator>(ChestMachine(prize->_chestTrigger));
  AddTapArea(object, Rect::Around({0, 1}, {2.8f, 2.8f}), "toy/knock")->onPress.Add(prize, &StickerChest::OpenChest);
  SoundOn(prize->_onChestClick, root, "jingle/magic");
  prize->_onChestClick.Add(AddStarBurst(root, {0, 1}), &ParticleSystem::Play);
  return object;
}

Object AddStickerPoint(Object root, Handle<StickerChest> prize) {
  const Object point = root.AddChild("StickerPoint", kShowingPlace);
  // The rays turn inside the halo while the machine below scales the halo, so the two animations
  // have an object each.
  AddLoopingClip(AddSprite(point.AddChild("Halo"), "garage/rays", {0, 0}, kSkyOrder),
                 Loop(9, {{"", Angle, Turning(-360, 9)}}));
  StateMachine machine;
  machine.State("Shining", {.length = 0.4f, .tracks = {{"Halo", Scale, {{0, 0}, {0.25f, 1.15f}, {0.4f, 1}}}}});
  machine.State("Gone", {.length = 0.3f, .tracks = {{"Halo", Scale, {{0, 1}, {0.3f, 0}}}}});
  machine.Go("Shining", "Gone").OnTrigger(prize->_stickerPlaceTrigger);
  point.Add<Animator>(std::move(machine));
  AddTapArea(point, Rect::Around({0, 0}, {3.2f, 3.2f}), "ui/pop")
      ->onPress.Add(prize, &StickerChest::PlayStickerToPaintAnimation);
  SoundOn(prize->_onStickerClick, root, "toy/slide_up");
  return point;
}

// The frame springs up, and jumps for joy as the sticker lands in it. It stays for the photograph.
Object AddFrame(Object root, Handle<StickerChest> prize) {
  const Object point = root.AddChild("PaintingPoint", kFramePlace);
  point.SetLocalScale(kFrameScale);
  const Object frame = AddSprite(point, "garage/frame", {0, 0}, kSkyOrder);
  // A child of the frame, so it springs, jumps and swings with it. Its scale of 2 inside a point
  // scaled by 0.8 comes to 1.6.
  const Object framed = frame.AddChild("FramedSticker");
  framed.SetLocalScale(2);
  prize->_framedSticker = framed.Add<SpriteRenderer>();
  prize->_framedSticker->sortingOrder = kSkyOrder + 1;

  // Copied once while the machine is built: a later change to the flying time would not move the
  // jump or the "Landed" event.
  const float landing = prize->_flyToPaintingPointTime;
  StateMachine machine;
  machine.State("Hidden", {.tracks = {{"frame", Scale, {{0, 0}}}}});
  // With a landing at 1 second, the frame is up by 0.4, waits, swells to 1.2 at 1.15 and settles
  // at 1.5. The keys stay in order only while the landing is no earlier than 0.4.
  machine.State(
      "Taking",
      {.length = landing + 0.5f,
       .tracks = {{"frame",
                   Scale,
                   {{0, 0}, {0.25f, 1.12f}, {0.4f, 1}, {landing, 1}, {landing + 0.15f, 1.2f}, {landing + 0.5f, 1}}}},
       .events = {{landing, "Landed"}}});
  machine.State("Hanging", Loop(3, {{"frame", Angle, Sine(4, 3)}}));
  // No blending, so the frame springs up from nothing exactly as the keys say.
  machine.Go("Hidden", "Taking").OnTrigger(prize->_paintingTrigger).Blend(0);
  machine.Go("Taking", "Hanging");
  const auto animator = point.Add<Animator>(std::move(machine));
  SoundOn(animator, "Landed", "jingle/success");
  // The same moment sets off the swelling, the sound and the stars, as all three hang on the
  // landing time.
  animator->On("Landed", AddStarBurst(point, {0, 0}), &ParticleSystem::Play);
  return point;
}

}  // namespace

Handle<StickerChest> AddPrizeChest(Object parent, Vec2 position) {
  const Object root = parent.AddChild("Prize", position);
  SetNightTint(root, NightTint::None);
  // Added before the three builders below, which read its fields and connect to its events.
  const auto prize = root.Add<StickerChest>();
  prize->_chestObject = AddChest(root, prize);
  prize->_startStickerPoint = root.AddChild("StartStickerPoint", kInside);
  prize->_stickerPoint = AddStickerPoint(root, prize);
  prize->_paintingPoint = AddFrame(root, prize);
  return prize;
}

}  // namespace boats
