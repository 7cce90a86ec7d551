#pragma once

#include <functional>
#include <list>
#include <vector>

#include "engine/core/lifetime.h"
#include "framework/routines/steps.h"

namespace framework {

class CoroutineQueue;

// Steps its routines once in each Update. A routine may start and stop any routine, itself included.
class CoroutineManager : public engine::Lifetime {
 public:
  using Action = std::function<void()>;
  using Nodes = std::list<Steps>;

  // Runs the action at the second update.
  static Steps AsyncAction(Action theAction);
  static Steps WaitAction(float theTimeout, Action theAction);
  // By the wall clock, from its first step.
  static Steps WaitForSeconds(float theTimeout);

  // Gives the routine's node.
  const Steps* Start(Steps theCoroutine);
  Steps StartAction(Action theAction);
  Steps StartAction(float theTimeout, Action theAction);
  // The queue goes back to the pool when it has finished, so do not keep it beyond that.
  CoroutineQueue& StartQueue();

  // False when it is not running here.
  bool Stop(const Steps& theCoroutine);
  bool Stop(const Steps* theNode);
  void StopAll();
  void Update(float theDelta);

  // Nodes move between the pool and a list. Allocating appends one to the list.
  Steps& AllocateNode(Nodes& theList);
  void FreeNode(Nodes& theList, Nodes::iterator theNode);
  std::shared_ptr<CoroutineQueue> AllocateQueue();
  // False for a queue that is not this scheduler's.
  bool FreeQueue(CoroutineQueue& theQueue);

 private:
  bool StopFirst(const std::function<bool(const Steps&)>& theMatch);
  void FreeStoppedNodes();

  // A stopped routine leaves an empty node here until no update is walking the list.
  Nodes mCoroutines;
  Nodes mNodePool;
  std::vector<std::shared_ptr<CoroutineQueue>> mQueuePool;
  bool mUpdating = false;
};

}  // namespace framework
