#pragma once

#include "framework/common/handlers.h"
#include "framework/common/resettable.h"
#include "framework/routines/coroutine_manager.h"

namespace framework {

// Runs routines one after another: `manager.StartQueue().Add(first).AddAction(second).OnDone(last)`.
class CoroutineQueue final : public IResettable, public std::enable_shared_from_this<CoroutineQueue> {
 public:
  using EventHandler = engine::Callback<CoroutineQueue&>;
  using Action = CoroutineManager::Action;

  // Raised once, after the done action.
  Handlers<EventHandler> DoneEvent;

  // A queue without a manager takes nothing.
  CoroutineQueue& Add(Steps theCoroutine);
  CoroutineQueue& AddAction(Action theAction);
  CoroutineQueue& AddAction(float theTimeout, Action theAction);
  CoroutineQueue& OnDone(Action theAction);

  engine::Handle<CoroutineManager> Manager() const { return mManager; }
  void SetManager(engine::Handle<CoroutineManager> theManager) { mManager = theManager; }
  // The routine that works through the queue, what is added meanwhile included. It keeps a shared queue alive.
  Steps AsyncUpdate() { return Run(weak_from_this().lock()); }

  void Expose() override {}
  void Dispose() override;

 private:
  Steps Run(std::shared_ptr<CoroutineQueue> theKeepAlive);

  CoroutineManager::Nodes mQueue;
  engine::Handle<CoroutineManager> mManager;
  Action mDoneAction;
};

// A list of routines that is run on request, and emptied by each run. Destroying it ends its run.
class AsyncQueue : public engine::Lifetime {
 public:
  explicit AsyncQueue(engine::Handle<CoroutineManager> theCorouteinManager) : mCorouteinManager(theCorouteinManager) {}

  void Add(Steps theCoroutine) { mQueue.push_back(std::move(theCoroutine)); }
  // False during a run, which begins with the next update, and without a scheduler.
  bool Start(CoroutineManager::Action theComplete = {});

 private:
  static Steps Run(engine::Handle<AsyncQueue> theQueue, CoroutineManager::Action theComplete);

  std::vector<Steps> mQueue;
  bool mIsRun = false;
  engine::Handle<CoroutineManager> mCorouteinManager;
};

}  // namespace framework
