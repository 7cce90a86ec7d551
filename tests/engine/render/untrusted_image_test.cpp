#include "engine/render/untrusted/untrusted_image.h"

#include <gmock/gmock.h>

#include <cstring>
#include <thread>
#include <tuple>

#include "engine/platform/files.h"
#include "engine/platform/scratch_folder.h"
#include "engine/render/texture.h"
#include "engine/render/untrusted/picture_decoding.h"
#include "support/hostile_pictures.h"

namespace boats {
namespace {

using namespace engine;

std::span<const uint8_t> BytesOf(const std::string& file) {
  return {reinterpret_cast<const uint8_t*>(file.data()), file.size()};
}

std::optional<Bitmap> Decode(const std::string& file) {
  // The flag tells the decoder to give up; left false, it lets the decoder run to its end.
  const std::atomic<bool> goOn = false;
  return DecodeUntrustedImage(BytesOf(file), goOn);
}

std::string PngOfTexture(const Texture& texture) {
  const ScratchFolder folder;
  texture.SavePng(folder.Path() / "picture.png");
  const Bytes bytes = ReadWholeFile(folder.Path() / "picture.png").value();
  return {bytes.begin(), bytes.end()};
}

TEST(UntrustedImages, ReadAsTheArtDecoderReadsThem) {
  const Texture texture = Texture::Create(3, 2);
  texture.SetPixel(2, 0, {10, 20, 30, 40});
  texture.SetPixel(0, 1, {200, 0, 100, 255});
  const std::string png = PngOfTexture(texture);
  const std::optional<Bitmap> decoded = Decode(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels, DecodeImage(BytesOf(png))->pixels);

  // A picture of one row ends on its last pass with no word that it has ended.
  for (const auto& [width, height] : {std::pair{37, 23}, {3, 9}, {8, 1}, {1, 5}}) {
    // PNG interlacing spreads a picture over seven passes, and small sizes leave some of them
    // empty: the second pass starts at the fifth column, so a picture 3 wide has nothing in it.
    const std::string interlaced = InterlacedPng(width, height);
    const std::optional<Bitmap> picture = Decode(interlaced);
    ASSERT_TRUE(picture) << width << "x" << height;
    EXPECT_EQ(picture->pixels, DecodeImage(BytesOf(interlaced))->pixels) << width << "x" << height;
  }

  for (const auto& [progressive, grey] : {std::pair{false, false}, {true, false}, {false, true}}) {
    const std::string jpeg = FlatJpeg(40, progressive, grey);
    const std::optional<Bitmap> picture = Decode(jpeg);
    ASSERT_TRUE(picture) << progressive << grey;
    EXPECT_EQ(picture->width, 40);
    EXPECT_EQ(picture->pixels, DecodeImage(BytesOf(jpeg))->pixels) << progressive << grey;
  }
}

std::array<uint8_t, 4> BytesOfPixel(uint32_t pixel) {
  std::array<uint8_t, 4> bytes;
  // Copies the bytes as they lie in memory, so red comes first and alpha last whichever way the
  // machine orders the bytes of an integer.
  std::memcpy(bytes.data(), &pixel, bytes.size());
  return bytes;
}

TEST(UntrustedImages, ShowJpegColoursWhicheverWayTheyAreKept) {
  constexpr int kSide = 16;
  // What a flat square of a JPEG loses, and more; a colour read in the wrong form is farther off.
  constexpr int kLoss = 4;
  const std::vector<Rgb> colours = {{200, 30, 40}, {40, 160, 70}, {30, 60, 190}, {90, 70, 20}, {235, 225, 190}};
  const std::vector<Rgb> greys = {{20, 20, 20}, {128, 128, 128}, {230, 230, 230}};
  for (const auto& [kept, squares, what] : {
           std::tuple{JpegColours::kGrey, greys, "grey"},
           {JpegColours::kRgb, colours, "colours"},
           {JpegColours::kPlainInks, colours, "inks"},
           {JpegColours::kAdobeInks, colours, "Adobe's inverted inks"},
           {JpegColours::kAdobeYcck, colours, "Adobe's inverted inks as luma and chroma"},
       }) {
    const std::optional<Bitmap> picture = Decode(JpegOfSquares(squares, kSide, kept));
    ASSERT_TRUE(picture) << what;
    ASSERT_EQ(picture->width, kSide * static_cast<int>(squares.size())) << what;
    for (std::size_t square = 0; square < squares.size(); ++square) {
      // Takes the middle of each square, away from the edges where JPEG mixes neighbouring
      // colours: square 2 is read at (40, 8).
      const std::array<uint8_t, 4> pixel =
          BytesOfPixel(picture->At(static_cast<int>(square) * kSide + kSide / 2, kSide / 2));
      for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(pixel[channel], squares[square][channel], kLoss)
            << what << ", square " << square << ", channel " << channel;
      }
      EXPECT_EQ(pixel[3], 255) << what;
    }
  }
}

TEST(UntrustedImages, RefuseWhatIsBrokenTooLargeOrOfAnotherKind) {
  const std::string png = ExplodingPng(30, 0);
  // One pixel over the limit, so only a check of the exact bound refuses it.
  const std::string wide = ExplodingPng(kLargestDecodedSide + 1, 0);
  for (const auto& [bad, what] : {
           std::pair{std::string(), "nothing"},
           {std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13), "a GIF"},
           {png.substr(0, png.size() / 2), "half a PNG"},
           {wide, "a PNG too wide"},
           {FlatJpeg(kLargestDecodedSide + 8, false), "a JPEG too wide"},
           {FlatJpeg(40, true).substr(0, 20), "the start of a JPEG"},
           {JpegOfEndlessScans(16, 200), "a JPEG of 200 scans"},
       }) {
    EXPECT_FALSE(Decode(bad)) << what;
  }
  // The counterparts of two refusals above: with fewer scans the same kind of JPEG is read, and so
  // is the PNG when it is whole.
  EXPECT_TRUE(Decode(JpegOfEndlessScans(16, 20))) << "a JPEG of 20 scans";
  EXPECT_TRUE(Decode(png));
}

