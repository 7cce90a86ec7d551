/*
 * Keeps one toy on show and puts up another after each DropOut. AddObject makes a copy, stills it
 * and starts the virtual MoveObject, whose completion enables the toy; the slider replaces the hop
 * with a ride along a belt. DropOut empties _onshelf, gives the toy away and schedules the next
 * AddObject.
 */
#include "minigames/holders/object_on_shelf.h"

#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "minigames/holders/held_toy.h"
#include "ride/cargo/object_drag.h"
#include "ride/islands/island.h"

namespace boats {
namespace {

constexpr float _dropInScale = 0.7f;
constexpr float kHopHeight = 0.7f;
constexpr float kComeForwardDelay = 0.3f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kRefillDelay = 0.5f;

}  // namespace

void ObjectOnShelf::OnFirstFrame() {
  if (const auto animator = object.GetInParent<Animator>()) animator->keepStateOnDisable = true;
  if (HasToys(_prefabs, object)) AddObject();
}

// Found once and then kept. A shelf that follows another holds the very same picker, so both draw
// from one sequence, and its bounds come from the other shelf's list: with four toys there they
// are 0 and 3.
std::shared_ptr<URandom> ObjectOnShelf::Picker() {
  if (rand) return rand;
  if (_commonRandomWith) return rand = _commonRandomWith->Picker();
  return rand = std::make_shared<URandom>(0, static_cast<int>(_prefabs.size()) - 1);
}

void ObjectOnShelf::AddObject() {
  _onAdd.Raise();
  const Object toy = MakeAwake(_prefabs[Picker()->Next()], object);
  _onshelf = toy.Get<ObjectDrag>();
  toy.SetLocalScale(Vec2(toy.LocalScale()) * _dropInScale);
  toy.SetLocalPosition(_onshelf->_onShelfOffset);
  _onshelf->SetOrder(_hiddenOrder);
  _onshelf->SetEnabled(false);
  _onshelf->SetActive(false);
  _onshelf->Stop();
  MarkOnIsland(toy);
  SetCulling(toy, false);
  MoveObject();
  RotateObject();
  CallLater("ComeForward", kComeForwardDelay, [this] {
    // DropOut may have emptied the shelf by now. The next toy comes 0.5 s after that, so this 0.3
    // s timer does not meet it.
    if (_onshelf) _onshelf->SetOrder(_onShelfOrder);
  });
}

void ObjectOnShelf::MoveObject() {
  Tweens::LocalJump(_onshelf->object, WithZ(_onshelf->_onShelfOffset, kDepth), kHopHeight, 1, _duration)
      .OnComplete(_onshelf, &Component::SetEnabled, true);
}

void ObjectOnShelf::RotateObject() {
  const float own = _onshelf->_onShelfRotation;
  // An infinite value marks a toy without a rotation of its own; 0 is a real angle and is used as
  // it is.
  Tweens::Rotate(_onshelf->object, std::isinf(own) ? _onShelfRotation : own, kTurnSeconds);
}

void ObjectOnShelf::DropOut() {
  // Emptied first, so a second call finds nothing and schedules no second refill.
  const auto toy = std::exchange(_onshelf, nullptr);
  if (!toy) return;
  // A toy that is still the shelf's child has no new place yet, so it is sent home. One that
  // already has another parent only gets its full size, at once.
  if (toy->object.Parent() == object) {
    toy->Play();
    toy->SetActive(true);
    SetCulling(toy->object, true);
    HandOut(toy);
  } else {
    toy->SetScale(1, 0);
  }
  if (Island::opened) Island::opened->CheckObjectsCount();
  CallLater("Refill", kRefillDelay, [this] { AddObject(); });
}

void ObjectOnSlider::MoveObject() {
  // Without a destination point, _destination keeps its zero and the toy slides to the shelf's own
  // origin.
  if (destinationPoint) _destination = WithZ(destinationPoint.LocalPosition() + _onshelf->_onShelfOffset, kDepth);
  SetSliding(true);
  Tweens::LocalMove(_onshelf->object, _destination, _duration).SetEase(Ease::Linear).OnComplete(this, [this] {
    SetSliding(false);
    _onshelf->SetEnabled(true);
  });
}

void ObjectOnSlider::SetSliding(bool sliding) {
  if (sliderAnimator) sliderAnimator->SetBool("ShouldSlide", sliding);
}

}  // namespace boats
