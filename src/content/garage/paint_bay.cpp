/*
 * Builds the painting department: the quad that carries the paint, the wall of tools, the sponge
 * in its tub and the row of pots. Tools and pots meet in one PaintElements: AddTools lists there
 * the sprites that take on the paint's colour, and the pots get a handle to it. Whatever can be
 * picked goes through MakeChoice, so that a press makes the picture jump and brings a marker over.
 * Tools and sponge share one marker and the pots have another, so a tool and a colour can be
 * marked at the same time.
 */
#include "content/garage/paint_bay.h"

#include "content/garage/garage_layout.h"
#include "content/parts/clips.h"
#include "content/parts/playful.h"
#include "content/sound/sounds.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rig.h"
#include "engine/tween/tweens.h"
#include "garage/brush.h"
#include "garage/color_pick_element.h"
#include "garage/sponge.h"

namespace boats {
namespace {

// One row gives a tool its pictures, mode, particles and sound. The name also ends up in the
// tool's paintToolName and in its object's name, so a new name needs its pictures under both
// paths.
struct ToolDesign {
  std::string_view name;  // Of the pictures "garage/tool-<name>" and "brushes/<name>".
  DrawMode mode;
  std::string_view particles = {};  // These two are empty for the mode's default.
  std::string_view clip = {};
};

// Row by row, from the top.
constexpr ToolDesign kTools[] = {
    {"brush", DrawMode::Brush},
    {"pencil", DrawMode::Pencil},
    {"spray", DrawMode::Spray},
    {"rainbow", DrawMode::Rainbow, "Colvane/RainbowParticle", "garage/rainbow"},
    {"scatter", DrawMode::ScatterPro, {}, "garage/scatter"},
    {"stencil", DrawMode::Rail, {}, "garage/stencil"},
    {"sand", DrawMode::Sand, "Colvane/SandParticle", "garage/sand"},
    {"pattern", DrawMode::Pattern, "Colvane/PatternParticle", "garage/roller"},
};

// From left to right. The first has to stay kFirstOnLoad, because AddPots marks pot 0 as chosen
// and AddPaintBay has the tools wear that colour. The place in the list also picks the pot's
// sound, "garage/pot-0" to "garage/pot-9", so a paint added at the end needs one more sound.
constexpr Color kPaints[] = {
    ColorPickElement::kFirstOnLoad, Color::Hex(0xFF9433), Color::Hex(0xFFD92E), Color::Hex(0x62C24A),
    Color::Hex(0x25D0C0),           Color::Hex(0x3B94E8), Color::Hex(0x9569E0), Color::Hex(0xFF7FB5),
    Color::Hex(0x9A5A38),           Color::White()};

constexpr Vec2 kToolWall{-3.92f, -0.08f};
constexpr Vec2 kToolCell{1.12f, 1.225f};
constexpr float kToolScale = 1.1f;
constexpr Vec2 kShadow{0.012f, -0.018f};
constexpr Vec2 kTub{4.2f, -2.5f};
constexpr Vec2 kSpongeOnTub{0, 1.03f};
// Ten pots of this width reach 5.05 to either side of the middle, just within half of kLeastView's
// 10.3.
constexpr Vec2 kPotCell{1.01f, 1.15f};
constexpr float kPotY = -3.62f;
constexpr float kMarkerSeconds = 0.3f;

// A turning sunburst that shows behind what was pressed last.
Object AddMarker(Object bay) {
  const Object marker = bay.AddChild("Marker");
  // The burst turns by itself while MoveMarker scales its parent, so the two motions do not
  // overwrite each other.
  const Object burst = AddSprite(marker, "garage/tool-glow", {0, 0}, GarageOrder::kMarker);
  AddLoopingClip(burst, Loop(12, {{"", Property::Angle, Turning(-360, 12)}}));
  return marker;
}

// The offset is in world units and takes no account of the chosen object's scale. That works
// because the scaled tools pass a zero offset, and the pots, which pass 0.45 upwards, are not
// scaled.
void MoveMarker(Object marker, Object chosen, Vec2 offset) {
  marker.SetPosition(chosen.Position2D() + offset);
  // An earlier tween would go on writing the scale after a quick second press, so it goes before
  // the new start is set.
  Tweens::Kill(marker);
  marker.SetLocalScale(0.4f);
  Tweens::Scale(marker, 1, kMarkerSeconds).SetEase(Ease::OutBack);
}

// The picture bounces under the finger, and the marker comes over.
Handle<Button> MakeChoice(Object choice, Object picture, Rect box, Object marker) {
  AddBoxTrigger(choice, box.Size(), box.Center());
  const auto button = choice.Add<Button>();
  // A random interval for each picture keeps them from blinking in step.
  button->onPress.Add(AddIdleAndJump(picture, Blinking(Random::Range(3.f, 6.f)), Bounce(0.15f)), &Animator::SetTrigger,
                      "Jump");
  button->onPress.Add(marker, &MoveMarker, marker, choice, box.Center());
  return button;
}

// Its own picture, tinted: a shadow while it hangs, and a rim of light in hand.
void AddSelection(Handle<PaintTool> tool, std::string_view picture) {
  // Its order lies below kThings and above kMarker, so the tinted copy shows round the picture's
  // edge and in front of the sunburst.
  tool->selection = AddSprite(tool->object, picture, kShadow, GarageOrder::kSelection).Get<SpriteRenderer>();
  tool->selection->color = PaintTool::kDeactive;
}

// The tool hangs together as place, selection, rig: the rig is a child of the selection sprite, so
// whatever moves the selection carries the drawing along.
Handle<Brush> AddTool(Object place, const ToolDesign& design, Handle<PaintElements> tinted, Object marker) {
  place.SetLocalScale(kToolScale);
  const auto tool = place.Add<Brush>();
  tool->paintToolName = design.name;
  tool->drawMode = design.mode;
  // The pencil goes without a brush texture, so "brushes/pencil" is not looked up.
  if (design.mode != DrawMode::Pencil) tool->brush = Texture::Find(fmt::format("brushes/{}", design.name));
  tool->_particlesPrefab = Resources::Load(design.particles);
  if (!design.clip.empty()) tool->audioClip = AudioClip::Find(design.clip);
  // Both resting places equal the offset that AddSelection gave the shadow.
  tool->_initialPosNotBrushTool = tool->_onRotationPosNotBrushTool = kShadow;
  const std::string drawing = fmt::format("garage/tool-{}", design.name);
  AddSelection(tool, drawing);

  const Object rig = MakeRig(tool->selection->object, drawing, GarageOrder::kThings);
  // Takes back the shadow's offset, so the drawing is centred on its place.
  rig.SetLocalPosition(-kShadow);
  const Object pattern = rig.Find("pattern");
  // The "tint" part has to be in the drawing of each tool, while "pattern" may be missing and is
  // then listed as null.
  tinted->objetcs.push_back(
      {rig.Part("tint").Get<SpriteRenderer>(), pattern ? pattern.Get<SpriteRenderer>() : nullptr});
  // The place is scaled by 1.1, so the box is divided by it. A width of 1.12 / 1.1 grows back to
  // 1.12, and neighbouring boxes meet without overlapping.
  const auto button = MakeChoice(place, rig, Rect::Around({0, 0}, kToolCell / kToolScale), marker);
  button->onPress.Add(tool, &Brush::UseBrush, true);
  SoundOn(button->onPress, place, "ui/pop");
  return tool;
}

// The settings shared by the sponge's three foams. They stay still until something plays them, and
// a positive rise becomes negative gravity, so the foam drifts upwards.
Handle<ParticleSystem> Foaming(Handle<ParticleSystem> foam, ParticleRange size, ParticleRange lifetime, float rise) {
  foam->playOnEnable = false;
  foam->startSize = size;
  foam->startLifetime = lifetime;
  foam->startSpeed = {0.1f, 0.7f};
  foam->startRotation = {-40, 40};
  foam->gravity = -rise;
  foam->sizeOverLife = {{0, 0.2f}, {0.2f, 1}, {0.75f, 1}, {1, 0.5f}};
  foam->fadeOut = 0.2f;
  return foam;
}

void AddSponge(Object tools, Object marker) {
  // One order above the sponge, so the tub's picture hides the lower part of it.
  AddSprite(tools, "garage/tub", kTub, GarageOrder::kThings + 1);
  const Object place = tools.AddChild("Sponge", kTub + kSpongeOnTub);
  const auto sponge = place.Add<Sponge>();
  sponge->paintToolName = "sponge";
  sponge->audioClip = AudioClip::Find("garage/rub");
  sponge->rubDuration = 1.2f;  // A small finger does not stay on a hull for long.
  AddSelection(sponge, "garage/sponge");
  sponge->tool = place.AddChild("Tool");
  const Object picture = AddSprite(sponge->tool, "garage/sponge", {0, 0}, GarageOrder::kThings);

  // Suds that keep coming at 45 a second, with soap bubbles mixed in. The next two are single
  // bursts: large suds that hang in place, then small bubbles, drawn in front, that rise, sway and
  // last longer.
  sponge->foamSponge =
      Foaming(AddParticles(place, "garage/suds", {0, 0}, GarageOrder::kFoam), {0.3f, 0.7f}, {0.7f, 1.2f}, 0.02f);
  sponge->foamSponge->sprites.push_back(Sprite::Find("particles/soap_bubble"));
  sponge->foamSponge->rateOverTime = 45;
  sponge->foamOne = Foaming(AddBurst(place, "garage/suds", 90, {0, 0}, GarageOrder::kFoam), {0.6f, 1.1f}, {1, 1.6f}, 0);
  sponge->foamTwo = Foaming(AddBurst(place, "particles/soap_bubble", 40, {0, 0}, GarageOrder::kFoam + 1), {0.2f, 0.6f},
                            {1.6f, 3}, 0.08f);
  sponge->foamTwo->sway = 0.12f;
  SoundOn(sponge->_onWipe, place, "water/bubbles");
  SoundOn(sponge->_onWipe, place, "jingle/sparkle");

  const auto button = MakeChoice(place, picture, Rect::Around({0, -0.1f}, {1.3f, 1.3f}), marker);
  button->onPress.Add(sponge, &Sponge::UseSponge, true);
  SoundOn(button->onPress, place, "toy/squeak");
}

// Gives the first of them.
Handle<Brush> AddTools(Object bay, Handle<PaintElements> tinted) {
  constexpr int kColumns = 2, kRows = std::size(kTools) / kColumns;
  const Object tools = bay.AddChild("Tools");
  const Object marker = AddMarker(bay);
  AddSprite(tools, "garage/tool-wall", kToolWall, GarageOrder::kBoard);
  for (int i = 0; i < std::ssize(kTools); ++i) {
    // Centres the grid on the wall. Tool 5 is in column 1 of row 2 (the division drops the
    // remainder), which gives the cell (0.5, -0.5) and the place (-3.36, -0.69).
    const Vec2 cell(i % kColumns - (kColumns - 1) / 2.f, (kRows - 1) / 2.f - i / kColumns);
    AddTool(tools.AddChild(fmt::format("Tool-{}", kTools[i].name), kToolWall + cell * kToolCell), kTools[i], tinted,
            marker);
  }
  AddSponge(tools, marker);
  // The tools were added in the order of kTools, so this finds the top left one. The marker is put
  // there directly, without the pop that a press gives it.
  const auto first = tools.GetInChildren<Brush>();
  marker.SetPosition(first->object.Position2D());
  return first;
}

void AddPots(Object bay, Handle<PaintElements> tinted) {
  const Object pots = bay.AddChild("Pots");
  const Object marker = AddMarker(bay);
  const Rect box = Rect::Around({0, 0.45f}, kPotCell);
  for (int i = 0; i < std::ssize(kPaints); ++i) {
    // Pots spread evenly round the middle: pot 0 is at -4.5 * 1.01 and pot 9 at 4.5 * 1.01.
    const Object place =
        pots.AddChild(fmt::format("Pot-{}", i), {(i - (std::size(kPaints) - 1) / 2.f) * kPotCell.x, kPotY});
    const Object rig = MakeRig(place, "garage/pot", GarageOrder::kThings + 2);
    const auto pot = place.Add<ColorPickElement>();
    pot->paintElements = tinted;
    pot->colorPick = rig.Part("paint").Get<SpriteRenderer>();
    pot->colorPick->color = kPaints[i];
    pot->selection = rig.Part("coaster").Get<SpriteRenderer>();
    // Has to agree with the marker's first place below and with the colour worn at the start.
    pot->selection->color = i == 0 ? kSelectionActive : ColorPickElement::kDeactive;
    AddSound(place, fmt::format("garage/pot-{}", i));
    MakeChoice(place, rig, box, marker)->onPress.Add(pot, &ColorPickElement::OnClick);
  }
  marker.SetPosition(pots.Child(0).Position2D() + box.Center());
}

// It keeps its local place when it moves onto the boat: just before the paint layer, and under the trim.
Handle<Colvane> AddPainter(Object room) {
  // It hangs from the room and not from the bay, so it does not slide away with the tools.
  const Object quad = room.AddChild("Colvane");
  quad.SetLocalPosition(Vec3(0, 0, -0.01f));
  quad.Add<MeshRenderer>();
  const auto colvane = quad.Add<Colvane>();
  colvane->_PaintTexture = Texture::Create(2, 2);
  return colvane;
}

}  // namespace

Handle<PaintDepartment> AddPaintBay(Object room, Object bay) {
  const auto department = room.AddChild("PaintDepartment").Add<PaintDepartment>();
  department->departMentObjects = {bay};
  department->colvane = AddPainter(room);
  department->paintCarMesh = department->colvane->object;

  const auto tinted = bay.Add<PaintElements>();
  department->lastBrush = AddTools(bay, tinted);
  AddPots(bay, tinted);
  // Comes after AddTools, which fills the list of sprites to be tinted.
  tinted->Wear(ColorPickElement::kFirstOnLoad);
  return department;
}

}  // namespace boats