TEST(UntrustedImages, StopWhenAbandoned) {
  // Set before decoding starts, so each kind of picture must notice it on its way: a PNG, a plain
  // JPEG and a progressive one.
  const std::atomic<bool> abandon = true;
  for (const std::string& picture : {ExplodingPng(30, 0), FlatJpeg(40, false), FlatJpeg(40, true)}) {
    EXPECT_FALSE(DecodeUntrustedImage(BytesOf(picture), abandon));
  }
}

// Stands for a picture that takes long: it holds the picture thread until its job is abandoned, or for ten seconds.
struct HeldPicture {
  std::atomic<bool> started = false;
  std::atomic<bool> givenUp = false;

  static PictureDecoding::Decoder Decoder(const std::shared_ptr<HeldPicture>& held) {
    // The function holds a share of the record, so the thread can still write to it after the
    // PictureDecoding is gone.
    return [held](std::span<const uint8_t>, const std::atomic<bool>& abandon) -> std::optional<Bitmap> {
      held->started = true;
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!abandon && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      // Stays false if the ten seconds ran out first, which tells a real abandonment from a mere
      // end of waiting.
      held->givenUp = abandon.load();
      return Bitmap(1, 1);
    };
  }
};

// Waits up to a minute, in 6000 steps of 10 milliseconds, and returns as soon as the condition
// holds. The last call catches one that came true during the final sleep.
template <typename Condition>
bool WaitUntil(Condition condition) {
  for (int wait = 0; wait < 6000 && !condition(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return condition();
}

TEST(PictureDecoding, HandsBackPicturesInTurnAndDropsTheAbandonedOnes) {
  const std::string large = ExplodingPng(kLargestDecodedSide, 64 << 20);
  std::vector<uint8_t> bytes(large.begin(), large.end());
  const auto held = std::make_shared<HeldPicture>();
  std::optional<PictureDecoding> holding(std::in_place, bytes, HeldPicture::Decoder(held));
  // From here on the thread is busy, so the three pictures that follow must queue behind this one.
  ASSERT_TRUE(WaitUntil([&] { return held->started.load(); }));

  const auto waitingDecodes = std::make_shared<std::atomic<int>>(0);
  std::optional<PictureDecoding> waiting(
      std::in_place, bytes, [waitingDecodes](std::span<const uint8_t> bytes, const std::atomic<bool>& abandon) {
        ++*waitingDecodes;
        return DecodeUntrustedImage(bytes, abandon);
      });
  // The first 100 bytes alone do not make a picture. It stands in line ahead of the good one and
  // must not stop it.
  PictureDecoding broken(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 100));
  PictureDecoding kept(bytes);
  // The one that waits first, so that the thread cannot start it in between.
  waiting.reset();
  holding.reset();

  ASSERT_TRUE(WaitUntil([&] { return kept.IsDone(); }));
  EXPECT_TRUE(held->givenUp) << "the picture being decoded is given up when abandoned";
  EXPECT_EQ(*waitingDecodes, 0) << "a waiting picture that was abandoned is never decoded";
  // Needs no wait of its own: pictures are taken in turn, so this one was finished before the kept
  // one.
  ASSERT_TRUE(broken.IsDone());
  EXPECT_FALSE(broken.Picture());
  const Texture picture = kept.Picture();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture.Width(), kLargestDecodedSide);
  EXPECT_FALSE(kept.Picture()) << "the pixels go to the first call";
  // The picture's file is still there in full after decoding, and after its pixels were handed
  // out.
  EXPECT_EQ(kept.TakeBytes(), bytes);
}

}  // namespace
}  // namespace boats
