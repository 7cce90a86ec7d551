#pragma once

#include "common/prelude.h"

namespace boats {

// Makes the global managers once and keeps them for the whole run; a copy in a later scene removes itself.
class ManagersController : public Component {
 public:
  static inline Handle<ManagersController> instance;

  Template globalManagersPrefab;

  void OnCreate() override;

 private:
  void CreateGlobalManagers() { Instantiate(globalManagersPrefab, object); }
};

}  // namespace boats
