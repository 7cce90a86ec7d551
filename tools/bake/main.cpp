// bake_art DRAWING.svg OUTPUT.art CACHE: renders a drawing and each of its parts into the file that the game loads.
// The folder CACHE keeps the results by content, so that a second build folder need not render them again.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "bake/drawing.h"
#include "bake/solid_blocks.h"

namespace {

namespace art = engine::art;
namespace fs = std::filesystem;
using engine::Bitmap;

// Clear pixels kept around the paint, so that the edges of a turned or shrunken picture stay smooth.
constexpr int kMargin = 3;
constexpr int kBandWidth = 48;
constexpr int kMostBands = 24;
// Buildings and land, but no boat or figure, whose eyes and ropes are crisper from the full picture.
constexpr size_t kLargeLayerPixels = 200'000;

void Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(command[0] + " failed");
  }
}

std::string Contents(const fs::path& file) {
  std::ostringstream contents;
  contents << std::ifstream(file, std::ios::binary).rdbuf();
  return contents.str();
}

// The layer's whole canvas, premultiplied. Temporary files get names that begin with `scratch`.
Bitmap Render(const bake::Drawing& drawing, size_t layer, const std::string& scratch) {
  const std::string svg = scratch + ".svg";
  const std::string png = scratch + ".png";
  if (!drawing.Isolate(layer).save_file(svg.c_str())) throw std::runtime_error("cannot write " + svg);
  Run({"rsvg-convert", "-w", std::to_string(drawing.Description().width), "-h",
       std::to_string(drawing.Description().height), "-o", png, svg});
  const std::string bytes = Contents(png);
  fs::remove(svg);
  fs::remove(png);
  Bitmap canvas = engine::DecodeImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}).value();
  std::ranges::transform(canvas.pixels, canvas.pixels.begin(), engine::Premultiply);
  return canvas;
}

art::Cutout PaintedBlock(const Bitmap& canvas) {
  int left = canvas.width, right = 0, bottom = canvas.height, top = 0;
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      if (canvas.AlphaAt(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      bottom = std::min(bottom, y);
      top = y + 1;
    }
  }
  if (right == 0) return {};
  // No margin beyond the canvas: pictures that fill it must meet their neighbours without a seam.
  art::Cutout block{.x = std::max(left - kMargin, 0), .y = std::max(bottom - kMargin, 0)};
  block.width = std::min(right + kMargin, canvas.width) - block.x;
  block.height = std::min(top + kMargin, canvas.height) - block.y;
  return block;
}

void Store(const Bitmap& pixels, art::Cutout& cutout, std::vector<uint32_t>& words) {
  cutout.firstWord = static_cast<uint32_t>(words.size());
  art::AppendPixels(pixels, words);
  cutout.wordCount = static_cast<uint32_t>(words.size()) - cutout.firstWord;
}

void CutOut(const Bitmap& canvas, art::Layer& layer, std::vector<uint32_t>& words) {
  art::Cutout& cutout = layer.cutout = PaintedBlock(canvas);
  if (cutout.width == 0) return;
  const Bitmap pixels = engine::Crop(canvas, cutout.x, cutout.y, cutout.width, cutout.height);
  const int bands = cutout.width / kBandWidth;
  layer.silhouette = engine::Silhouette(pixels, bands < 4 ? 1 : std::min(bands, kMostBands), 1, kMargin);
  layer.solid = bake::SolidBlocks(pixels);
  Store(pixels, cutout, words);
  if (pixels.pixels.size() < kLargeLayerPixels) return;
  layer.half = {.width = (pixels.width + 1) / 2, .height = (pixels.height + 1) / 2};
  Store(engine::Halve(engine::Crop(pixels, 0, 0, 2 * layer.half.width, 2 * layer.half.height)), layer.half, words);
}

void Bake(const fs::path& source, const fs::path& output) {
  const bake::Drawing drawing(source);
  art::Picture picture = drawing.Description();
  std::vector<art::Layer>& layers = picture.layers;
  std::vector<uint32_t> words;
  for (size_t i = 0; i < layers.size(); ++i) {
    const bool isOnlyPart = i == 1 && layers.size() == 2 && !layers[i].hidden;
    if (isOnlyPart) {
      layers[i].cutout = layers[0].cutout;
      layers[i].half = layers[0].half;
      layers[i].silhouette = layers[0].silhouette;
      layers[i].solid = layers[0].solid;
    } else {
      CutOut(Render(drawing, i, output.string()), layers[i], words);
    }
  }
  if (!art::Write(output, picture, words)) throw std::runtime_error("cannot write " + output.string());
}

// The cache only saves time, so failing to read or write it is no error.
void BakeThroughCache(const fs::path& source, const fs::path& output, const fs::path& cache) {
  const fs::path cached = cache / std::to_string(std::hash<std::string>()(Contents(source)));
  fs::create_directories(fs::absolute(output).parent_path());
  std::error_code ignored;
  if (fs::copy_file(cached, output, fs::copy_options::overwrite_existing, ignored) && art::Read(output)) return;
  Bake(source, output);
  const fs::path partial = cached.string() + "." + std::to_string(getpid());
  fs::create_directories(cache, ignored);
  if (fs::copy_file(output, partial, ignored)) fs::rename(partial, cached, ignored);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: bake_art DRAWING.svg OUTPUT.art CACHE\n";
    return 2;
  }
  try {
    BakeThroughCache(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}
