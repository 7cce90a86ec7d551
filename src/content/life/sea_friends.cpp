/*
 * Builds three meetings on the water that share one pattern: a zone, a trigger area inside it, and
 * a bobbing figure from AddFriend that bounces and sounds when the boat enters the area. Each
 * recipe then hangs its own extra on that same area: eyes that begin to follow, a hero who snacks,
 * or a present that is let go. The area therefore has to exist before the friend does.
 */
#include "content/life/sea_friends.h"

#include "content/parts/clips.h"
#include "content/parts/pictures.h"
#include "content/parts/playful.h"
#include "content/ride/world_layout.h"
#include "content/toys/toys.h"
#include "content/zones/zone_parts.h"
#include "engine/render/rig.h"
#include "ride/hero/hero_triggers.h"
#include "ride/hero/stalking_eyes.h"
#include "shell/behaviours/delays.h"
#include "shell/camera/road_filler.h"

namespace boats {
namespace {

using enum Property;

constexpr float kBobSeconds = 3;
constexpr Rect kGreetingArea{{-5, -3}, {5, 6}};
constexpr Rect kSnackArea{{-1, -1}, {1, 2}};
// The present falls back towards the boat, so it must start while that is still far.
constexpr Rect kDeliveryArea{{-14, -6}, {0, 12}};
constexpr Vec2 kBasket{0, 4.6f};
constexpr const char* kPresents[] = {"teddy", "rocket", "drum", "cupcake", "lollipop"};

// It bobs and blinks, and bounces for a finger and for the boat that enters `area`.
Object AddFriend(Object zone, Object area, std::string_view picture, std::string_view sound, std::vector<Track> tracks,
                 Vec2 position = {}) {
  // The place holds the position and the rig inside it does the moving, so the bobbing tracks can
  // swing around zero wherever the friend stands.
  const Object place = zone.AddChild("Friend", position);
  const Object rig = AddActor(place, picture, Order::kZones);
  // The common motion is added to the caller's own tracks. The tilt runs a quarter of a loop
  // ahead, 0.75 s of 3 s, so the figure leans most as it passes mid-height and stands straight at
  // the top and bottom.
  tracks.insert(tracks.end(),
                {{"", Y, Sine(0.09f, kBobSeconds)}, {"", Angle, Sine(3, kBobSeconds, 0, 1, 0.25f)}, Blink(1.9f)});
  MakePlayful(rig, Sprite::Find(picture).Bounds(), sound, Loop(kBobSeconds, std::move(tracks)), 0.4f);
  TriggerOnBoat(rig.Get<Animator>(), area, sound);
  return rig;
}

Object MakeOctopus() {
  const Object zone = MakeZone("Octopus", kGreetingArea.Width());
  const Object area = AddArea(zone, "Area", kGreetingArea);
  // The limbs beat two or three times within the loop of the bobbing; whole numbers let the end of
  // the loop meet its start.
  const Object octopus = AddFriend(zone, area, "toys/friends/octopus", "hero/giggle",
                                   {{"arm-left", Angle, Sine(14, kBobSeconds, -6, 3)},
                                    {"arm-right", Angle, Sine(14, kBobSeconds, 6, 3, 0.3f)},
                                    {"legs", ScaleX, Sine(0.1f, kBobSeconds, 1, 2)}});
  const Object pupils = octopus.Part("pupils");
  const auto eyes = zone.Add<StalkingEyes>();
  // The pupils move within their parent, as far as the sprite's own travel allows.
  eyes->eyes = {{pupils.Parent(), pupils, pupils.Get<SpriteRenderer>()->sprite.Travel()}};
  // After a visit to the garage there is no launch to wake the eyes.
  area.Get<OnBoatDetected>()->_onBoatEnter.Add(eyes, &StalkingEyes::EnableStalkFromAnimator);
  return zone;
}

Object MakeBerryRing() {
  const Object zone = MakeZone("BerryRing", kSnackArea.Width());
  const Object area = AddArea(zone, "Area", kSnackArea);
  AddFriend(zone, area, "toys/friends/berry-ring", "water/plop",
            {{"parasol", Angle, Sine(4, kBobSeconds, 0, 1, 0.5f)}});
  area.Add<PlayHeroAnimation>()->objectCount = 7;
  return zone;
}

Object MakeGiftBalloon() {
  const Object zone = MakeZone("GiftBalloon", kDeliveryArea.Width());
  // Where the present lands, so that it floats before no island.
  zone.Add<RoadClearing>()->Span({kDeliveryArea.min.x, kDeliveryArea.max.x});
  const Object area = AddArea(zone, "Area", kDeliveryArea);
  const Object balloon = AddFriend(zone, area, "toys/friends/balloon", "jingle/chime",
                                   {{"basket", Angle, Sine(5, kBobSeconds, 0, 1, 0.5f)}}, kBasket);
  const auto present = balloon.Add<EnableObjectsWithtime>();
  // The present is picked and built together with the zone, so entering the area merely has to
  // enable it.
  present->_objectPrefab = FallingToyTemplate(GetRandomElement(kPresents)).build();
  // It is put to sleep before it joins the zone, so that it does not fall ahead of the boat's
  // arrival.
  present->_objectPrefab.SetActive(false);
  // Its parent is the zone and not the balloon, whose bobbing and bouncing would otherwise carry
  // the falling toy along.
  present->_objectPrefab.SetParentKeepingLocal(zone);
  area.Get<OnBoatDetected>()->_onBoatEnter.Add(present, &EnableObjectsWithtime::EnableObject);
  return zone;
}

}  // namespace

std::vector<Template> SeaFriends() {
  return {{"Octopus", MakeOctopus}, {"BerryRing", MakeBerryRing}, {"GiftBalloon", MakeGiftBalloon}};
}

}  // namespace boats
