#pragma once

#include "common/prelude.h"

namespace boats {

class IslandRope;

// Stands small and far until it is opened; then, behind a flash, it comes forward, takes the camera and moors the boat.
class Island : public Component {
 public:
  static constexpr float kOpenBaseY = -1;  // The height to which `_onOpenOffset` is added.

  enum class EventState { IslandOpen, MiniGameStart, MiniGameComplete };

  // Set as soon as an island is asked to open, and cleared as soon as it is asked to close.
  static inline Handle<Island> opened;
  // At the start of any island's open and close step.
  static inline Event<> onOpenAction;
  static inline Event<> onCloseAction;

  static void CloseIsland();

  void Open();
  void Close();
  // Runs `action` once the island is closed.
  void Close(Action action);
  // Sinks one of the loose objects when the island is full.
  void CheckObjectsCount();
  void SendEvent(EventState state) const;

  void OnCreate() override;

  Event<> onOpen;  // While it is still small and far.
  Event<> onOpenComplete;
  Event<> onClose;  // While it is still near.
  Event<> onCloseComplete;

  float _farScale = 0.5f;
  Vec3 _onOpenOffset{0, 0.5f, 0};
  Object _cameraPosition;
  Object _boatPosition;
  Handle<IslandRope> _rope;
  float _islandOpenCameraZoomValue = 6.5f;
  float _cameraZoomValue = 5;
  float _cameraZoomDuration = 0.5f;
  Object objects;  // Holds the loose objects that lie on the island.
  int objectsMaxCount = 10;

 private:
  void OpenStep();
  void CloseStep();
  void MoorBoat();
  void SetOnRoad(bool onRoad);

  Handle<Component> _collider;
  Handle<Component> _link;
  Vec3 _initialScale{1};
  Action _action;
  bool _isMiniGame = false;
};

}  // namespace boats
