/*
 * Supplies the building blocks of the zones: a culled root, boxed trigger areas and a greeting
 * when the boat comes in. AddGreeting returns its detector, so callers hang further reactions on
 * the same entry.
 */
#include "content/zones/zone_parts.h"

#include "content/ride/world_layout.h"
#include "content/sound/sounds.h"
#include "engine/animation/animator.h"
#include "shell/camera/object_view.h"
#include "shell/camera/road_filler.h"

namespace boats {
namespace {

constexpr float kGreetingPause = 2.5f;  // A boat that bobs at the edge enters again and again.

}  // namespace

Object MakeZone(std::string name, float length) {
  const Object zone = Object::Create(std::move(name), {0, World::kWaterLevel});
  // The length counts from end to end, while culling takes the reach to either side of the origin.
  CullChildren(zone, length / 2);
  return zone;
}

Object MakeClearedZone(std::string name, float length) {
  const Object zone = MakeZone(std::move(name), length);
  zone.Add<RoadClearing>()->width = length;
  return zone;
}

Object AddArea(Object zone, std::string name, Rect box) {
  // The box is in the zone's coordinates and its trigger sits centred on the child: {-5, -1} to
  // {4, 2.5} becomes a child at (-0.5, 0.75) with a 9 by 3.5 trigger.
  const Object area = zone.AddChild(std::move(name), box.Center());
  AddBoxTrigger(area, box.Size());
  return area;
}

Handle<OnBoatDetected> AddGreeting(Object area, std::string_view clip) {
  const auto sound = AddSound(area, clip);
  sound->delay = kGreetingPause;
  const auto detector = area.Add<OnBoatDetected>();
  detector->_onBoatEnter.Add(sound, &Sound::PlaySoundWDelay);
  return detector;
}

void TriggerOnBoat(Handle<Animator> animator, Object area, std::string_view sound, std::string trigger) {
  AddGreeting(area, sound)->_onBoatEnter.Add(animator, &Animator::SetTrigger, std::move(trigger));
}

}  // namespace boats
