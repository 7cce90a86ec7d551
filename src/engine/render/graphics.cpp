#include "engine/render/graphics.h"

#include <memory>

#include "engine/core/time.h"
#include "engine/core/work_time.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/gpu/atlas.h"
#include "engine/render/gpu/occlusion.h"
#include "engine/render/gpu/surface.h"

namespace engine {
namespace {

// How far beyond the view, in views, a renderer counts as coming.
constexpr float kNearViews = 0.5f;
// What a frame with time to spare may give to loading the pictures that are coming. A picture that is begun is
// finished.
constexpr Milliseconds kForesightBudget{0.3};
// Renderers that wait longer than this have most likely come and gone.
constexpr std::size_t kLongestWait = 512;

struct Device {
  explicit Device(const SurfaceOptions& options) : offscreen(options.offscreen), surface(options) {}

  bool offscreen;
  Surface surface;
  Gpu gpu;
  Atlas atlas{gpu};
  DrawList list;
  DrawList scratch;  // For what the foreseeing batch would draw.
};

// One picture's worth of the world. Without a camera it holds only the overlays.
struct Shot {
  Shot(const Camera* camera, int width, int height) : size(width, height) {
    if (!camera) return;
    view = camera->View(static_cast<float>(width) / static_cast<float>(height));
    layers = camera->cullingMask;
    background = camera->backgroundColor;
  }
  static Shot OfScreen() { return {Camera::Main().Get(), Screen::Width(), Screen::Height()}; }

  glm::ivec2 size;
  Rect view{{0, 0}, {1, 1}};
  std::uint32_t layers = 0;
  Color background = Camera::kSkyBlue;
};

std::unique_ptr<Device> device;
std::vector<Handle<Renderer>> visible;
std::vector<Handle<Renderer>> coming;  // Oldest first.
FrameStats stats;

Device& CurrentDevice() {
  if (!device) device = std::make_unique<Device>(SurfaceOptions{.size = Screen::Size(), .offscreen = true});
  return *device;
}

void BuildList(const Shot& shot, std::span<const Handle<Renderer>> renderers) {
  DrawList& list = device->list;
  list.size = shot.size;
  list.background = {shot.background.r, shot.background.g, shot.background.b, 1};
  list.Clear();
  device->atlas.BeginFrame();

  Batch batch(device->atlas, list);
  const Affine worldToPixels = Affine::Between(shot.view, {{0, 0}, Vec2(shot.size)});
  for (const DrawStep& step : InDrawingOrder(renderers)) {
    Renderer& renderer = *step.renderer;
    batch.projection = renderer.overlay ? Affine() : worldToPixels;
    batch.transform = renderer.overlay ? Affine() : Affine::From(renderer.object.WorldMatrix());
    batch.shading = step.shading;
    if (step.shading.factor.a > 0) Guarded([&] { renderer.Draw(batch); });
  }
}

// The pictures of renderers that are about to come into view are loaded in a frame that skipped the physics step and
// loaded none of its own, so that the frame that first shows them need not. Such frames come only while the game runs
// faster than its physics.
void Foresee(const Shot& shot) {
  if (Time::PhysicsStepsThisFrame() > 0 || device->atlas.UploadCount() > 0) return;
  device->scratch.size = shot.size;
  Batch batch = Batch::Foreseeing(device->atlas, device->scratch, WorkTime() + kForesightBudget);
  batch.projection = Affine::Between(shot.view, {{0, 0}, Vec2(shot.size)});
  auto next = coming.begin();
  for (; next != coming.end(); ++next) {
    Renderer* renderer = next->Get();
    if (!renderer || renderer->IsVisible() || !renderer->ActiveAndEnabled()) continue;  // Overlays never come.
    device->scratch.Clear();
    batch.transform = Affine::From(renderer->object.WorldMatrix());
    Guarded([&] { renderer->Draw(batch); });
    if (batch.RanOutOfTime()) break;  // It is looked at again in the next such frame.
  }
  coming.erase(coming.begin(), next);
}

// Builds the draw list, hands it to `submit` and keeps the figures. A frame of the game's loop also looks ahead.
template <class Submit>
void Render(const Shot& shot, std::span<const Handle<Renderer>> renderers, bool inLoop, Submit submit) {
  Gpu& gpu = CurrentDevice().gpu;
  const Milliseconds start = WorkTime();
  const Milliseconds driverAtStart = gpu.DriverTime();
  BuildList(shot, renderers);
  if (device->atlas.Repack()) BuildList(shot, renderers);
  if (inLoop) Foresee(shot);
  TrimHidden(device->list);
  const Milliseconds building = WorkTime() - start - (gpu.DriverTime() - driverAtStart);
  submit(gpu, device->list);
  stats = {.drawCalls = static_cast<int>(device->list.runs.size()),
           .triangles = static_cast<int>(device->list.indices.size() / 3),
           .atlasPages = device->atlas.PageCount(),
           .uploads = device->atlas.UploadCount(),
           .buildMs = building.count()};
}

Bitmap RenderToBitmap(const Shot& shot, std::span<const Handle<Renderer>> renderers) {
  Bitmap picture;
  Render(shot, renderers, false, [&](Gpu& gpu, const DrawList& list) { picture = gpu.DrawToBitmap(list); });
  return picture;
}

}  // namespace

Surface& Graphics::OpenWindow(const SurfaceOptions& options) {
  device.reset();
  device = std::make_unique<Device>(options);
  return device->surface;
}

void Graphics::Shutdown() {
  device.reset();
  visible.clear();
  coming.clear();
  stats = {};
  Night::amount = 0;
}

void Graphics::UpdateVisibility() {
  const Shot shot = Shot::OfScreen();
  const Vec2 margin = shot.view.Size() * kNearViews;
  visible =
      Renderer::UpdateVisibility(shot.view, {shot.view.min - margin, shot.view.max + margin}, shot.layers, coming);
  if (coming.size() > kLongestWait) coming.erase(coming.begin(), coming.end() - kLongestWait);
}

void Graphics::DrawFrame() {
  Render(Shot::OfScreen(), visible, true, [](Gpu& gpu, const DrawList& list) {
    gpu.DrawToWindow(list);
    device->offscreen ? gpu.Finish() : device->surface.Present();
  });
}

void Graphics::RehearseFrame() {
  Render(Shot::OfScreen(), visible, true, [](Gpu&, const DrawList&) {});
}

void Graphics::AwaitPainting() {
  if (device) device->gpu.Finish();
}

Texture Graphics::Screenshot() {
  const Shot shot = Shot::OfScreen();
  return Texture(RenderToBitmap(shot, Renderer::FindInView(shot.view, shot.layers)));
}

Texture Graphics::Photograph(const Camera& camera, int width, int height) {
  const Shot shot(&camera, width, height);
  std::vector<Handle<Renderer>> renderers = Renderer::FindInView(shot.view, shot.layers);
  std::erase_if(renderers, [](const Handle<Renderer>& renderer) { return renderer->overlay; });
  return Texture(RenderToBitmap(shot, renderers));
}

const FrameStats& Graphics::Stats() { return stats; }
float Graphics::Overdraw() { return device ? device->list.Overdraw() : 0; }

}  // namespace engine
