#pragma once

#include <string>

#include "ride/cargo/loose_object.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace boats {

// A penguin that is carried from spot to spot or thrown into the sea.
class PenguinDrag : public LooseObject {
 public:
  PenguinDrag();

  void DropToIsland(Object parent);
  // With a hop, during which it ignores fingers.
  void DropToIslandWithAnimation(Object parent, Action onComplete);
  void DropOut();
  // From out of view to the side of the view, and from there home.
  void ComeBack();
  // Back to where it began, with its collider off.
  void ResetPenguin();
  void ResetRigidbody(bool isKinematic);
  float GetDistanceWithCameraX() const;
  float GetDistanceWithCameraY() const;

  void OnTouchBegan(Vec3 point, int touchId) override;
  void OnTouchMoved(Vec3 point, int touchId) override;
  void OnTouchEnded(Vec3 point, int touchId) override;
  void OnClick() override;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTriggerEnter(Handle<Collider> other) override { NoteWater(other, true); }
  void OnTriggerExit(Handle<Collider> other) override { NoteWater(other, false); }

  bool isDropped = false;  // On a spot.
  bool isOnIsland = true;
  bool isComingBack = false;
  std::string _isSwimming = "IsSwimming";
  std::string _isDragging = "IsDragging";
  Event<> _onClick;
  Event<> _onEndDrag;

 private:
  void NoteWater(Handle<Collider> other, bool inside);
  void LetGo();
  void Settle(Object parent);
  void SwimHome();

  Handle<Animator> _animator;
  Object _initParent;
  Vec3 _initPosition{0};
  Vec2 _offset{0};
};

// On a picture two levels below a penguin: fetches the penguin back when the picture is out of view.
class PenguinReturn : public Component {
 public:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Handle<Renderer> _spriteRenderer;
  Handle<PenguinDrag> _penguinDrag;
};

}  // namespace boats
