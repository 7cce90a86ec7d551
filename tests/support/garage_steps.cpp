/*
 * Plays a visit to the garage, mostly by touches, and times the strokes of its paint tools. Places
 * on the boat pass through the boat's own transform as each touch is made, so they hold wherever
 * the boat stands. The timing lends the paint department a canvas, runs the tools over it one by
 * one, and then gives the boat's paint back.
 */
#include "support/garage_steps.h"

#include "engine/core/work_time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/graphics.h"
#include "garage/brush.h"
#include "garage/dragable_sticker.h"
#include "garage/sponge.h"
#include "ride/boat/boat_view.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

constexpr float kNearPaintShop = 41;
constexpr int kStrokePixels = 1000;
// Odd, so that the sorted times have a true middle: index 7 / 2 = 3.
constexpr int kStrokesPerTool = 7;

// Longer than any boat, and paintable all over.
Texture LongCanvas() {
  const Texture canvas = Texture::Create(kStrokePixels + 20, 400);
  canvas.SetPixels(std::vector(canvas.Width() * canvas.Height(), Color32{10, 20, 30, 255}));
  return canvas;
}

// The game's own work in the whole frame of the stroke.
double TimeStroke(Player& player, Handle<Colvane> colvane) {
  // A new canvas each time, as paint left by an earlier stroke could make the check for changed
  // pixels fail.
  const Texture canvas = LongCanvas();
  colvane->SetPaintTexture(canvas);
  const Vec2 half(kStrokePixels / Colvane::kPixelsPerUnit / 2, 0);
  player.Press(Spot::InWorld(colvane->object.ToWorld(-half)));
  // Draws the frame of the press before the pixels and the upload count are read, so that they
  // belong to the stroke alone.
  Graphics::DrawFrame();
  const auto middleBefore = canvas.GetPixels(kStrokePixels / 2, 0, 100, canvas.Height());
  const int uploadsBefore = colvane->UploadCount();

  const Milliseconds start = WorkTime();
  player.MoveTo(Spot::InWorld(colvane->object.ToWorld(half)));
  const Milliseconds step = WorkTime() - start;
  Graphics::DrawFrame();

  if (colvane->UploadCount() != uploadsBefore + 1) throw std::runtime_error("a stroke must upload exactly once");
  if (canvas.GetPixels(kStrokePixels / 2, 0, 100, canvas.Height()) == middleBefore) {
    throw std::runtime_error("the stroke painted nothing");
  }
  player.Release();
  // The drawing lies outside the clocked span, so its build time is added here.
  return step.count() + Graphics::Stats().buildMs;
}

void GiveCanvas(Handle<Colvane> colvane, Texture canvas, float scale) {
  colvane->object.SetLocalScale(scale);
  colvane->SetPaintTexture(canvas);
  for (const auto& tool : FindComponents<Brush>()) tool->OnFirstFrame();  // Those that wipe measure the canvas then.
}

}  // namespace

void SailToGarage(Player& player) {
  // A boat already beyond this point is not sailed back.
  if (BoatPosition().x < kNearPaintShop) SailTo(player, kNearPaintShop);
  player.Wait(1.5f);
  player.Tap(Spot("IslandPainting(Clone)").Offset({0, 2}));
  player.AwaitScene(ConstantsBoat::garageScene);
}

void JumpToGarage(Player& player) { player.JumpTo(ConstantsBoat::garageScene); }

void LeaveGarage(Player& player) {
  player.Tap("RaceButton");
  player.AwaitScene(ConstantsBoat::boatScene);
}

Spot OnBoat(Vec2 place) { return Spot::InWorld(TheBoat()->object.ToWorld(place)); }

void PaintStroke(Player& player, const std::string& tool, int pot, const std::vector<Vec2>& places) {
  player.Tap("Tool-" + tool);
  player.Tap(fmt::format("Pot-{}", pot));
  // Needs at least one place; a single one makes a dab. Each further place takes 0.2 seconds.
  player.Press(OnBoat(places.front()));
  for (size_t i = 1; i < places.size(); ++i) player.MoveTo(OnBoat(places[i]), 0.2f);
  player.Release();
}

void RubWithSponge(Player& player) {
  player.Tap("Sponge");
  player.Press(OnBoat({0, -0.3f}));
  // Rubs right on even counts and left on odd ones, and gives up after 31 rubs, about three
  // seconds.
  for (int rub = 0; !Sponge::instance->foamOne->IsPlaying(); ++rub) {
    if (rub > 30) throw std::runtime_error("the sponge makes no foam");
    player.MoveTo(OnBoat({rub % 2 ? -0.8f : 0.8f, -0.3f}), 0.1f);
  }
  player.Release();
}

void SwitchDepartment(Player& player, const std::string& arrow) {
  player.Tap(arrow);
  player.Wait(1.1f);
}

Object StickerOn(const std::string& card) {
  return FindObject("Card-" + card).GetInChildren<DragableSticker>()->object;
}

void StickSticker(Player& player, const std::string& card, Vec2 place) {
  const Object sticker = StickerOn(card);
  // The finger stops short by the sticker's offset: with an offset of 1, a place of {0, 2} is
  // reached by dragging to {0, 1}.
  player.Drag(sticker, OnBoat(place - Vec2(0, sticker.Get<DragableSticker>()->yOffset)), 0.7f);
}

double MeasureStrokeMs(Player& player) {
  // Takes the hook off, so that its work in each frame is not timed with the strokes.
  const auto afterFrame = std::exchange(player.afterFrame, nullptr);
  const Handle<Colvane> colvane = PaintDepartment::instance->colvane;
  GiveCanvas(colvane, LongCanvas(), 0.5f);  // Shrunk to lie between the buttons.
  double slowest = 0;
  for (const auto& tool : FindComponents<Brush>()) {
    player.Tap(tool);
    std::vector<double> times;
    for (int i = 0; i < kStrokesPerTool; ++i) times.push_back(TimeStroke(player, colvane));
    std::ranges::sort(times);
    // The median keeps one stray slow frame from deciding; the result is the largest median among
    // the tools.
    slowest = std::max(slowest, times[times.size() / 2]);
  }
  GiveCanvas(colvane, BoatView::mainTexture, 1);
  PaintDepartment::instance->PrepareCar();
  player.afterFrame = afterFrame;
  return slowest;
}

}  // namespace boats
