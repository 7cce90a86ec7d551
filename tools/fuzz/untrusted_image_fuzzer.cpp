// Any bytes must decode or be refused, within the memory and the work that the limits allow, and what decodes must
// be a picture that the atlas can hold.

#include <cstdlib>

#include "engine/render/untrusted/untrusted_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::atomic<bool> goOn = false;
  const std::optional<engine::Bitmap> bitmap = engine::DecodeUntrustedImage({data, size}, goOn);
  if (!bitmap) return 0;
  const bool fits = bitmap->width >= 1 && bitmap->height >= 1 && bitmap->width <= engine::kLargestDecodedSide &&
                    bitmap->height <= engine::kLargestDecodedSide;
  if (!fits || bitmap->pixels.size() != static_cast<std::size_t>(bitmap->width) * bitmap->height) std::abort();
  return 0;
}
