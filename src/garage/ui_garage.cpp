/*
 * Moves the garage from one department to its neighbour and leaves it for the boat or outdoor
 * scene. Both directions run SwitchDepartment, which locks touches, changes the index and starts
 * the animation; FinishSwitch, run when that completes, puts the old department away and unlocks.
 * The race button slides to the right arrow's height in the last department, where that arrow is
 * hidden, and back on leaving it. The index is shared by all these steps, so it matters whether a
 * check comes before or after the switch.
 */
#include "garage/ui_garage.h"

#include "common/constants_boat.h"
#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "garage/departments.h"
#include "garage/garage_animations.h"
#include "ride/boat_data.h"
#include "shell/menus/slide.h"
#include "shell/scenes/scene_transition.h"
#include "shell/scenes/switch_scene.h"
#include "shell/touch/lock_touches.h"

namespace boats {
namespace {

constexpr float kRaceButtonSeconds = 1;

float HeightOf(Object button) { return button.Get<RectTransform>()->AnchoredPosition().y; }

}  // namespace

void UIGarage::OnFirstFrame() {
  _rightArrowAnimator = rightArrow.GetInChildren<Animator>();
  _raceButtonAnimator = raceButton.GetInChildren<Animator>();
  // The resting height has to be read before the first slide, since GoPreviousDepartment sends the
  // button back to it.
  _startPos = HeightOf(raceButton);
  _departmentsCount = departmentsController->GetDepartmentsCount();
  departmentsController->GoToDepartment(currentDepartmentIndex);
  for (const auto& button : raceButton.GetAllInChildren<Button>(Include::Inactive)) {
    button->onClick.Add(this, &UIGarage::GoBoatScene);
  }
  SceneTransition::onOutDoorLoadStart.Add(this, [] { BoatData::instance->HideBoat(); });
}

void UIGarage::GoNextDepartment() {
  if (IsInLastDepartment()) return;
  SwitchDepartment(1);
  if (IsInLastDepartment()) MoveRaceButton(HeightOf(rightArrow), "RaceButton");
}

void UIGarage::GoPreviousDepartment() {
  if (currentDepartmentIndex == 0) return;
  // Asked before the index changes, while GoNextDepartment asks after it: of 4 departments, the
  // step from 2 to 3 moves the button and the step from 3 to 2 moves it back.
  if (IsInLastDepartment()) MoveRaceButton(_startPos, "RaceButtonOnpos");
  SwitchDepartment(-1);
}

void UIGarage::SwitchDepartment(int step) {
  LockTouches::Lock();
  const int last = std::exchange(currentDepartmentIndex, currentDepartmentIndex + step);
  leftArrow.SetActive(currentDepartmentIndex > 0);
  rightArrow.SetActive(!IsInLastDepartment());
  EnableArrows(false);
  // The old department stays active as well while the animation runs, and goes in FinishSwitch.
  departmentsController->departments[currentDepartmentIndex]->ActivateObjects();
  const Action onComplete{this, &UIGarage::FinishSwitch, last};
  if (step > 0) {
    GarageAnimations::instance->AnimateNext(onComplete);
  } else {
    GarageAnimations::instance->AnimatePrevious(onComplete);
  }
  departmentsController->GoToDepartment(currentDepartmentIndex);
}

void UIGarage::FinishSwitch(int last) {
  departmentsController->departments[last]->DeactivateObjects();
  EnableArrows(true);
  if (currentDepartmentIndex < last) _raceButtonAnimator->SetEnabled(false);
  // A scene switch that began during the animation keeps the touches locked.
  if (!SceneTransition::IsSwitching()) LockTouches::Unlock();
}

void UIGarage::EnableArrows(bool enabled) {
  // One arrow is hidden at either end, so the search has to include inactive buttons.
  for (const Object arrow : {leftArrow, rightArrow})
    arrow.GetInChildren<Button>(Include::Inactive)->interactable = enabled;
  _rightArrowAnimator->SetEnabled(enabled);
}

void UIGarage::MoveRaceButton(float y, std::string_view state) {
  const auto rect = raceButton.Get<RectTransform>();
  // A quick return can find the last slide still running, and the two would pull the button to
  // different heights.
  Tweens::Kill(rect);
  SlideY(rect, y, kRaceButtonSeconds);
  _raceButtonAnimator->SetEnabled(true);
  _raceButtonAnimator->Play(state);
}

// A switch that is under way keeps its own idea of where the boat goes.
void UIGarage::GoBoatScene() {
  if (!canGoBoatScene || SceneTransition::IsSwitching()) return;
  BoatData::instance->fromMiniGame = true;
  SceneTransition::Instance()->LoadScene(ConstantsBoat::boatScene, 0);
}

void UIGarage::GoOutDoor() {
  if (SceneTransition::IsSwitching()) return;
  object.GetOrAdd<SwitchScene>()->LoadSceneTaponHome(ConstantsBoat::outDoorScene);
  BoatData::instance->fromMiniGame = false;
}

}  // namespace boats
