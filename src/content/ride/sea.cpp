/*
 * Builds the sea: two water surfaces, the coloured bands that draw them, their splashes and touch
 * areas, and the walls round the world. MakeWater makes the part that needs no ride, and MakeSea
 * adds the area that pushes the boat and the four walls. The back surface is for the eye, while
 * the front one carries bodies, splashes and answers fingers. Heights below the root are local to
 * the water level, but the walls are placed in world coordinates.
 */
#include "content/ride/sea.h"

#include "common/constants_boat.h"
#include "common/layers.h"
#include "content/ride/world_layout.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/water/water_renderer.h"
#include "ride/boat/boat_float.h"
#include "ride/sea/water_splash.h"

namespace boats {
namespace {

using Stops = std::vector<WaterRenderer::Stop>;

constexpr float kOverhang = 60;  // Of the water past either end of the world, for the widest window.
constexpr float kLeft = World::kLeftEnd - kOverhang;
constexpr float kRight = World::kRightEnd + kOverhang;
constexpr float kDepth = 16;
constexpr float kBackWaterRise = 0.38f;
constexpr float kWallThickness = 10;
constexpr float kTouchAreaZ = 500;  // Behind everything else that a finger can touch.

WaterRenderer::Stop Shade(float depth, uint32_t morning, uint32_t day, uint32_t night, float alpha = 1) {
  return {depth, Color::Hex(morning, alpha), Color::Hex(day, alpha), Color::Hex(night, alpha)};
}

// Equal colours at both stops make a flat strip, 1.7 deep, which shows behind the front surface.
const Stops kBackWaterShades = {Shade(0, 0xA6E3E0, 0x72DDE6, 0x4F86D6), Shade(1.7f, 0xA6E3E0, 0x72DDE6, 0x4F86D6)};
const Stops kSeaShades = {Shade(0, 0x5CCFD9, 0x35CBDD, 0x2F7CC4), Shade(1.6f, 0x47B4D7, 0x28B5DA, 0x2865B2),
                          Shade(2.8f, 0x389FD6, 0x1FA5D8, 0x2355A6), Shade(6.4f, 0x3A72C2, 0x1F78C8, 0x1F3480),
                          Shade(kDepth, 0x345EB4, 0x1F62B8, 0x1B2A6E)};
// A veil over whatever is under water, fading from 0.3 at the surface to nothing at a depth of 9.
const Stops kFrontWaterShades = {
    Shade(0, 0x5CCFD9, 0x35CBDD, 0x2F7CC4, 0.3f), Shade(1.6f, 0x5CCFD9, 0x35CBDD, 0x2F7CC4, 0.17f),
    Shade(7, 0x5CCFD9, 0x35CBDD, 0x2F7CC4, 0.1f), Shade(9, 0x5CCFD9, 0x35CBDD, 0x2F7CC4, 0)};
// Depth counts downwards, so a negative stop lies above the surface: the line is 0.09 thick and
// centred on it.
const Stops kFoamShades = {Shade(-0.045f, 0xFFF6E3, 0xF2FFFD, 0xC9DEFF), Shade(0.045f, 0xFFF6E3, 0xF2FFFD, 0xC9DEFF)};

// Bands that share one Water follow the same waves, so they stay together at the surface.
void AddBand(Handle<Water> water, std::string name, const Stops& stops, int order) {
  const auto band = water->object.AddChild(std::move(name)).Add<WaterRenderer>();
  band->water = water;
  band->stops = stops;
  band->sortingOrder = order;
}

// The whole length of the sea between two local heights.
Handle<BoxCollider> AddStretch(Object object, float bottom, float top) {
  // The box is placed by its middle: from -16 to 0 it is 16 high with its centre at -8.
  return AddBox(object, {kRight - kLeft, top - bottom}, {(kLeft + kRight) / 2, (bottom + top) / 2});
}

// Its object is also a trigger, by whose name hooks and penguins know that they are in the water.
Handle<Water> AddSurface(Object root, std::string name, float rise) {
  const Object surface = root.AddChild(std::move(name), {0, rise});
  AddStretch(surface, -kDepth, 0)->isTrigger = true;
  const auto water = surface.Add<Water>();
  water->left = kLeft;
  water->right = kRight;
  return water;
}

Object AddTouchArea(Object root, std::string name, float top) {
  const Object area = root.AddChild(std::move(name));
  area.SetLocalPosition(Vec3(0, 0, kTouchAreaZ));
  area.SetLayer(Layers::kTouchable);
  // Collides with nothing, so it can be touched but does not hold up the bodies inside it.
  AddStretch(area, -kDepth, top)->collidesWith = 0;
  return area;
}

Handle<ParticleSystem> AddDrops(Object root, int count, float spread) {
  const auto drops = AddBurst(root, "water/drop", count, {}, Order::kBehindBoat);
  drops->shape = EmitterShape::Box;
  drops->shapeSize = {0.5f, 0.1f};
  drops->spread = spread;
  drops->gravity = 1;
  drops->startLifetime = {0.6f, 0.9f};
  drops->startSize = {0.14f, 0.36f};
  drops->sizeOverLife = {{0, 0.7f}, {0.25f, 1}, {1, 0.5f}};
  return drops;
}

// Puffs that well up on the surface, played with the drops above them.
void AddFoam(Handle<ParticleSystem> drops, int count, float width, float size, float drop) {
  const auto foam = AddBurst(drops->object, "water/foam", count, {0, -drop}, Order::kFrontWater + 2);
  foam->shape = EmitterShape::Box;
  foam->shapeSize = {width, 0.1f};
  foam->spread = 170;
  foam->startSpeed = {0.3f, 1.2f};
  foam->drag = 3;
  foam->gravity = 0.1f;
  foam->startLifetime = {0.5f, 0.8f};
  foam->startSize = {0.65f * size, size};
  foam->sizeOverLife = {{0, 0.3f}, {0.25f, 1}, {1, 0.7f}};
  foam->fadeOut = 0.5f;
}

// The sheet of water that leaps up behind whatever fell in.
Handle<ParticleSystem> AddCrown(Handle<ParticleSystem> drops, float drop) {
  // A single particle without speed, standing on its foot, so it grows in place like a sheet and
  // does not fly off. Its size is left to the caller: fixed at 2.8 for taps, while the crown of a
  // splash is handed to the Water.
  const auto crown = AddBurst(drops->object, "water/crown", 1, {0, -drop}, Order::kBehindBoat);
  crown->startSpeed = 0;
  crown->startLifetime = 0.6f;
  crown->sizeOverLife = {{0, 0.35f}, {0.35f, 0.92f}, {1, 1}};
  crown->standsOnAnchor = true;
  crown->forceY = -2;
  crown->fadeOut = 0.45f;
  return crown;
}

void AddSplashes(Object root, Handle<Water> water) {
  water->splashClips = AudioClip::FindAll({"water/splash_small", "water/splash", "water/splash_big"});
  // The count is 0 here because the strength of a splash varies: onSplash passes the speed to
  // WaterSplash, which has the factors for it. A tap has no speed and gets a fixed 12 drops.
  water->splashParticles = AddDrops(root, 0, 75);
  AddFoam(water->splashParticles, 5, 2.4f, 1.5f, 0.05f);
  water->splashCrown = AddCrown(water->splashParticles, 0.15f);
  const auto splash = water->splashParticles->object.Add<WaterSplash>();
  splash->burstFactor = 5;
  splash->durationFactor = 0.04f;
  water->onSplash.Add(splash, &WaterSplash::SetSpeed);

  water->tapParticles = AddDrops(root, 12, 70);
  AddFoam(water->tapParticles, 3, 0.8f, 1.1f, 0.45f);
  AddCrown(water->tapParticles, 0.5f)->startSize = 2.8f;
}

Object AddWall(Object root, std::string name, Rect box) {
  const Object wall = root.AddChild(std::move(name));
  // World coordinates, as in the box. A local position would shift the wall by the water level.
  wall.SetPosition(box.Center());
  // Without friction the boat slides along a wall and does not stick to it.
  AddBox(wall, box.Size())->friction = 0;
  return wall;
}

}  // namespace

Sea MakeWater(float level) {
  Sea sea{.root = Object::Create("Sea", {0, level})};
  sea.backWater = AddSurface(sea.root, ConstantsBoat::backWater, kBackWaterRise);
  // The two surfaces overlap over the whole sea, so a floating body would otherwise be lifted
  // twice.
  sea.backWater->carriesBodies = false;
  sea.backWater->swellShift = 1.3f;
  AddBand(sea.backWater, "Swell", kBackWaterShades, Order::kBackWater);

  sea.water = AddSurface(sea.root, ConstantsBoat::frontWater, 0);
  AddBand(sea.water, "Depths", kSeaShades, Order::kSea);
  AddBand(sea.water, "Veil", kFrontWaterShades, Order::kFrontWater);
  AddBand(sea.water, "FoamLine", kFoamShades, Order::kFrontWater + 1);
  AddSplashes(sea.root, sea.water);
  // Reaches up to the back water's surface, so a tap on the strip that shows above the front water
  // counts too.
  AddTouchArea(sea.root, "WaterTaps", kBackWaterRise).Add<OnWaterClick>()->water = sea.water;
  return sea;
}

Sea MakeSea() {
  Sea sea = MakeWater(World::kWaterLevel);

  // The sky pushes too: a small child holds a finger ahead of the boat, wherever that is.
  const auto push = AddTouchArea(sea.root, "WaterPush", 2 * World::kCeilingY).Add<BoatFloat>();
  push->water = sea.water;
  push->forceFactor = 30;  // Against the hull's drag, a cruise just under 10.
  push->maxVelocity = 17;
  push->accDuration = 0.5f;

  const Rect inside{{World::kLeftEnd, World::kBedrockY}, {World::kRightEnd, World::kCeilingY}};
  // Ceiling and bedrock span the full outer width and the ends the full outer height, so the walls
  // overlap at the corners and leave no gap.
  const Rect outside = inside.Grown(kWallThickness);
  sea.ceiling = AddWall(sea.root, "Ceiling", {{outside.min.x, inside.max.y}, outside.max});
  AddWall(sea.root, "Bedrock", {outside.min, {outside.max.x, inside.min.y}});
  AddWall(sea.root, "LeftEnd", {outside.min, {inside.min.x, outside.max.y}});
  AddWall(sea.root, "RightEnd", {{inside.max.x, outside.min.y}, outside.max});
  return sea;
}

}  // namespace boats
