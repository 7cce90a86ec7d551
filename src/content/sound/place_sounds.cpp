/*
 * Binds looping sounds to places, by adding sources and players to scene objects and subscribing
 * them to the boat zone's or the island's events. The two loops driven by a boat zone are made at
 * volume 0, which leaves the loudness to the component that holds the source.
 */
#include "content/sound/place_sounds.h"

#include "content/sound/sounds.h"
#include "ride/islands/island.h"
#include "ride/zones/on_boat_detected.h"
#include "shell/sound/music_player.h"
#include "shell/sound/source_players.h"
#include "shell/sound/zone_sounds.h"

namespace boats {

// The island must already have an OnBoatDetected among its children, since all that is added here
// goes on that zone's object.
void AddIslandTune(Object island, std::string_view clip) {
  const auto zone = island.GetInChildren<OnBoatDetected>();
  const auto tune = zone->object.Add<OnTriggerSoundController>();
  tune->_source = AddLoop(zone->object, clip, 0);
  tune->_duration = 2.5f;
  const auto playlist = zone->object.Add<IslandMusicPlayer>();
  playlist->onBoatVolume = 0.1f;
  zone->_onBoatEnter.Add(playlist, &IslandMusicPlayer::BoatEnter);
  zone->_onBoatExit.Add(playlist, &IslandMusicPlayer::BoatExit);
}

void AddLoopWhileOpen(Object island, std::string_view clip) {
  const auto loop = AddLoop(island.AddChild("Ambience"), clip, 0.7f)->object.Add<SoundLoop>();
  island.Get<Island>()->onOpenComplete.Add(loop, &SoundLoop::PlayLoopSound);
  island.Get<Island>()->onClose.Add(loop, &SoundLoop::StopLoopSound);
}

void AddNearbyLoop(Object area, std::string_view clip) {
  const auto swell = area.Add<AddVolumeOverDistance>();
  swell->source = AddLoop(area, clip, 0);
  swell->maxVolumePosition = area;
  swell->startVolume = 0;
  const auto zone = area.Add<OnBoatDetected>();
  // The flag is bound at subscription: entering calls with true, leaving with false.
  zone->_onBoatEnter.Add(swell, &AddVolumeOverDistance::SetTargetIsNull, true);
  zone->_onBoatExit.Add(swell, &AddVolumeOverDistance::SetTargetIsNull, false);
}

}  // namespace boats
