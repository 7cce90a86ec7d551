/*
 * Builds the common skeleton of a zone: a root at the water's level, trigger areas inside it that
 * greet the boat, and pictures that answer a finger. A recipe makes the zone first, hangs areas
 * below it and then gives an area its greeting, whose sound is started by the boat detector's
 * enter event. Two helpers add blinking or shut eyes to animations of rigs with parts named
 * eyes-open and eyes-closed.
 */
#include "content/ride/zone_parts.h"

#include "content/menus/menu_props.h"
#include "content/ride/world_layout.h"
#include "content/sound/sounds.h"
#include "engine/tween/tweens.h"
#include "shell/camera/object_view.h"
#include "shell/camera/road_filler.h"

namespace boats {
namespace {

constexpr float kGreetingPause = 2.5f;  // A boat that bobs at the edge enters again and again.

void Spring(Object picture) {
  // Ends a spring that is still under way, so that quick taps do not pile one stretch on another.
  Tweens::Complete(picture);
  Tweens::PunchScale(picture, {0.1f, -0.12f, 0}, 0.5f, 7);
}

}  // namespace

Object MakeZone(std::string name, float length) {
  const Object zone = Object::Create(std::move(name), {0, World::kWaterLevel});
  CullChildren(zone, length / 2);
  return zone;
}

Object MakeClearedZone(std::string name, float length) {
  const Object zone = MakeZone(std::move(name), length);
  zone.Add<RoadClearing>()->width = length;
  return zone;
}

// The box is measured from the zone's root, so its y of 0 is the water's surface.
Object AddArea(Object zone, std::string name, Rect box) {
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

void AnswerTouch(Object picture, Rect box, std::string_view clip) {
  AddTapArea(picture, box, clip)->onPress.Add(picture, &Spring, picture);
}

void AddBlinking(StateMachine& machine) {
  // The blink gets a layer to itself and so runs beside the states added before it; the eyes are
  // shut for 0.13 of every 3.7 seconds.
  machine.NextLayer();
  machine.State("Blink", {.length = 3.7f,
                          .loop = true,
                          .tracks = {{"eyes-open", Property::Active, OffBetween(3.3f, 3.43f)},
                                     {"eyes-closed", Property::Active, OnBetween(3.3f, 3.43f)}}});
  machine.NextLayer();
}

Clip WithEyesShut(Clip clip) {
  clip.tracks.push_back({"eyes-open", Property::Active, Curve::Constant(0)});
  clip.tracks.push_back({"eyes-closed", Property::Active, Curve::Constant(1)});
  return clip;
}

}  // namespace boats
