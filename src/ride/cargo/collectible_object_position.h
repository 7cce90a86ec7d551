#pragma once

#include "common/prelude.h"

namespace boats {

// Where a loose object is kept. A heavy one starts deep down, and none hangs in the air in front of an open island.
class CollectibleObjectPosition : public Component {
 public:
  float _minMassToDrown = 1.5f;
  float _spawnY_Offset = 5;
  bool _isOnIsland = false;
  bool _isOnBoat = false;

  void OnCreate() override;
  void OnFirstFrame() override;

  bool isDrownable() const { return _isDrownable; }
  bool isOnIsland() const { return _isOnIsland; }
  bool IsOnBoat() const { return _isOnBoat; }
  void SetOnIsland(bool value) { _isOnIsland = value; }
  void SetOnBoat(bool value) { _isOnBoat = value; }

  void checkIsDrownable();
  void changeSpawnPosition();

 private:
  void ClearTheView();

  Handle<Rigidbody> rigidBody2D;
  bool _isDrownable = false;
};

}  // namespace boats
