#pragma once

#include "common/prelude.h"
#include "engine/render/texture.h"

namespace boats {

// Makes a sticker of any picture: shrunk to fit a square of `size` pixels, on a backing cut round it.
Texture DieCut(std::string_view picture, int size, Color backing);

}  // namespace boats
