#pragma once

#include <string>
#include <vector>

#include "minigames/speech_bubble.h"

namespace boats {

// A thought cloud, 2.8 x 2.7, whose trail ends at `tip`, at its lower left; `mirrored` puts the cloud to the left of
// the tip. Each wish is a picture, which is fitted into it. `parent` must be inside an island.
Handle<SpeechBubble> AddWishBubble(Object parent, Vec2 tip, const std::vector<std::string>& wishes, int order,
                                   bool mirrored = false);

}  // namespace boats
