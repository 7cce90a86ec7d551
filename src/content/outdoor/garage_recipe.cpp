/*
 * Builds one garage from a row of the table. MakeGarage puts a root at the garage water level and
 * hangs a Scenery child under it for the building, props, hero and gulls, then fills in a
 * GarageMenuObject that the carousel keeps. The far land goes straight on the root, outside the
 * SortingGroup that Scenery carries, while the Depth values order things inside that group.
 * Positions for the hero and the perches come from named points in the garage's art, so the art
 * and this code have to agree on names.
 */
#include "content/outdoor/garage_recipe.h"

#include "content/heroes/heroes.h"
#include "content/life/gull_figure.h"
#include "content/outdoor/garage_face.h"
#include "content/outdoor/harbour.h"
#include "content/parts/named_motions.h"
#include "content/parts/playful.h"
#include "content/ride/world_layout.h"
#include "engine/physics/physics.h"
#include "engine/render/rig.h"
#include "shell/behaviours/animator_tools.h"
#include "shell/outdoor/gull_outdoor.h"

namespace boats {
namespace {

// Within a garage, from the back.
enum Depth { kBehind, kBuilding, kProps, kHero, kGulls };

// Added to the gate's own height in the art: a gate drawn at 1 opens to 4.05.
constexpr float kGateLift = 3.05f;
constexpr float kHeroScale = 1.3f;
constexpr int kGullCount = 2;
// AddGulls asks the art for perch1 to perch4, so the art of each garage needs all of these points.
constexpr int kPerchCount = 4;

// The holder carries the place and the playful behaviour, and the picture inside carries the
// scale, so a trick played on the holder leaves the piece's own scale alone.
Object AddPlayfulPiece(Object parent, const Piece& piece, int order) {
  const Object holder = parent.AddChild("Prop", {piece.x, piece.y});
  const Object picture = AddPiece(holder, {piece.picture, 0, 0, piece.scale}, order);
  const Rect bounds = picture.Get<SpriteRenderer>()->sprite.Bounds();
  const Vec2 scale = picture.LocalScale();
  // The centre keeps the sign of the scale, so the box follows a mirrored picture to its other
  // side. The size uses scale.y alone, because a negative x scale would give a negative width.
  // Small pieces are raised to 2 units: a picture 1.5 wide at 0.8 comes to 1.2 and gets 2.
  const Rect box = Rect::Around(bounds.Center() * scale, glm::max(bounds.Size() * scale.y, Vec2(2)));
  MakePlayful(holder, box, SoundOf(piece.picture), {});
  return holder;
}

void AddSurroundings(Object garage, Object scenery, const GarageDesign& design) {
  for (const Piece& piece : design.farLand) {
    // One tint for the whole distance makes separate pictures read as a single far layer.
    AddPiece(garage, piece, Order::kFarLand).Get<SpriteRenderer>()->color = design.haze;
  }
  for (const Piece& piece : design.behind) AddPlayfulPiece(scenery, piece, kBehind);
  for (const Piece& piece : design.props) AddPlayfulPiece(scenery, piece, kProps);
}

// Whoever ends a dance calls up the next dancer.
void AddCrew(Object parent, const Pieces& crew) {
  constexpr float kTurn = 2.4f;
  StateMachine machine;
  machine.State("Waiting");
  // The hops and the sway end by 0.8 s, but "Next" comes at 2.4 - 0.1 = 2.3 s, which leaves a rest
  // of 1.5 s between dancers. The event has to stay inside the clip's length to be reached.
  machine.OneShot("Dance",
                  {.length = kTurn,
                   .tracks = {{"", Property::Y, {{0, 0}, {0.2f, 0.4f}, {0.4f, 0}, {0.6f, 0.4f}, {0.8f, 0}}},
                              {"", Property::Angle, {{0, 0}, {0.2f, 10}, {0.6f, -10}, {0.8f, 0}}}},
                   .events = {{kTurn - 0.1f, "Next"}}},
                  "Idle");
  const auto turns = parent.Add<TurnAnimation>();
  for (const Piece& piece : crew) {
    const Object dancer = parent.AddChild("Dancer", {piece.x, piece.y});
    // Offsets are zero here because the dancer already stands at the piece's place.
    AddPlayfulPiece(dancer, {piece.picture, 0, 0, piece.scale}, kProps);
    const auto animator = dancer.Add<Animator>(machine);
    animator->On("Next", dancer.Add<TriggerSetter>(), &TriggerSetter::PlayAnimationIdle);
    turns->_animator.push_back(animator);
  }
}

// The hero waves once the gate is open, and now and then after that.
Object AddHero(Object scenery, const GarageDesign& design) {
  const Object cast = scenery.AddChild("Cast");
  const Object stand = cast.AddChild("Hero", ArtPoint(design.art, "hero"));
  stand.SetLocalScale(kHeroScale);
  const auto figure = MakeHeroFigure(design.name, stand, kHero).Get<Animator>();
  AddTapArea(stand, {{-1, 0}, {1, 2.6f}}, "ui/pop")->onPress.Add(figure, &Animator::CrossFade, "Joy", 0.1f);

  const auto cue = scenery.Add<Animator>([] {
    StateMachine machine;
    // The loop is far longer than the wave: it fires at 1.5 s, then at 15.5 s, 29.5 s and so on
    // while the cue runs.
    machine.State("Cue", {.length = 14, .loop = true, .events = {{1.5f, "Wave"}}});
    return machine;
  }());
  cue->On("Wave", figure, [figure] {
    // The cue is outside the cast, so it can fire while the figure is switched off.
    if (figure->ActiveAndEnabled()) figure->CrossFade("Hellow", 0.15f);
  });
  cast.Add<RebindPlatformAnimations>()->animations = {cue};
  if (!design.crew.empty()) AddCrew(cast, design.crew);
  return cast;
}

Object MakeGull() {
  const Object object = Object::Create("Gull");
  object.SetTag(kGullTag);
  // Kinematic, so that physics forces don't move the gull.
  object.Add<Rigidbody>()->SetKinematic(true);
  AddBoxTrigger(object, {2.2f, 2.2f}, {0, 0.8f});
  const auto gull = object.Add<GullOutdoor>();
  // The figure hangs on a child, so its scale of 0.85 leaves the trigger on the gull itself at
  // full size.
  gull->gullSpriteTransform = object.AddChild("Facing");
  gull->gullSpriteTransform.SetLocalScale(0.85f);
  gull->gullAnimator = MakeGullFigure(gull->gullSpriteTransform, kGulls).Get<Animator>();
  gull->_maxRespawnDelay = 6;
  gull->_audioSource = object.Add<AudioSource>();
  gull->_squeak = AudioClip::Find("birds/squeak");
  gull->_flight = AudioClip::Find("birds/flight");
  gull->_landing = AudioClip::Find("birds/landing");
  return object;
}

void AddGulls(Handle<GarageMenuObject> garage, Object scenery, const char* art) {
  const Object flock = scenery.AddChild("Gulls");
  flock.SetLocalPosition(Vec3(0, 0, -1));  // A finger finds a gull before the face behind it.
  const auto pooler = flock.Add<GullOutdoorPooler>();
  // Counts from 1 to match the names of the points in the art.
  for (int i = 1; i <= kPerchCount; ++i) {
    pooler->_targets.push_back(flock.AddChild("Perch", ArtPoint(art, fmt::format("perch{}", i))));
  }
  pooler->_parentTransform = flock;
  pooler->_gullPrefab = {"Gull", MakeGull};
  // Fewer gulls than perches, so there are free perches to choose from.
  pooler->_gullCount = kGullCount;
  pooler->garage = garage;
}

}  // namespace

// The order matters: the garage component must exist before AddGulls hands it to the pooler, and
// the building before its gate and front are looked up.
Handle<GarageMenuObject> MakeGarage(const GarageDesign& design) {
  const Object root = Object::Create(ToString(design.name), {0, kGarageWaterLevel});
  const Object scenery = root.AddChild("Scenery");
  const Object building = MakeRig(scenery, design.art, kBuilding);
  AnimateByPartNames(building);
  AddSurroundings(root, scenery, design);
  const auto voice = root.Add<AudioSource>();
  voice->clip = AudioClip::Find(design.voice);
  // AddGarages fetches this from the garage's own object, so it has to sit on the root.
  root.Add<GarageSounds>();

  const auto garage = root.Add<GarageMenuObject>();
  garage->bg = scenery.Add<SortingGroup>();
  garage->gate = building.Part("gate");
  // Taken from the gate as drawn, so it must be read before anything moves the gate.
  garage->openedGatePosY = garage->gate.LocalPosition().y + kGateLift;
  garage->doorOpeningSound = AudioClip::Find("outdoor/gate");
  garage->topColor = design.skyTop;
  garage->bottomColor = design.skyBottom;
  garage->_animatorsToRebind = {AnimateGarageFace(building.Part("front"), voice)};
  garage->hero = AddHero(scenery, design);
  AddGulls(garage, scenery, design.art);
  return garage;
}

}  // namespace boats
