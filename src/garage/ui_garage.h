#pragma once

#include "common/prelude.h"

namespace engine {
class Animator;
}

namespace boats {

class DepartmentsController;

// The garage's buttons: two arrows between the departments, the way back to the road and the way home.
class UIGarage : public Component {
 public:
  static inline Handle<UIGarage> instance;

  Handle<DepartmentsController> departmentsController;
  Object leftArrow;
  Object rightArrow;
  Object raceButton;
  Object homeButton;
  bool canGoBoatScene = true;
  int currentDepartmentIndex = 0;

  void GoNextDepartment();
  void GoPreviousDepartment();
  void GoBoatScene();
  void GoOutDoor();
  int GetCurrentDepartmentIndex() const { return currentDepartmentIndex; }

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

 private:
  bool IsInLastDepartment() const { return currentDepartmentIndex == _departmentsCount - 1; }
  void SwitchDepartment(int step);
  void FinishSwitch(int last);
  void EnableArrows(bool enabled);
  void MoveRaceButton(float y, std::string_view state);

  Handle<Animator> _rightArrowAnimator;
  Handle<Animator> _raceButtonAnimator;
  float _startPos = 0;  // In canvas units, which outlast a resize.
  int _departmentsCount = 0;
};

}  // namespace boats
