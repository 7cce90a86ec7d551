#pragma once

#include "content/ride/world_layout.h"
#include "content/sound/sounds.h"
#include "content/zones/zone_parts.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/rig.h"

// What the props' recipes have in common.
namespace boats {

class ObjectOnShelf;

// From a zone's origin to where things stand in the sand.
inline constexpr Vec2 kOnTheFloor{0, World::kFloorY - World::kWaterLevel - 0.1f};

// Bursts: one that is thrown up and falls, and one that rises through the water.
Handle<ParticleSystem> AddShower(Object parent, std::string_view picture, int count, Vec2 position = {});
Handle<ParticleSystem> AddRisers(Object parent, std::string_view picture, int count, Vec2 position = {});

// Pieces that each stand on the one before, from the foot up, and last a bare tip.
std::vector<Object> AddChain(Object foot, std::string_view picture, int count, float length, int order);
// A place that stands `toys` upright one by one, at about their full size.
void Stock(Handle<ObjectOnShelf> shelf, std::vector<Template> toys, int hiddenOrder, int order);
// Two of them, at the drawing's points "left" and "right", which take turns at one list.
void AddShelfPair(Object parent, std::string_view drawing, const std::vector<Template>& toys, int hiddenOrder,
                  int order);

// Pieces of props that also stand on others.
void AddBalloonBunch(Object parent, Vec2 lowest);
Object AddSurpriseEgg(Object parent, Vec2 position, int order);
void AddPearlShell(Object zone);
void AddOctopusKing(Object zone);

}  // namespace boats
