#pragma once

#include "common/constants_boat.h"
#include "common/prelude.h"
#include "shell/outdoor/objects_pool.h"

namespace boats {

class CustomInfinityScrollSnap;

// The endless row of one garage's boats, from which the child chooses.
class OutDoorBoats : public Component {
 public:
  // The row shown last.
  static inline Handle<OutDoorBoats> currentGarrage;

  Template boatListItem;  // A rectangle with a Button.

  // Takes the pool's boats, if it still has any, and plays the intro.
  void ShowPelmo(Handle<ObjectsPool> boatsPool, GarageNameEnum garageName);
  // Ends the intro at once.
  void StopBoatScrollCoroutine();
  bool CanSelect() const;
  // Stands a boat at its place in its list item.
  static void Seat(Object boat);

  void OnCreate() override;

 private:
  Routine Show(Handle<ObjectsPool> boatsPool, GarageNameEnum garageName);
  void BuildList(Handle<ObjectsPool> boatsPool, GarageNameEnum garageName);
  Routine Intro();
  void AllowSelecting();
  void OnTapBoat(Object item, Object boat, GarageNameEnum garageName);

  Handle<CustomInfinityScrollSnap> _customInfinityScrollSnap;
  int _totalBoatsCount = 0;
  bool _canSelect = false;
  RoutineId _showBoatsRoutine;
};

}  // namespace boats
