#pragma once

#include "common/prelude.h"

namespace boats {

class StickerDepartment;

// The board of sticker cards, on `bay`.
Handle<StickerDepartment> AddStickerBay(Object room, Object bay);
// The stickers that chests give, in order, as pictures that cannot be dragged.
std::vector<Template> PrizeStickers();

}  // namespace boats
