/*
 * Moves linked objects after their targets in the late frame. A link whose target has its own link
 * registers there at creation and is then moved from the leader's MoveTo, which passes the update
 * down the chain.
 */
#include "shell/camera/link_position.h"

namespace boats {

void LinkPosition::OnCreate() {
  if (!Enabled() || !target) return;
  if (const auto leader = target.Get<LinkPosition>()) {
    leader->subscribes.emplace_back(this);
    _subscribed = true;
  }
  _offset = object.Position() - target.Position();
}

void LinkPosition::OnLateFrame() {
  // A subscribed link waits for its leader; moving here as well could use the leader's place from
  // before its move.
  if (!_subscribed) UpdatePosition();
}

void LinkPosition::UpdatePosition() {
  if (Follows()) MoveTo(target.Position() + _offset);
}

void LinkPosition::UpdateSubscribes() {
  // Followers may have been destroyed since the last update, so dead handles go before the calls.
  std::erase_if(subscribes, [](const auto& follower) { return !follower; });
  for (const auto& follower : subscribes) follower->UpdatePosition();
}

void LinkPosition::MoveTo(Vec2 place) {
  const Vec2 current = object.Position2D();
  const Vec2 next{x ? place.x : current.x, y ? place.y : current.y};
  if (next != current) object.SetPosition(next);
  // Runs even if this object stood still, since a smooth follower may still be catching up.
  UpdateSubscribes();
}

void LinkPositionSmooth::OnFirstFrame() {
  if (target) _offset = object.Position() - target.Position();
}

void LinkPositionSmooth::UpdatePosition() {
  if (!Follows()) return;
  const Vec3 goal = target.Position() + _offset;
  const Vec2 current = object.Position2D();
  // With a value of 0.5, a goal of 10 and a place of 4 give 7, then 8.5 on the next frame.
  MoveTo({Lerp(goal.x, current.x, xValue), Lerp(goal.y, current.y, yValue)});
}

}  // namespace boats
