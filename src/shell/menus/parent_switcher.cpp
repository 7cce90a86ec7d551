/*
 * Moves an object between its first parent and a garage on carousel swipes, which it hears only if
 * the carousel exists by the first frame.
 */
#include "shell/menus/parent_switcher.h"

#include "shell/outdoor/swipe_scroll.h"

namespace boats {

void ParentSwitcher::OnFirstFrame() {
  _initParent = obj.Parent();
  if (!SwipeScroll::instance) return;
  SwipeScroll::instance->onLeftSwipe.Add(this, &ParentSwitcher::LeftSwipe);
  SwipeScroll::instance->onRightSwipe.Add(this, &ParentSwitcher::RightSwipe);
}

void ParentSwitcher::LeftSwipe() {
  const bool isCentreGarage = newParent.Position().x == 0;
  if (!isCentreGarage || obj.Parent() == newParent) return;
  // Read before the parent changes, because it is relative to the old one; the way back needs it.
  _lastPosition = obj.LocalPosition();
  obj.SetParent(newParent);
}

void ParentSwitcher::RightSwipe() {
  if (obj.Parent() == _initParent) return;
  obj.SetParent(_initParent);
  obj.SetLocalPosition(_lastPosition);
}

}  // namespace boats
