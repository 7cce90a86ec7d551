#pragma once

#include "engine/app/app.h"

namespace boats {

// Readies the game for the current Settings, and hands its scenes to the engine's configuration.
engine::AppConfig WithGame(engine::AppConfig config);

}  // namespace boats
