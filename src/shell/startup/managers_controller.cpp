/*
 * Lets the first instance set up input and managers; later copies are destroyed before either.
 */
#include "shell/startup/managers_controller.h"

#include "engine/input/input.h"

namespace boats {

void ManagersController::OnCreate() {
  if (instance) return object.Destroy();
  instance = this;
  object.KeepAcrossLoads();
  Input::SetMultiTouchEnabled(false);
  CreateGlobalManagers();
}

}  // namespace boats
