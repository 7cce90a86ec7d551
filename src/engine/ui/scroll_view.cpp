/*
 * The scroll position is not stored but read from where the content stands, so anything may move
 * the content and OnFrame will notice. A drag keeps its own unsoftened offset and shows it with
 * resistance past the ends, while OnFrame measures the speed. After the release, Coast either
 * springs back or lets that speed run down. EndlessScroll lifts the bounds and shifts single items
 * by whole laps in the late frame.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kGiveBeyondEnds = 0.35f;
constexpr float kSpringBackSeconds = 0.1f;
constexpr float kSpeedSmoothingPerSecond = 20;
constexpr float kRestingSpeed = 1;
constexpr float kUnnoticed = 0.01f;

}  // namespace

float ScrollView::Offset() const {
  const Vec2 contentMin = Vec2(content->object.LocalPosition()) + content->LocalRect().min;
  return Along(object.Get<RectTransform>()->LocalRect().min - contentMin);
}

// Content 1000 long in a view of 400 gives 600. It is negative when the content is the smaller
// one.
float ScrollView::Range() const { return Along(content->Size() - object.Get<RectTransform>()->Size()); }

void ScrollView::SetOffset(float offset) {
  Vec2 position = content->object.LocalPosition();
  // The content moves against the offset: raising the offset by 50 shifts the content by -50.
  position[static_cast<int>(axis)] -= offset - Offset();
  content->object.SetLocalPosition(position);
}

float ScrollView::Overshoot(float offset) const {
  if (!bounded) return 0;
  // Content smaller than the view rests at the left or at the top.
  const float range = Range();
  // With a range of -100, vertical content rests at offset -100, where the top edges meet, and
  // horizontal content at 0.
  if (range < 0) return axis == Axis::Horizontal ? offset : offset - range;
  // With a range of 600, an offset of 650 overshoots by 50 and one of -30 by -30.
  return offset - Clamp(offset, 0, range);
}

// Content that does not exceed the view reports 0, which also avoids dividing by zero.
float ScrollView::NormalizedPosition() const { return Range() > 0 ? Offset() / Range() : 0; }

void ScrollView::SetNormalizedPosition(float position) {
  // Any pending move of the anchors is taken up first, or it would shift the content after the
  // offset has been set.
  content->FollowAnchors();
  SetOffset(position * Range());
  velocity = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // The first finger keeps the drag, and others are ignored until it ends.
  if (IsDragged()) return;
  _finger = event.fingerId;
  _dragOffset = Offset();
  velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (event.fingerId != _finger) return;
  const auto view = object.Get<RectTransform>();
  // Both points go through the same transform, so their difference is the finger's move in the
  // view's own units, whatever the scale.
  _dragOffset -= Along(view->ScreenToLocal(event.position) - view->ScreenToLocal(event.position - event.delta));
  // With a range of 600, a drag offset of 700 is shown at 700 - 100 * 0.65 = 635. Keeping the raw
  // offset apart stops the resistance from piling up frame after frame.
  SetOffset(_dragOffset - Overshoot(_dragOffset) * (1 - kGiveBeyondEnds));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (event.fingerId != _finger) return;
  _finger = -1;
  _justReleased = true;
}

void ScrollView::OnFrame() {
  const float seconds = Time::UnscaledDelta();
  if (IsDragged()) {
    // This is the content's velocity, hence the last offset minus the new one. A frame of 0.02 s
    // takes over 0.4 of the newest speed.
    velocity = Lerp(velocity, (_lastOffset - Offset()) / seconds, seconds * kSpeedSmoothingPerSecond);
  } else {
    Coast(seconds);
  }
  const bool moved = std::abs(Offset() - _lastOffset) > kUnnoticed;
  _lastOffset = Offset();
  // The exchange stands first so that the flag is cleared even when the content moved too.
  if (std::exchange(_justReleased, false) || moved) onValueChanged.Raise();
}

void ScrollView::Coast(float seconds) {
  const float offset = Offset();
  // At offset 650 with an overshoot of 50, the content is eased from -650 towards -600, and
  // coasting waits until it is back.
  if (const float overshoot = Overshoot(offset); std::abs(overshoot) > kUnnoticed) {
    // The content moves against the offset, and so does its velocity.
    SetOffset(-SmoothDamp(-offset, overshoot - offset, velocity, kSpringBackSeconds, seconds));
    return;
  }
  // The power makes the decay independent of the frame rate: at 0.135 a second, half a second
  // leaves about 0.37.
  velocity *= std::pow(decelerationRate, seconds);
  if (std::abs(velocity) < kRestingSpeed) velocity = 0;
  if (velocity != 0) SetOffset(offset - velocity * seconds);
}

void ScrollView::OnDisable() {
  _finger = -1;
  velocity = 0;
}

void EndlessScroll::Init() {
  _view = object.Get<ScrollView>();
  _view->bounded = false;
  const std::vector<Object> items = _view->content->object.Children();
  const int along = static_cast<int>(_view->axis);
  _lap = 0;
  // A single item has no gap to measure, and a lap of 0 keeps OnLateFrame idle.
  if (items.size() < 2) return;
  // The smallest gap, since some items may already have been moved by laps.
  float step = INFINITY;
  for (size_t i = 1; i < items.size(); ++i) {
    step = std::min(step, std::abs(items[i].LocalPosition()[along] - items[i - 1].LocalPosition()[along]));
  }
  // Five items 200 apart make a lap of 1000.
  _lap = step * items.size();
}

void EndlessScroll::OnLateFrame() {
  // The lap is also 0 before Init, when `_view` is not set yet.
  if (_lap <= 0) return;
  const int along = static_cast<int>(_view->axis);
  const Object content = _view->content->object;
  const Vec2 viewCenter = object.Get<RectTransform>()->LocalRect().Center() - Vec2(content.LocalPosition());
  for (const Object item : content.Children()) {
    Vec2 position = item.LocalPosition();
    const float distance = (viewCenter - position - item.Get<RectTransform>()->LocalRect().Center())[along];
    // With a lap of 1000, an item 700 short of the view's centre moves on by 1000 and ends 300
    // past it. One less than half a lap away stays.
    position[along] += std::round(distance / _lap) * _lap;
    item.SetLocalPosition(position);
  }
}

}  // namespace engine
