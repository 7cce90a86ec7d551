#include "content/minigames/island_game.h"

#include "content/islands/make_island.h"
#include "content/sound/sounds.h"
#include "ride/boat/boat_float.h"
#include "ride/islands/island.h"
#include "shell/sound/music_player.h"

namespace boats {
namespace {

void AllowWaterPush(bool allowed) { BoatFloat::instance->SetEnabled(allowed); }

}  // namespace

void AddIslandTune(Object island, std::string_view clip) {
  const Object tune = island.AddChild("Tune");
  AddLoop(tune, clip);
  ShowWhileOpen(island, tune);
  const auto music = island.Add<IslandMusicPlayer>();
  music->onBoatVolume = 0;
  music->transitionDuration = 0.5f;
  island.Get<Island>()->onOpen.Add(music, &IslandMusicPlayer::BoatEnter);
  island.Get<Island>()->onClose.Add(music, &IslandMusicPlayer::BoatExit);
}

void KeepBoatStillWhileOpen(Object island) {
  island.Get<Island>()->onOpen.Add(island, &AllowWaterPush, false);
  island.Get<Island>()->onClose.Add(island, &AllowWaterPush, true);
}

}  // namespace boats
