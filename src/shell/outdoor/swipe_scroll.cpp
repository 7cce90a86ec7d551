/*
 * Runs a carousel by rotating a list of garages and gliding its first three entries to fixed
 * places, with entry 1 in the centre. A move closes the centre gate, rotates the list, glides,
 * switches hero, sky and boats, and opens the new centre gate. OnTapButton moves by one garage and
 * Scroll runs past several in a row. While isAnimated is set, both turn new moves away. The
 * selected index and the list must rotate together, since boats are found by the one and the
 * centre garage by the other.
 */
#include "shell/outdoor/swipe_scroll.h"

#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "persistence/user_preferences.h"
#include "shell/menus/button_hints.h"
#include "shell/outdoor/garage_menu_object.h"
#include "shell/outdoor/out_door_boats.h"
#include "shell/outdoor/sky_view.h"

namespace boats {
namespace {

constexpr int kShown = 3;
constexpr int kLeavingOrder = -3;
constexpr float kRestAfterSlide = 0.1f;
constexpr float kSecondsBeforeHint = 5;
constexpr std::string_view kSwitchOff = "SwitchOff";

// Entries 0, 1 and 2 stand at -43.6, 0 and 43.6.
float PlaceOf(int entry) { return SwipeScroll::_offsetBlockSet * (entry - 1); }

}  // namespace

int SwipeScroll::Wrap(int id) const {
  const int count = std::ssize(garages);
  // The remainder of a negative number is negative in C++, hence the added count: of five garages,
  // -1 gives 4 and 5 gives 0.
  return (id % count + count) % count;
}

void SwipeScroll::OnFirstFrame() {
  currentEventSystem = EventSystem::Current();
  Input::SetMultiTouchEnabled(false);
  DisableEventSystem();  // Until the boats' intro ends.
  // With a garage already saved, the index stays as it was, and being static it outlives the
  // scene.
  if (UserPreferences::Instance()->GarageName() == GarageNameEnum::None) {
    selectedId = Random::Range(0, static_cast<int>(garages.size()));
  }
  BuildList();
  OpenCentreGate();
  sky->ColorTo(Centre()->topColor, Centre()->bottomColor, 0);
  ShowHero(0);
  ShowCurrentBoats();
}

void SwipeScroll::BuildList() {
  for (int entry = 0; entry < std::ssize(garages); ++entry) {
    // Starts one before the selected garage to bring that to entry 1: with 0 selected of five, the
    // order is 4, 0, 1, 2, 3.
    const auto garage = garages[Wrap(selectedId - 1 + entry)].garagePrefab;
    const bool shown = entry < kShown;
    garage->object.SetLocalPosition(Vec3(PlaceOf(shown ? entry : 0), garage->object.LocalPosition().y, 0));
    garage->object.SetActive(shown);
    _garagesList.push_back(garage);
  }
}

void SwipeScroll::OnTapButton(bool onNext) {
  if (isAnimated) return;
  (onNext ? onRightSwipe : onLeftSwipe).Raise();
  if (!Centre()->isOpenGate) return Slide(!onNext);
  isAnimated = true;
  // `direction` is true toward lower indexes, the opposite of `onNext`. The slide waits until the
  // gate is shut.
  Centre()->OpenOrCloseGate(false, {this, &SwipeScroll::Slide, !onNext});
}

void SwipeScroll::Slide(bool direction) {
  RotateList(direction, scrollSpeed / 2.5f);
  ShowCurrentBoats();
  for (const Tween glide : GlideToPlaces(scrollSpeed)) {
    glide.SetEase(swipeCurve).OnComplete(this, &SwipeScroll::OpenCentreGate);
  }
  ShowHero(scrollSpeed);
  // By then the glides have ended and OpenCentreGate has set isScrolled, so CanSelect sees no gap
  // between the two flags.
  CallLater("DisableAnimatedState", scrollSpeed + kRestAfterSlide, [this] { DisableAnimatedState(); });
}

void SwipeScroll::Scroll(bool direction, int ntimes, float time, Action onComplete) {
  if (isAnimated) return;
  isAnimated = true;
  Centre()->OpenOrCloseGate(false,
                            {this, [=, this] { StartRoutine(ScrollPast(direction, ntimes, time, onComplete)); }});
}

Routine SwipeScroll::ScrollPast(bool direction, int ntimes, float time, Action onComplete) {
  // Four garages in 2 s take 0.5 s each. For `ntimes` of 0 nothing slides, and the gate opens
  // again after the whole time.
  const float step = time / std::max(ntimes, 1);
  for (int done = 1; done <= ntimes; ++done) {
    RotateList(direction, step / 5);
    for (const Tween glide : GlideToPlaces(step)) glide.SetEase(Ease::Linear);
    // The last step is waited for after the loop, so that the heroes are switched while it still
    // glides.
    if (done < ntimes) co_await Seconds(step);
  }
  ShowHero(time);
  co_await EndOfFrame();
  co_await Seconds(step);
  isAnimated = false;
  ShowCurrentBoats();
  OpenCentreGate();
  onComplete();
}

void SwipeScroll::RotateList(bool direction, float switchOffDelay) {
  // An unfinished glide would go on pulling its garage to the old place.
  for (const auto& garage : _garagesList) Tweens::Kill(garage->object);
  const auto leaving = _garagesList[direction ? kShown - 1 : 0];
  // Draws it behind the three shown garages, which get -2, -1 and 0.
  leaving->bg->sortingOrder = kLeavingOrder;
  leaving->CallLater(kSwitchOff, switchOffDelay, [leaving] { leaving->object.SetActive(false); });

  SetSelectedId(selectedId + (direction ? -1 : 1));
  // With 2 selected of five, the list 1, 2, 3, 4, 0 becomes 0, 1, 2, 3, 4 when `direction` is
  // true, and the index becomes 1, again that of entry 1.
  std::ranges::rotate(_garagesList, direction ? _garagesList.end() - 1 : _garagesList.begin() + 1);

  // It may have left only just now: with three garages it is the very one that leaves.
  const auto coming = _garagesList[direction ? 0 : kShown - 1];
  coming->CancelCalls(kSwitchOff);
  coming->object.SetActive(true);
  // One place outside the shown ones, at -87.2 or 87.2, so that it glides in from beyond its
  // neighbour.
  SetLocalPositionX(coming->object, PlaceOf(direction ? -1 : kShown));
}

// The sky changes along with them.
std::vector<Tween> SwipeScroll::GlideToPlaces(float time) {
  std::vector<Tween> glides;
  for (int entry = 0; entry < kShown; ++entry) {
    _garagesList[entry]->bg->sortingOrder = kLeavingOrder + 1 + entry;
    glides.push_back(Tweens::MoveX(_garagesList[entry]->object, PlaceOf(entry), time));
  }
  sky->ColorTo(Centre()->topColor, Centre()->bottomColor, time);
  return glides;
}

void SwipeScroll::OpenCentreGate() {
  isScrolled = true;
  Centre()->OpenOrCloseGate(true, {this, [this] { isScrolled = false; }});
}

void SwipeScroll::ShowCurrentBoats() {
  const GarageItem& current = garages[selectedId];
  for (const GarageItem& item : garages) item.outDoor->object.SetActive(&item == &current);
  current.outDoor->ShowPelmo(current.pelmoPool, current.GarageName);
}

void SwipeScroll::ShowHero(float time) {
  // The new hero appears without delay, while the others stay visible for `time` as their garages
  // move.
  for (const auto& garage : _garagesList) garage->SetHeroActive(garage == Centre(), garage == Centre() ? 0 : time);
}

void SwipeScroll::DelayToPlayButtonsAnimation(bool isPlay) {
  // Repeated calls start the wait afresh instead of piling up hints.
  _delay.Kill();
  for (const auto& button : buttons) button->StopAnimation();
  if (!isPlay) return;
  _delay = Tweens::DelayedCall(kSecondsBeforeHint, this, [this] {
    for (const auto& button : buttons) button->ScaleAnimation();
  });
  _delay.SetUnscaled();
}

}  // namespace boats
