/*
 * Cuts a sticker out of a picture in four steps: read it as premultiplied colour, shrink its solid
 * part into a square, grow a backing outwards from that part, and lay the ink over the backing.
 * One alpha threshold, kSolid, decides both what is measured for the fit and what gets a backing.
 * The rim is worked out once and passed to both steps, because the fit has to leave room for what
 * the backing adds.
 */
#include "content/garage/die_cut.h"

namespace boats {
namespace {

constexpr float kRimShare = 0.055f;
// What is fainter, like a shadow on the ground, gets no backing.
constexpr float kSolid = 0.6f;

struct Picture {
  glm::ivec2 size;
  std::vector<Vec4> pixels;  // Premultiplied.

  explicit Picture(glm::ivec2 size) : size(size), pixels(size.x * size.y, Vec4(0)) {}
  Vec4& At(int x, int y) { return pixels[y * size.x + x]; }
  bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < size.x && y < size.y; }
};

Picture Read(Texture texture) {
  Picture picture({texture.Width(), texture.Height()});
  std::ranges::transform(texture.GetPixels(), picture.pixels.begin(), [](Color32 pixel) {
    // Premultiplying keeps the hidden colour of clear pixels out of the averages in Fit. A red of
    // 200 at alpha 128 becomes 200 * 128 / 65025, about 0.39.
    return Vec4(pixel.r, pixel.g, pixel.b, 255) * (pixel.a / 255.f / 255.f);
  });
  return picture;
}

Rect SolidBox(Picture& picture) {
  // Starts inside out, so that the first solid pixel sets all four sides.
  Rect box{Vec2(picture.size), Vec2(0)};
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      if (picture.At(x, y).a >= kSolid) box = box.Union({Vec2(x, y), Vec2(x + 1, y + 1)});
    }
  }
  return box;
}

// The mean of the source over each new pixel, with `margin` pixels left free round its solid part.
Picture Fit(Picture source, int size, float margin) {
  constexpr int kSamples = 3;
  const Rect box = SolidBox(source);
  const float step = std::max(box.Width(), box.Height()) / (size - 2 * margin);
  Picture fitted({size, size});
  for (int y = 0; y < size * kSamples; ++y) {
    for (int x = 0; x < size * kSamples; ++x) {
      const glm::ivec2 at = glm::floor(box.Center() + ((Vec2(x, y) + 0.5f) / float(kSamples) - size / 2.f) * step);
      // Samples off the source add nothing but still count among the nine, so they read as clear.
      if (!source.Holds(at.x, at.y)) continue;
      fitted.At(x / kSamples, y / kSamples) += source.At(at.x, at.y) / float(kSamples * kSamples);
    }
  }
  return fitted;
}

// How much of each pixel lies within `rim` of the picture.
std::vector<float> Backing(Picture& picture, float rim) {
  const int reach = static_cast<int>(rim) + 1;
  const auto isSolid = [&](int x, int y) { return picture.Holds(x, y) && picture.At(x, y).a >= kSolid; };
  std::vector<float> cover(picture.pixels.size());
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      if (!isSolid(x, y)) continue;
      const bool isInner = isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1);
      // A pixel with four solid neighbours covers only itself: what lies outside is nearer to an
      // edge pixel, which does the spreading.
      const int spread = isInner ? 0 : reach;
      for (int dy = -spread; dy <= spread; ++dy) {
        for (int dx = -spread; dx <= spread; ++dx) {
          if (!picture.Holds(x + dx, y + dy)) continue;
          float& covered = cover[(y + dy) * picture.size.x + x + dx];
          // At size 100 the rim is 6: cover is full up to 5 pixels away, half at 5.5 and gone at
          // 6.
          covered = std::max(covered, Clamp01(rim - Length(Vec2(dx, dy))));
        }
      }
    }
  }
  return cover;
}

}  // namespace

Texture DieCut(std::string_view picture, int size, Color backing) {
  const float rim = kRimShare * size + 0.5f;
  Picture fitted = Fit(Read(Texture::Find(picture)), size, rim + 1);
  const std::vector<float> cover = Backing(fitted, rim);
  std::vector<Color32> pixels;
  for (size_t i = 0; i < cover.size(); ++i) {
    const Vec4 ink = fitted.pixels[i];
    // The ink is premultiplied, so it is added whole and the backing fills what is left. The cover
    // then becomes the alpha, which drops faint ink beyond the rim.
    pixels.push_back(Color32::From((Color{ink.r, ink.g, ink.b} + backing * (1 - ink.a)).WithAlpha(cover[i])));
  }
  const Texture sticker = Texture::Create(size, size);
  sticker.SetPixels(pixels);
  sticker.Apply();
  return sticker;
}

}  // namespace boats
