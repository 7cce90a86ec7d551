/*
 * Builds the scene in which a port is picked from a picture map. BuildMapScene sets up the camera
 * and a touchable sea, scatters ripples, then walks kPieces, adding a tappable island for each
 * port and a line of pearls from the one before it. Props, the frame and the home button follow.
 * The pictures hang on spots whose places are fractions of the view, so the map spreads with the
 * window.
 */
#include <array>

#include "common/constants_boat.h"
#include "content/menus/menu_scenes.h"
#include "content/parts/clips.h"
#include "content/parts/pictures.h"
#include "content/parts/playful.h"
#include "content/sound/sounds.h"
#include "content/widgets/widgets.h"
#include "engine/physics/collider.h"
#include "engine/render/rig.h"
#include "shell/camera/view_fitting.h"
#include "shell/menus/burst_on_touch.h"
#include "shell/menus/map_piece_button.h"

namespace boats {
namespace {

enum Order { kSeaOrder, kMarkOrder, kPropOrder, kPieceOrder };

constexpr Color kSea = Color::Hex(0x2FB9DC);
constexpr Color kLagoon = Color::Hex(0x7FE3E6);
constexpr float kPieceScale = 1.06f;
constexpr int kDotsPerRoute = 14;
constexpr float kPearlScale = 1.2f;

struct MapPiece {
  PortNameEnum port;
  const char* art;
  Vec2 place;       // In the view.
  float puffRise;   // How far its "puff" part bobs,
  // Zero leaves the puff still in that respect: the fjord's bobs without swinging, the pirate's
  // swings without bobbing.
  float puffSwing;  // and by how many degrees it swings.
};

// In the order in which the route joins them.
const std::array<MapPiece, 5> kPieces{{
    {PortNameEnum::PortDino, "map/dino", {0.18f, 0.2f}, 0.12f, 6},
    {PortNameEnum::PortNorway, "map/fjord", {0.335f, 0.655f}, 0.1f, 0},
    {PortNameEnum::PortPirate, "map/pirate", {0.5f, 0.18f}, 0, 5},
    {PortNameEnum::PortWizard, "map/wizard", {0.665f, 0.655f}, 0.14f, 3},
    {PortNameEnum::PortSeaport, "map/container", {0.82f, 0.2f}, 0, 9},
}};

// Clips that move a whole picture work on a sprite added under the spot, so they don't contend
// with the anchor that places the spot itself.
Object AddSpot(std::string name, Vec2 place, float scale = 1) {
  const Object spot = Object::Create(std::move(name));
  spot.Add<ViewAnchor>()->place = place;
  spot.SetLocalScale(scale);
  return spot;
}

void AddPiece(const MapPiece& piece) {
  const Object rig = MakeRig(AddSpot(ToString(piece.port), piece.place, kPieceScale), piece.art, kPieceOrder);
  constexpr float kCycle = 3;
  // The two clips drive different properties: the idle turns and stretches the mascot while the
  // jump lifts it, highest at 0.22 s, just when the land is tallest.
  const auto animator =
      AddIdleAndJump(rig,
                     Loop(kCycle, {{"lagoon", Property::Scale, Sine(0.02f, kCycle, 1)},
                                   {"puff", Property::Y, Sine(piece.puffRise, kCycle)},
                                   {"puff", Property::Angle, Sine(piece.puffSwing, kCycle)},
                                   {"mascot", Property::ScaleY, Sine(0.03f, kCycle, 1, 2)},
                                   {"mascot", Property::Angle, Sine(2, kCycle, 0, 1, 0.3f)}}),
                     {.length = 0.5f,
                      .tracks = {{"land", Property::ScaleY, {{0, 1}, {0.08f, 0.9f}, {0.22f, 1.08f}, {0.4f, 1}}},
                                 {"land", Property::ScaleX, {{0, 1}, {0.08f, 1.06f}, {0.22f, 0.97f}, {0.4f, 1}}},
                                 {"mascot", Property::Y, {{0, 0}, {0.22f, 0.5f}, {0.5f, 0}}}}});

  const Object lagoon = rig.Part("lagoon");
  lagoon.Get<SpriteRenderer>()->color = kLagoon;
  AddPolygon(lagoon, {{-2.3f, -1.7f}, {2.3f, -1.7f}, {3.3f, 0}, {2.5f, 3}, {0, 4}, {-2.5f, 3}, {-3.3f, 0}})->isTrigger =
      true;
  AddSound(lagoon, "jingle/collect");
  lagoon.Add<MapPieceButton>()->_portToLoad = piece.port;
  const auto button = lagoon.Add<Button>();
  // The lagoon carries the button, but the rig's animator plays the jump, since that moves the
  // land and the mascot.
  button->onPress.Add(animator, &Animator::SetTrigger, "Jump");
  SoundOn(button->onPress, rig, "ui/pop");
}

// An S-bend of pearls, along which a swell runs and lifts them.
void AddRoute(Vec2 from, Vec2 to) {
  constexpr float kCycle = 1.6f;
  for (int i = 0; i < kDotsPerRoute; ++i) {
    const float t = (i + 0.5f) / kDotsPerRoute;
    // The sideways shift is zero at both ends and halfway, 0.035 of the view's width at t = 0.25
    // and as much the other way at t = 0.75, which makes the S. With 14 pearls t runs from about
    // 0.036 to 0.964, so none lies right on a port's place.
    const Vec2 place = Lerp(from, to, t) + Vec2(0.035f * std::sin(2 * kPi * t), 0);
    const Object dot = AddSprite(AddSpot("Route", place, kPearlScale), "map/dot", {0, 0}, kMarkOrder);
    // The last argument falls as t grows, so neighbouring pearls move slightly out of step. Random
    // phases would scramble the swell, hence randomPhase is off.
    AddLoopingClip(dot, Loop(kCycle, {{"", Property::Scale, Sine(0.2f, kCycle, 1, 1, 1 - t)},
                                      {"", Property::Y, Sine(0.05f, kCycle, 0, 1, 1.25f - t)}}))
        ->randomPhase = false;
  }
}

void AddRipples() {
  constexpr int kColumns = 9, kRows = 7;
  constexpr float kCycle = 4;
  RandomGenerator scatter(3);
  // Stepping by two over an odd number of columns gives a chequerboard: row 0 takes columns 0, 2,
  // 4, 6 and 8, then i = 10 is column 1 of row 1. An even number would line the ripples up in
  // columns. The 63 cells get 32 ripples.
  for (int i = 0; i < kColumns * kRows; i += 2) {
    const Vec2 cell(i % kColumns + scatter.Range(0.2f, 0.8f), i / kColumns + scatter.Range(0.2f, 0.8f));
    const Object spot = AddSpot("Ripple", cell / Vec2(kColumns, kRows), scatter.Range(0.7f, 1.f));
    AddLoopingClip(AddSprite(spot, "map/ripple", {0, 0}, kSeaOrder),
                   Loop(kCycle, {{"", Property::X, Sine(0.25f, kCycle)},
                                 {"", Property::Alpha, Sine(0.2f, kCycle, 0.4f, 1, 0.25f)}}));
  }
}

void AddProps() {
  const Rect box = Rect::Around({0, 0}, {2.6f, 2.6f});
  MakePlayful(MakeRig(AddSpot("Compass", {0.905f, 0.82f}), "map/compass", kPropOrder), box, "jingle/ding",
              Loop(4, {{"rose", Property::Angle, Sine(14, 4)}}));
  MakePlayful(AddSprite(AddSpot("Sailboat", {0.105f, 0.56f}), "map/sailboat", {0, 0}, kPropOrder),
              Rect::Around({0, 0.8f}, box.Size()), "boat/horn",
              Loop(7, {{"", Property::X, Sine(0.4f, 7)}, {"", Property::Angle, Sine(5, 7, 0, 3)}}), 0.5f);
  MakePlayful(AddSprite(AddSpot("Serpent", {0.895f, 0.55f}), "map/serpent", {0, 0}, kPropOrder),
              Rect::Around({0, 0.7f}, box.Size()), "hero/giggle",
              Loop(5, {{"", Property::X, Sine(0.25f, 5)}, {"", Property::ScaleY, Sine(0.05f, 5, 1, 2)}}), 0.5f);
}

void AddOpenSea() {
  const Object sea = Object::Create("OpenSea");
  AddTapArea(sea, Rect::Around({0, 0}, Vec2(200)), "water/plop");
  // The burst's own count is 0, as BurstOnTouch is given the 12 drops of a splash.
  const auto drops = AddBurst(sea, "particles/drop", 0, {0, 0}, kPieceOrder + 1);
  drops->spread = 110;
  drops->gravity = 1.2f;
  drops->startSpeed = {2.5f, 5};
  drops->startLifetime = {0.5f, 0.7f};
  drops->startSize = {0.2f, 0.42f};
  const auto splash = sea.Add<BurstOnTouch>();
  splash->particles = drops;
  splash->count = 12;
}

void AddFrame() {
  const auto frame = AddFill(MakeCanvas("Chart", CanvasOrder::kButtons - 1), "Frame", Color::White());
  frame->sprite = Sprite::Find("map/frame");
  frame->sliced = true;
}

}  // namespace

void BuildMapScene() {
  AddStillCamera({23, 14}, kSea);
  AddOpenSea();
  AddRipples();
  for (size_t i = 0; i < kPieces.size(); ++i) {
    AddPiece(kPieces[i]);
    // A route needs a piece before it, so five pieces give four routes. Reordering kPieces redraws
    // the path.
    if (i > 0) AddRoute(kPieces[i - 1].place, kPieces[i].place);
  }
  AddProps();
  AddFrame();

  AddHomeButton(SceneButtons(), ConstantsBoat::outDoorScene);
}

}  // namespace boats
