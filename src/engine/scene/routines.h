#pragma once

#include "engine/scene/component.h"

namespace engine {

// The scheduler behind Component::StartRoutine.
class Routines {
 public:
  static RoutineId Start(Component& owner, Routine routine);
  static void Stop(RoutineId routine);
  static void StopAll(Component& owner);

  static void RunFrame();
  static void RunPhysicsStep();
  static void RunEndOfFrame();
  // No routine may be running.
  static void FreeStopped();

 private:
  static void Resume(RunningRoutine& running);
  static void ResumeThoseDue(bool (*isDue)(const RunningRoutine&));
};

}  // namespace engine
