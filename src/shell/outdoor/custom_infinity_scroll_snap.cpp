/*
 * Lays items out as pages of a sideways scroll and brings the row to rest on one of them.
 * Positions are normalized, from 0 at the first page to 1 at the last, and `_step` is the distance
 * between neighbours. A drag arms the snap, and once the row is slow and the finger is up it
 * glides to the nearest page. Each frame also compares the row's place with the last one known and
 * undoes any leap that did not go through `JumpTo`.
 */
#include "shell/outdoor/custom_infinity_scroll_snap.h"

#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "ride/boat/boat_view.h"
#include "shell/outdoor/out_door_boats.h"
#include "shell/outdoor/swipe_scroll.h"

namespace boats {
namespace {

constexpr float kSnapSpeed = 300;
constexpr float kSnapSeconds = 0.3f;
constexpr float kLongestMove = 1000;  // In one frame.

}  // namespace

void CustomInfinityScrollSnap::OnCreate() {
  _scrollRect = object.Get<ScrollView>();
  _screensContainer = _scrollRect->content;
}

void CustomInfinityScrollSnap::AddChild(Object item, bool worldPositionStays) {
  const Object content = _screensContainer->object;
  // The two calls differ in what the item keeps: its place in the world or its local one.
  worldPositionStays ? item.SetParent(content) : item.SetParentKeepingLocal(content);
  LayOutPages();
}

void CustomInfinityScrollSnap::LayOutPages() {
  const Vec2 view = object.Get<RectTransform>()->Size();
  const std::vector<Object> items = _screensContainer->object.Children();
  _childSize = pageWidthCoef * std::floor(view.x);
  // One view plus a page width for each further item: a view of 1000, a coefficient of 1 and three
  // items give 3000.
  _screensContainer->SetSize({view.x + std::floor(_childSize * (items.size() - 1)), view.y});
  for (int page = 0; page < std::ssize(items); ++page) {
    const auto rect = items[page].Get<RectTransform>();
    rect->pivot = Anchor::kLeft;
    rect->Place(Anchor::kLeft, {std::floor(_childSize * page), 0});
    rect->SetSize(view);
  }
  JumpTo(0);
}

void CustomInfinityScrollSnap::InitScroll(int page) {
  _totalPages = _screensContainer->object.ChildCount();
  // Three pages lie at 0, 0.5 and 1. The lower bound of 1 avoids dividing by zero when there is a
  // single page or none.
  _step = 1.f / std::max(_totalPages - 1, 1);
  onPageFixed.Raise(GetRelativePage());
  if (page > 0) {
    _currentPage = page;
    JumpTo(_step * page);
  }
  object.Get<EndlessScroll>()->Init();
}

int CustomInfinityScrollSnap::GetRelativePage(std::optional<int> page) const {
  if (_totalPages == 0) return 0;
  // The remainder of a negative page is negative, so the count is added before a second remainder:
  // of 5 pages, -1 gives 4 and 7 gives 2.
  return (page.value_or(_currentPage) % _totalPages + _totalPages) % _totalPages;
}

void CustomInfinityScrollSnap::ShowItems(int from, int to, Action onComplete) {
  StopScroll();
  _currentPage = to;
  _lastPage = 1;
  JumpTo(static_cast<float>(from) / _totalPages);
  GlideToCurrentPage(kShowSeconds);
  onComplete();
}

// Ends all that could still move the row: the glide, the pending snap and its own speed.
void CustomInfinityScrollSnap::StopScroll() {
  _moveScroll.Kill();
  _canMoveToClosest = false;
  _scrollRect->velocity = 0;
}

// A jump that is meant, and so is not undone.
void CustomInfinityScrollSnap::JumpTo(float position) {
  _scrollRect->SetNormalizedPosition(position);
  // Without this, `OnFrame` could take the move for an unwanted leap and put the row back.
  _containerLastXPos = _screensContainer->AnchoredPosition().x;
}

void CustomInfinityScrollSnap::GlideToCurrentPage(float seconds) {
  // The goal is worked out once, so pages passed on the way may change `_currentPage` without
  // bending the glide.
  _moveScroll = Tweens::Value(this, _scrollRect->NormalizedPosition(), _step * _currentPage, seconds,
                              [this](float position) { JumpTo(position); });
}

void CustomInfinityScrollSnap::OnBeginDrag(const PointerEvent&) {
  // Otherwise the glide would pull against the finger.
  _moveScroll.Kill();
  OutDoorBoats::currentGarrage->StopBoatScrollCoroutine();
  _canMoveToClosest = true;
  SwipeScroll::instance->DelayToPlayButtonsAnimation(false);
}

void CustomInfinityScrollSnap::OnEndDrag(const PointerEvent&) {
  SwipeScroll::instance->DelayToPlayButtonsAnimation(true);
}

void CustomInfinityScrollSnap::OnScrollValueChange() {
  // With a step of 0.25, a position of 0.6 is 2.4 steps along and counts as page 2.
  const int page = static_cast<int>(std::nearbyint(_scrollRect->NormalizedPosition() / _step));
  // The current page changes only when the nearest one does, so small moves leave a page chosen
  // elsewhere alone.
  if (page != std::exchange(_lastPage, page)) _currentPage = page;
  SnapWhenSlow();
}

void CustomInfinityScrollSnap::SnapWhenSlow() {
  if (!_canMoveToClosest || std::abs(_scrollRect->velocity) >= kSnapSpeed || Input::PointerHeld()) return;
  // Disarmed until the next drag, so that one drag gives one glide.
  _canMoveToClosest = false;
  _currentPage = _lastPage;
  GlideToCurrentPage(kSnapSeconds);
}

void CustomInfinityScrollSnap::OnFrame() {
  // Compared before the new place is noted, since the undo needs the old one.
  if (std::abs(_screensContainer->AnchoredPosition().x - _containerLastXPos) > kLongestMove) UndoJump();
  _containerLastXPos = _screensContainer->AnchoredPosition().x;
  // A row that came to rest while a finger was down elsewhere reports no further change.
  if (_scrollRect->velocity == 0) SnapWhenSlow();
}

void CustomInfinityScrollSnap::UndoJump() {
  _screensContainer->SetAnchoredPosition({_containerLastXPos, _screensContainer->AnchoredPosition().y});
  // The boats are seated again once the row is back in its place.
  for (const auto& view : object.GetAllInChildren<BoatView>()) OutDoorBoats::Seat(view->object);
}

}  // namespace boats
