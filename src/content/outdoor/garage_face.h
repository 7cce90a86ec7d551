#pragma once

#include "common/prelude.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"

namespace boats {

inline constexpr const char* kGullTag = "Gull";

// Brings a garage's "front" part to life: it blinks, watches the gulls, and answers each touch with `voice` and
// another trick.
Handle<Animator> AnimateGarageFace(Object front, Handle<AudioSource> voice);

}  // namespace boats
