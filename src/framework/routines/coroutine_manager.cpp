/*
 * Keeps a list of running routines and moves them on by one step in an Update, the innermost
 * routine first. Starting a routine puts it into a pooled list node. Stopping it only empties the
 * node, and FreeStoppedNodes returns empty nodes to the pool once no update is walking the list.
 * Queues have a pool of their own and run as ordinary routines, whose done event brings the queue
 * back.
 */
#include "framework/routines/coroutine_manager.h"

#include "engine/platform/wall_clock.h"
#include "framework/routines/coroutine_queue.h"

namespace framework {
namespace {

// `theNode` empties when the routine is stopped, which an inner routine may do in its last step.
bool Step(const Steps theRoutine, const Steps& theNode) {
  // Both routines are held here as copies that share the frame, so one that stops itself in
  // mid-step empties its node without destroying the frame it is running in.
  const Steps inner = theRoutine.Current();
  if (inner && Step(inner, theNode)) return true;
  // When the inner routine has just ended, the outer one goes on in the same update.
  return theNode && theRoutine.MoveNext();
}

}  // namespace

Steps CoroutineManager::AsyncAction(Action theAction) {
  co_yield nullptr;
  if (theAction) theAction();
}

Steps CoroutineManager::WaitAction(float theTimeout, Action theAction) {
  // With a timeout of 0 the action runs at the third update: the first yields the wait, the second
  // starts its clock and the third finds the time over.
  co_yield WaitForSeconds(theTimeout);
  if (theAction) theAction();
}

Steps CoroutineManager::WaitForSeconds(float theTimeout) {
  const auto start = engine::WallClock::Now();
  do {
    co_yield nullptr;
  } while (std::chrono::duration<double>(engine::WallClock::Now() - start).count() < theTimeout);
}

// The address identifies the routine only until it ends, because the node is then reused for
// another.
const Steps* CoroutineManager::Start(Steps theCoroutine) {
  return &(AllocateNode(mCoroutines) = std::move(theCoroutine));
}
Steps CoroutineManager::StartAction(Action theAction) { return *Start(AsyncAction(std::move(theAction))); }
Steps CoroutineManager::StartAction(float theTimeout, Action theAction) {
  return *Start(WaitAction(theTimeout, std::move(theAction)));
}

CoroutineQueue& CoroutineManager::StartQueue() {
  const std::shared_ptr<CoroutineQueue> queue = AllocateQueue();
  queue->DoneEvent.Add(this, &CoroutineManager::FreeQueue);
  Start(queue->AsyncUpdate());
  return *queue;
}

bool CoroutineManager::Stop(const Steps& theCoroutine) {
  return StopFirst([&](const Steps& node) { return node == theCoroutine; });
}

bool CoroutineManager::Stop(const Steps* theNode) {
  return StopFirst([&](const Steps& node) { return &node == theNode; });
}

bool CoroutineManager::StopFirst(const std::function<bool(const Steps&)>& theMatch) {
  const auto found = std::ranges::find_if(mCoroutines, [&](const Steps& node) { return node && theMatch(node); });
  if (found == mCoroutines.end()) return false;
  *found = nullptr;
  FreeStoppedNodes();
  return true;
}

void CoroutineManager::StopAll() {
  std::ranges::fill(mCoroutines, Steps());
  FreeStoppedNodes();
}

void CoroutineManager::Update(float /*theDelta*/) {
  if (std::exchange(mUpdating, true)) return;
  for (auto next = mCoroutines.begin(); next != mCoroutines.end();) {
    // Moving on before the step decides when a new routine begins: one started by the last node
    // waits for the next update, as the walk is already at the end, while one started by an
    // earlier node is still reached in this one.
    Steps& node = *next++;
    bool goesOn = false;
    engine::Guarded([&] { goesOn = Step(node, node); });
    if (!goesOn) node = nullptr;
  }
  mUpdating = false;
  FreeStoppedNodes();
}

void CoroutineManager::FreeStoppedNodes() {
  if (mUpdating) return;
  for (auto next = mCoroutines.begin(); next != mCoroutines.end();) {
    const auto node = next++;
    if (!*node) FreeNode(mCoroutines, node);
  }
}

Steps& CoroutineManager::AllocateNode(Nodes& theList) {
  if (mNodePool.empty()) return theList.emplace_back();
  theList.splice(theList.end(), mNodePool, std::prev(mNodePool.end()));
  return theList.back();
}

void CoroutineManager::FreeNode(Nodes& theList, Nodes::iterator theNode) {
  *theNode = nullptr;
  mNodePool.splice(mNodePool.end(), theList, theNode);
}

std::shared_ptr<CoroutineQueue> CoroutineManager::AllocateQueue() {
  if (mQueuePool.empty()) mQueuePool.push_back(std::make_shared<CoroutineQueue>());
  const std::shared_ptr<CoroutineQueue> queue = std::move(mQueuePool.back());
  mQueuePool.pop_back();
  queue->SetManager(this);
  return queue;
}

bool CoroutineManager::FreeQueue(CoroutineQueue& theQueue) {
  // Clearing the manager below makes a second call for the same queue stop here, so it is not
  // pooled twice.
  if (theQueue.Manager() != this) return false;
  theQueue.SetManager(nullptr);
  theQueue.Dispose();
  if (auto shared = theQueue.weak_from_this().lock()) mQueuePool.push_back(std::move(shared));
  return true;
}

}  // namespace framework
