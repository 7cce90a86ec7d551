/*
 * Assembles the outdoor scene around one SwipeScroll, the carousel. The harbour comes first,
 * because the carousel needs its sky and the boats and buoys need its waves. The garages are then
 * added to the carousel's list, the channel marks link each to its neighbour, and the arrows and
 * other widgets go on top. Swipes and taps travel through events: arrows call the carousel, and
 * its swipe events call the turning sound and the garages.
 */
#include "content/outdoor/outdoor_scene.h"

#include "content/outdoor/boat_row.h"
#include "content/outdoor/garage_recipe.h"
#include "content/outdoor/harbour.h"
#include "content/parents/parents.h"
#include "content/parts/pictures.h"
#include "content/parts/playful.h"
#include "content/sound/sounds.h"
#include "content/widgets/widgets.h"
#include "engine/ui/layout_group.h"
#include "shell/behaviours/delays.h"
#include "shell/menus/button_hints.h"
#include "shell/menus/parent_switcher.h"
#include "shell/menus/wave_rider.h"
#include "shell/outdoor/curved_line_width_manager.h"
#include "shell/outdoor/garage_list_spacing.h"
#include "shell/outdoor/swipe_scroll.h"

namespace boats {
namespace {

constexpr float kArrowSize = 240;
constexpr float kArrowMargin = 40;
constexpr float kArrowsY = 170;
constexpr float kBreathGrowth = 44;

// Each garage enters the list with its own boat pool and boat row. The rows share one canvas and
// the front wave.
void AddGarages(Handle<SwipeScroll> carousel, const Harbour& harbour) {
  const Object rows = MakeBoatRowCanvas();
  for (const GarageDesign& design : AllGarages()) {
    const auto garage = MakeGarage(design);
    carousel->garages.push_back({design.name, garage, MakeBoatPool(design.name), AddBoatRow(rows, harbour.boatWater)});
    // Both directions are wired for each garage, so a swipe reaches the sounds of all garages,
    // whichever is in view.
    for (Event<>* swipe : {&carousel->onLeftSwipe, &carousel->onRightSwipe}) {
      swipe->Add(garage->object.Get<GarageSounds>(), &GarageSounds::DisableAudioSource, false);
    }
  }
}

// Two buoys on a rope.
Object AddChannelMark(Object parent, float x, Handle<Water> water) {
  constexpr float kHalfSpan = 1.1f;
  const Object mark = parent.AddChild("ChannelMark", {x, 0});
  mark.Add<WaveRider>()->water = water;
  const auto rope = AddLine(mark.AddChild("Rope"), 0.1f, kRopeColor, OutdoorOrder::kBuoys);
  // The points are relative to the mark, so the rope moves with it on the waves.
  rope->useWorldSpace = false;
  // Eleven points from -1 to 1. The bound of 1.01 absorbs the rounding that builds up in t, which
  // could otherwise drop the last point. The parabola hangs at 0.35 in the middle and rises to
  // 0.85 at the ends, 1.1 to either side.
  for (float t = -1; t < 1.01f; t += 0.2f) rope->points.push_back({kHalfSpan * t, 0.35f + 0.5f * t * t});
  rope->object.Add<CurvedLineWidthManager>()->_targetWidth = 0.08f;
  for (const float side : {-1, 1}) {
    const Object buoy = mark.AddChild("Buoy", {side * kHalfSpan, 0.1f});
    AddPiece(buoy, {"kit/buoy", 0, 0, 0.85f}, OutdoorOrder::kBuoys);
    MakePlayful(buoy, {{-1, -0.3f}, {1, 1.7f}}, SoundOf("kit/buoy"), {}, 0.4f);
  }
  return mark;
}

// The buoys that mark the way to a garage show beside the garage before it, and have to leave with that one when
// their own is switched off.
void AddChannelMarks(Handle<SwipeScroll> carousel, Handle<Water> water) {
  // Measured from the mark's own garage: back by one carousel step to the garage before, then
  // 12.45 forward from there.
  constexpr float kBesideNeighbour = 12.45f - SwipeScroll::_offsetBlockSet;
  // The row closes into a ring, so the last garage comes before the first. back() needs a filled
  // list, hence the call after AddGarages.
  Object before = carousel->garages.back().garagePrefab->object;
  for (const GarageItem& item : carousel->garages) {
    const auto switcher = carousel->object.Add<ParentSwitcher>();
    switcher->obj = AddChannelMark(item.garagePrefab->object, kBesideNeighbour, water);
    // Yields the garage before and stores this one for the next pass. With garages A, B and C, the
    // mark of A gets C, that of B gets A and that of C gets B.
    switcher->newParent = std::exchange(before, item.garagePrefab->object);
  }
}

void AddArrow(Object row, Handle<SwipeScroll> carousel, bool onNext) {
  // The button breathes inside a holder, which the layout places.
  const Object holder = AddRect(row, "ArrowPlace", Vec2(kArrowSize))->object;
  const auto button = AddRoundButton(holder, onNext ? "NextButton" : "PreviousButton",
                                     onNext ? ButtonPicture::Right : ButtonPicture::Left, kArrowSize);
  // AddArrows adds the previous arrow first, so it's at index 0 and the next arrow at 1.
  carousel->buttons.push_back(button->object.Add<ButtonAnimation>());
  carousel->buttons.back()->delta = kBreathGrowth;
  button->onClick.Add(carousel, &SwipeScroll::OnTapButton, onNext);
  // Follows the scroll handler, so a tap first turns the carousel and then schedules the breathing
  // again.
  button->onClick.Add(carousel, &SwipeScroll::DelayToPlayButtonsAnimation, true);
}

void AddArrows(Object buttons, Handle<SwipeScroll> carousel) {
  const auto row = AddStretchedRect(buttons, "Arrows", kArrowMargin);
  row->SetAnchoredPosition({0, kArrowsY});
  row->object.Add<LayoutGroup>();
  const auto spacing = row->object.Add<GarageListSpacing>();
  spacing->tall = 1400;
  spacing->middle = 1850;
  spacing->wide = 2150;
  for (const bool onNext : {false, true}) AddArrow(row->object, carousel, onNext);
  // The same call as after a tap, so the arrows needn't wait for a first touch to breathe.
  row->object.Add<DelayEvent>()->_onStart.Add(carousel, &SwipeScroll::DelayToPlayButtonsAnimation, true);
}

}  // namespace

void BuildOutDoorScene() {
  const Harbour harbour = AddHarbour();
  const auto carousel = Object::Create("Carousel").Add<SwipeScroll>();
  carousel->scrollSpeed = 0.9f;
  // Runs slightly past the goal, to 1.008 at 0.82 of the time, and settles back to 1, so a garage
  // arrives with a small bounce.
  carousel->swipeCurve = {{0, 0}, {0.2f, 0.16f}, {0.6f, 0.9f}, {0.82f, 1.008f}, {1, 1}};
  carousel->sky = harbour.sky;
  const auto dive = AddSound(carousel->object, "outdoor/turn");
  for (Event<>* swipe : {&carousel->onLeftSwipe, &carousel->onRightSwipe}) swipe->Add(dive, &Sound::PlaySound);
  AddGarages(carousel, harbour);
  AddChannelMarks(carousel, harbour.buoyWater);

  const SceneUi ui = AddSceneUi();
  AddArrows(ui.buttons, carousel);
  AddHomeButton(ui.buttons, ConstantsBoat::mainMenuScene);
  AddRatePopup(ui, RateType::OutDoor);
  AddRateStar(ui, Anchor::kTopRight, {-135, -140}, kButtonSize);
}

}  // namespace boats
