#pragma once

#include <limits>

#include "ride/cargo/loose_object.h"
#include "shell/behaviours/r_trigger.h"

namespace boats {

class CollectibleObjectPosition;
class ObjectOnShelf;

// A toy or a food: it can be carried, and tapped or dropped into the boat.
class ObjectDrag : public LooseObject, public ITriggerReenter {
 public:
  // The local z at which a finger finds it before the island behind it.
  static constexpr float kBeforeIsland = -1;

  ObjectDrag() : LooseObject(3) {}

  bool _isDropingWithBoatChase = false;
  bool _isEatable = false;
  bool canDropToBoat = true;
  // How a shelf holds it; an infinite rotation leaves that to the shelf.
  Vec3 _onShelfOffset{0};
  float _onShelfRotation = std::numeric_limits<float>::infinity();
  Event<> _onClick;

  bool eating = false;
  bool isDestroyed = false;
  bool isUnderTornado = false;
  bool isDroppedToBoat = false;
  Vec3 droppedBoatLocalPosition{0};
  // From the object towards where the finger pulls it.
  Vec2 tartgetDir{0};

  void OnCreate() override;
  void OnFirstFrame() override;

  void OnTouchBegan(Vec3 point, int touchId) override;
  void OnTouchMoved(Vec3 point, int touchId) override;
  void OnClick() override;

  bool IsEating() const { return eating; }
  bool IsEatable() const { return _isEatable; }

  // To `value` times its own size in the world, under whatever parent it has now.
  void SetScale(float value, float duration, Action action = {});
  void SetVisible(bool value);
  void SetOnIslandOff();
  void SetOnBoat(bool value);

 private:
  void ComeForwardOnIsland();

  Handle<CollectibleObjectPosition> _collectibleObject;
  Handle<ObjectOnShelf> _objectOnShelf;
  Vec3 _scale{1};
};

}  // namespace boats
