#pragma once

#include <memory>
#include <vector>

#include "common/prelude.h"
#include "common/u_random.h"

namespace engine {
class Animator;
}

namespace boats {

class ObjectDrag;

// Shows one toy of its list, hands it to the finger that touches it, and fills itself again.
class ObjectOnShelf : public Component {
 public:
  std::vector<Template> _prefabs;
  float _onShelfRotation = -30;  // For a toy that names no rotation of its own.
  int _onShelfOrder = -5;
  int _hiddenOrder = -8;  // While the toy lands.
  float _duration = 0.5f;
  Handle<ObjectOnShelf> _commonRandomWith;  // A shelf with the same list, whose picker this one shares.
  Event<> _onAdd;

  void OnFirstFrame() override;

  void DropOut();
  Handle<ObjectDrag> Shown() const { return _onshelf; }

 protected:
  static constexpr float kDepth = 0.01f;

  virtual void MoveObject();

  Handle<ObjectDrag> _onshelf;

 private:
  std::shared_ptr<URandom> Picker();
  void AddObject();
  void RotateObject();

  std::shared_ptr<URandom> rand;
};

// A shelf whose toy rides in on a belt.
class ObjectOnSlider : public ObjectOnShelf {
 public:
  Handle<Animator> sliderAnimator;
  Object destinationPoint;

 protected:
  void MoveObject() override;

 private:
  void SetSliding(bool sliding);

  Vec3 _destination{0};
};

}  // namespace boats
