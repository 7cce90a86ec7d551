#pragma once

#include "common/prelude.h"

namespace engine {
class Animator;
}

namespace boats {

// Gives the animator's object a HeroSound that speaks at its events. All heroes share the clips, each at its own pitch.
void AddHeroVoice(Handle<Animator> animator, float pitch);

}  // namespace boats
