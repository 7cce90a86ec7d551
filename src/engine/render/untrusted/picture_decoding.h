#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/render/untrusted/untrusted_image.h"

namespace engine {

struct PictureJob;

// Decodes a PNG or JPEG from outside the game on the engine's picture thread, with decoders made for hostile input.
// Look at IsDone in later frames; nothing here blocks. Destroying it abandons the work.
//
//   PictureDecoding decoding(std::move(bytes));
//   while (!decoding.IsDone()) co_await NextFrame();
//   const Texture picture = decoding.Picture();
class PictureDecoding {
 public:
  // What turns the bytes into pixels on the picture thread; it is to give up soon after `abandon` turns true.
  using Decoder =
      std::function<std::optional<Bitmap>(std::span<const uint8_t> bytes, const std::atomic<bool>& abandon)>;

  explicit PictureDecoding(std::vector<uint8_t> bytes, Decoder decode = DecodeUntrustedImage);
  PictureDecoding(const PictureDecoding&) = delete;
  PictureDecoding& operator=(const PictureDecoding&) = delete;
  ~PictureDecoding();

  bool IsDone() const;
  // Once done: none when the bytes held no picture that the game takes. The pixels go to the first call.
  Texture Picture();
  // Once done, the bytes that were given, so that they need no copy of their own while they wait.
  std::vector<uint8_t> TakeBytes();

 private:
  std::shared_ptr<PictureJob> _job;
};

}  // namespace engine
