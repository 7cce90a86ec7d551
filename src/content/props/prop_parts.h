#pragma once

#include "content/menus/menu_props.h"
#include "content/ride/world_layout.h"
#include "content/ride/zone_parts.h"
#include "content/sound/sounds.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/rig.h"

// What the props' recipes have in common.
namespace boats {

class ObjectOnShelf;

// From a zone's origin to where things stand in the sand.
inline constexpr Vec2 kOnTheFloor{0, World::kFloorY - World::kWaterLevel - 0.1f};

// A rig that stays bright at night.
Object AddActor(Object parent, std::string_view drawing, int order, Vec2 position = {}, float scale = 1);
// One state that loops `tracks`, and a layer that blinks. What is added next is a further layer, which starts calm.
StateMachine Alive(float length, std::vector<Track> tracks);
// Adds the state that the trigger "Jump" plays: a bounce with happy eyes.
Handle<Animator> AddBouncingAnimator(Object object, StateMachine machine, float hop = 0);
// A finger that lands in the box, given in the space of the animator's object, sets the trigger and plays the sound.
Handle<Button> TriggerOnTouch(Handle<Animator> animator, Rect box, std::string_view sound,
                              std::string trigger = "Jump");
// The boat does the same as it enters the area.
void TriggerOnBoat(Handle<Animator> animator, Object area, std::string_view sound, std::string trigger = "Jump");
void SoundOn(Handle<Animator> animator, std::string event, std::string_view sound);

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
