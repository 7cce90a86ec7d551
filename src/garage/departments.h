#pragma once

#include "common/prelude.h"

namespace boats {

// One station of the garage.
class DepartmentBase : public Component {
 public:
  std::vector<Object> departMentObjects;  // Shown only while it is on the screen.

  virtual void ActivateObjects() { ShowObjects(true); }
  virtual void DeactivateObjects() { ShowObjects(false); }
  // The boat has come to this department.
  virtual void PrepareCar() {}
  Object GetObjectFromPool(std::string_view objectName) const;

 private:
  void ShowObjects(bool shown);
};

class DepartmentsController : public Component {
 public:
  static constexpr int kPainting = 0;

  static inline Handle<DepartmentsController> instance;

  std::vector<Handle<DepartmentBase>> departments;
  int currentDepartmentIndex = kPainting;

  void GoToDepartment(int index);
  int GetDepartmentsCount() const { return static_cast<int>(departments.size()); }

  void OnCreate() override { instance = this; }
};

}  // namespace boats
