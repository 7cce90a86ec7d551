#pragma once

#include "engine/render/texture.h"

namespace boats::Extensions {

// A copy to read and paint on. The engine keeps every texture's pixels readable, so nothing has to be drawn for it.
inline engine::Texture DeCompress(const engine::Texture& texture) {
  const engine::Texture copy = texture.Copy();
  copy.SetName("Extensions_readableText");
  return copy;
}

}  // namespace boats::Extensions
