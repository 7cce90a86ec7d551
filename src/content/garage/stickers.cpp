/*
 * Builds the sticker department: a cork board with a row of coloured cards, each pinned up and
 * supplied with templates for its stickers. A template cuts its sticker only when it is called, so
 * listing the pictures costs little. One star system is made first and shared by the stickers of
 * all cards, which set it off as they are stuck on. The prizes are listed once, in kPrizes, and
 * serve both the card that holds them and the bare pictures from PrizeStickers.
 */
#include "content/garage/stickers.h"

#include "content/garage/die_cut.h"
#include "content/garage/garage_layout.h"
#include "content/parts/playful.h"
#include "content/sound/sounds.h"
#include "engine/particles/particle_system.h"
#include "engine/render/rig.h"
#include "engine/tween/tweens.h"
#include "garage/dragable_sticker.h"
#include "garage/sticker_department.h"

namespace boats {
namespace {

using Pictures = std::vector<std::string_view>;

struct Card {
  std::string type;
  Color color;
  Pictures pictures;
  bool holdsPrizes = false;
};

// From left to right on the board. The templates keep views of these picture names, which stay
// valid because they point at literals.
const std::vector<Card>& Cards() {
  static const std::vector<Card> cards = {
      {"sea",
       Color::Hex(0x7CC4FA),
       {"kit/crab", "toys/starfish", "kit/seal", "toys/pearl", "toys/duck", "toys/anchor"}},
      {"treats",
       Color::Hex(0xFFC2CF),
       {"toys/strawberry", "toys/watermelon", "toys/ice-cream", "toys/cupcake", "toys/doughnut", "toys/banana"}},
      {"toys", Color::Hex(0xA5E063), {"toys/rocket", "toys/car", "toys/teddy", "toys/robot", "toys/drum", "toys/egg"}},
      {"treasures", Color::Hex(0xC4A1F7), {"toys/crown", "toys/gem", "toys/wizard-hat"}, true},
  };
  return cards;
}

// These names are the stickers' keys as well as the names of the PrizeStickers templates, so both
// uses have to read the same list.
constexpr std::string_view kPrizes[] = {"stickers/rainbow", "stickers/narwhal", "kit/long-neck", "menu/whale"};
constexpr Color kPlainBacking = Color::White();
constexpr Color kPrizeBacking = Color::Hex(0xFFE88A);

constexpr float kStickerSize = 1.05f;
// The fraction is dropped. What is shown on the card is cut at twice this size, for a sharper
// picture.
constexpr int kStampPixels = kStickerSize * Sprite::kPixelsPerUnit;
constexpr int kShownPixels = 2 * kStampPixels;
constexpr float kBoardY = -2.17f;
constexpr Vec2 kCardSize{1.9f, 1.5f};
constexpr float kCardY = -3.04f;
constexpr float kCardSpacing = 2.25f;
constexpr Vec2 kPin{0, 0.6f};

Object MakePicture(std::string_view picture, Color backing) {
  const Object object = Object::Create("Sticker");
  const auto renderer = object.Add<SpriteRenderer>();
  // Pixels per unit are worked back from the pixel count, so the sprite is kStickerSize wide
  // whatever the rounding did.
  renderer->sprite = Sprite::Create(DieCut(picture, kShownPixels, backing), {Vec2(0), Vec2(kShownPixels)}, Vec2(0.5f),
                                    kShownPixels / kStickerSize);
  renderer->sortingOrder = GarageOrder::kThings;
  renderer->night = NightTint::None;
  return object;
}

void Wiggle(Object sticker) {
  // Finishes a wiggle that is still running, so that the next one starts from the resting scale.
  // Otherwise quick taps could leave the sticker at a wrong size.
  Tweens::Complete(sticker);
  Tweens::PunchScale(sticker, Vec3(0.25f), 0.35f);
}

void Celebrate(Object sticker, Handle<ParticleSystem> stars) { stars->EmitAt(sticker.Position2D(), 14); }

Object MakeSticker(std::string_view picture, Color backing, Handle<ParticleSystem> stars) {
  const Object object = MakePicture(picture, backing);
  object.SetLocalPosition(Vec2(0, -0.04f));
  AddSounds(object, {"garage/peel", "jingle/ding", "toy/slide_down"});
  const auto sticker = object.Add<DragableSticker>();
  sticker->key = picture;
  // A second, smaller cut with the same picture and backing, separate from the one that the sprite
  // shows.
  sticker->stickerTexture = DieCut(picture, kStampPixels, backing);
  sticker->yOffset = 0.4f;
  SoundOn(sticker->_onStick, object, "garage/pat");
  sticker->_onStick.Add(stars, &Celebrate, object, stars);
  // The tap area is as large as the card, so a tap beside the sticker also makes it wiggle.
  AddTapArea(object, Rect::Around({0, 0}, kCardSize), "ui/tap")->onPress.Add(object, &Wiggle, object);
  return object;
}

std::vector<Template> StickersOf(std::span<const std::string_view> pictures, Color backing,
                                 Handle<ParticleSystem> stars) {
  std::vector<Template> templates;
  for (const std::string_view picture : pictures) {
    // Captures the name, the colour and the handle by value, so the template can outlive this call
    // and the span.
    templates.push_back({std::string(picture), [=] { return MakeSticker(picture, backing, stars); }});
  }
  return templates;
}

// The pin pops out to one side or the other, and is pushed back in as its card returns.
Handle<Animator> AddPin(Object slot) {
  using enum Property;
  StateMachine machine;
  machine.State("Pinned");
  // The pin stays hidden for 0.2 seconds, then overshoots to 1.5 and settles.
  machine.State("pinAppear", {.length = 0.5f, .tracks = {{"", Scale, {{0, 0}, {0.2f, 0}, {0.35f, 1.5f}, {0.5f, 1}}}}});
  int number = 0;
  for (const float side : {-0.9f, -0.4f, 0.4f, 0.9f}) {
    // The states are named pinFall1 to pinFall4, in the order of the sides. A pin with side 0.9
    // hops up 0.3, drops to -1.4 and turns -360 degrees on the way; one with side -0.4 turns 160.
    machine.State(fmt::format("pinFall{}", ++number), {.length = 0.3f,
                                                       .tracks = {{"", X, Curve::Linear({{0, 0}, {0.3f, side}})},
                                                                  {"", Y, {{0, 0}, {0.1f, 0.3f}, {0.3f, -1.4f}}},
                                                                  {"", Angle, {{0, 0}, {0.3f, -400 * side}}}}});
  }
  return AddSprite(slot, "garage/pin", kPin, GarageOrder::kThings + 1).Add<Animator>(std::move(machine));
}

void AddCard(Object slot, const Card& card, Handle<ParticleSystem> stars) {
  // Card, sticker and pin take the orders 3, 4 and 5, so the pin is drawn over the sticker.
  const Object object = AddSprite(slot, "garage/card", {0, 0}, GarageOrder::kSelection);
  object.SetName("Card-" + card.type);
  object.Get<SpriteRenderer>()->color = card.color;
  const auto platform = object.Add<StickerPlatform>();
  platform->stickerType = card.type;
  platform->stickerPrefabs = StickersOf(card.pictures, kPlainBacking, stars);
  platform->_isFree = card.holdsPrizes;
  // Only the card that holds prizes gets this second list, on the yellow backing.
  if (card.holdsPrizes) platform->_extendedStickerPrefabs = StickersOf(kPrizes, kPrizeBacking, stars);
  // The pin is a child of the slot and not of the card, so moving the card does not move the pin.
  platform->pin = AddPin(slot);
  platform->_popDepth = 3;
}

// No rate is set here; Celebrate asks for 14 stars at the place where a sticker was stuck.
Handle<ParticleSystem> AddStars(Object room) {
  const auto stars = AddParticles(room, "brushes/crumb#star", {0, 0}, GarageOrder::kFoam);
  stars->palette = {Color::Hex(0xFFCE33), Color::Hex(0xFF8FAB), Color::White()};
  stars->startSize = {0.15f, 0.3f};
  stars->startSpeed = {3, 5};
  stars->startLifetime = {0.5f, 0.8f};
  stars->spin = {-200, 200};
  stars->drag = 4;
  return stars;
}

}  // namespace

Handle<StickerDepartment> AddStickerBay(Object room, Object bay) {
  const auto department = room.AddChild("StickerDepartment").Add<StickerDepartment>();
  department->departMentObjects = {bay};
  department->defaultTexture = Texture::Create(2, 2);
  AddSprite(bay, "garage/cork", {0, kBoardY}, GarageOrder::kBoard);
  const auto stars = AddStars(room);
  // Centres the row: four cards 2.25 apart start at -3.375 and end at 3.375.
  float x = -kCardSpacing * (Cards().size() - 1) / 2;
  for (const Card& card : Cards()) {
    AddCard(bay.AddChild("Slot", {x, kCardY}), card, stars);
    x += kCardSpacing;
  }
  // Hidden at first, since the garage opens on painting.
  bay.SetActive(false);
  return department;
}

// Plain pictures on the prize backing, without the dragging, tapping and sounds that MakeSticker
// adds.
std::vector<Template> PrizeStickers() {
  std::vector<Template> templates;
  for (const std::string_view picture : kPrizes) {
    templates.push_back({std::string(picture), [picture] { return MakePicture(picture, kPrizeBacking); }});
  }
  return templates;
}

}  // namespace boats
