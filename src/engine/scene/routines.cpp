/*
 * Runs the routines of components from wait to wait. Start runs one up to its first wait, which
 * notes in the record at `current` what to resume and when; later passes resume those that are
 * due. Stopping only ends the record's life, and FreeStopped frees it with its coroutine, so a
 * routine can be stopped while it is still on the stack.
 */
#include "engine/scene/routines.h"

#include "engine/core/time.h"

namespace engine {

struct RunningRoutine : Lifetime {
  RunningRoutine(Component& owner, Routine routine) : owner(&owner), routine(std::move(routine)) {}

  Component* owner;  // Stops its routines before it dies.
  Routine routine;
  // The innermost coroutine, so a nested routine while an outer one awaits it.
  std::coroutine_handle<> waiting;
  Wait::Kind waitsFor = Wait::Kind::Seconds;
  double wakeTime = 0;
  std::int64_t waitFrame = 0;
};

namespace {

// Sums of sixtieths must not miss a round number of seconds by a rounding error.
constexpr double kTimeSlack = 1e-5;

// Held by pointer, so a record stays in place when a routine starts another and the vector grows.
std::vector<std::unique_ptr<RunningRoutine>> routines;
RunningRoutine* current = nullptr;

double ClockOf(Wait::Kind kind) {
  return kind == Wait::Kind::RealSeconds ? Time::PreciseUnscaledNow() : Time::PreciseNow();
}

bool TimeHasCome(const RunningRoutine& running) {
  const bool timed = running.waitsFor == Wait::Kind::Seconds || running.waitsFor == Wait::Kind::RealSeconds;
  // The frame test lets a wait of 0 seconds begun in frame 7 end in frame 8 at the earliest.
  return timed && running.waitFrame < Time::FrameCount() && running.wakeTime <= ClockOf(running.waitsFor) + kTimeSlack;
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  current->waiting = waiting;
  current->waitsFor = _kind;
  current->wakeTime = ClockOf(_kind) + _seconds;
  current->waitFrame = Time::FrameCount();
}

RoutineId Routines::Start(Component& owner, Routine routine) {
  if (!owner.Life().Alive() || !owner.object.ActiveInHierarchy()) return {};
  RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  ++owner._routineCount;
  running.waiting = running.routine._coroutine;
  Resume(running);
  return &running;
}

void Routines::Stop(RoutineId routine) {
  if (!routine) return;
  --routine->owner->_routineCount;
  routine->EndLife();
}

void Routines::StopAll(Component& owner) {
  for (std::size_t i = 0; i < routines.size() && owner._routineCount > 0; ++i) {
    if (routines[i]->owner == &owner) Stop(routines[i].get());
  }
}

void Routines::Resume(RunningRoutine& running) {
  // A routine may start another, so the outer one is put back for its own next wait.
  RunningRoutine* const outer = std::exchange(current, &running);
  running.waiting.resume();
  current = outer;
  if (!running.routine._coroutine.done()) return;
  Stop(&running);
  // Rethrows what the routine threw, after it has been stopped.
  Guarded([&] { running.routine.await_resume(); });
}

void Routines::ResumeThoseDue(bool (*isDue)(const RunningRoutine&)) {
  // The count is fixed beforehand, so routines started during the pass wait for a later one. The
  // life test skips those that an earlier routine stopped.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    if (routines[i]->Life().Alive() && isDue(*routines[i])) Resume(*routines[i]);
  }
}

void Routines::RunFrame() { ResumeThoseDue(TimeHasCome); }

void Routines::RunPhysicsStep() {
  ResumeThoseDue([](const RunningRoutine& running) { return running.waitsFor == Wait::Kind::PhysicsStep; });
}

void Routines::RunEndOfFrame() {
  ResumeThoseDue([](const RunningRoutine& running) { return running.waitsFor == Wait::Kind::EndOfFrame; });
}

void Routines::FreeStopped() {
  std::erase_if(routines, [](const auto& running) { return !running->Life().Alive(); });
}

}  // namespace engine
