#pragma once

#include "common/prelude.h"

namespace boats {

class StickerChest;

// The sticker chest, standing at that local place, with the frame that its sticker flies into above and to its left.
Handle<StickerChest> AddPrizeChest(Object parent, Vec2 position);

}  // namespace boats
