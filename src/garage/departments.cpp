/*
 * Shows and hides a department's objects, finds one by name, and switches the garage from one
 * department to another.
 */
#include "garage/departments.h"

#include "common/timer.h"

namespace boats {

void DepartmentBase::ShowObjects(bool shown) {
  for (const Object piece : departMentObjects) piece.SetActive(shown);
}

Object DepartmentBase::GetObjectFromPool(std::string_view objectName) const {
  if (departMentObjects.empty()) Log::Warning("There are no game objects in departmentObjects!");
  const auto found = std::ranges::find(departMentObjects, objectName, &Object::Name);
  return found == departMentObjects.end() ? Object() : *found;
}

void DepartmentsController::GoToDepartment(int index) {
  // A bad index, even a negative one, throws here, before anything has changed.
  departments.at(index)->PrepareCar();
  currentDepartmentIndex = index;
  Timer::instance->StartTimer(true);
}

}  // namespace boats
