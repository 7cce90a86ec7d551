#pragma once

namespace engine {

// SIGTERM, SIGINT, SIGHUP (a closed terminal) and SIGXCPU (the limit on processor time) ask for the game's ordinary
// quit, which the frame loop carries out. They come in bunches: a closed terminal sends two hangups within a
// millisecond, a logout a SIGTERM and then a hangup, and the limit on processor time one each second. So one that comes
// while a quit is under way is the same request; only one that comes kStuckAfterSeconds after the first ends the game
// at once, as the system would have, since the quit is stuck. One that was ignored when the game started, as under
// nohup, stays ignored.
namespace QuitSignals {

constexpr int kStuckAfterSeconds = 3;

// From now until the process ends, so that a quit signal is the same request all the way out. Forgets what came before.
void Catch();
bool Caught();
// The signal that asked first, or 0.
int FirstCaught();

}  // namespace QuitSignals

}  // namespace engine
