#pragma once

#include "common/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"

namespace boats {

// Makes pages of the items of its object's endless ScrollView, and brings the view to rest on a page.
class CustomInfinityScrollSnap : public Component, public DragHandler {
 public:
  static constexpr float kShowSeconds = 2;

  float pageWidthCoef = 1;  // A page's share of the view's width.
  Event<int> onPageFixed;

  void AddChild(Object item, bool worldPositionStays);
  // Once the items are added.
  void InitScroll(int page);
  // Glides to the page `to`. `onComplete` is called at once.
  void ShowItems(int from, int to, Action onComplete = {});
  void StopScroll();
  // Pages run on past both ends; this is the item that one shows. By default the current page's.
  int GetRelativePage(std::optional<int> page = {}) const;
  void OnScrollValueChange();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { StopScroll(); }

 private:
  void LayOutPages();
  void JumpTo(float position);
  void GlideToCurrentPage(float seconds);
  void SnapWhenSlow();
  void UndoJump();

  Handle<ScrollView> _scrollRect;
  Handle<RectTransform> _screensContainer;
  float _childSize = 0;
  float _step = 1;  // One page, in normalized position.
  float _containerLastXPos = 0;
  int _currentPage = 0;
  int _lastPage = 0;
  int _totalPages = 0;
  Tween _moveScroll;
  bool _canMoveToClosest = false;
};

}  // namespace boats
