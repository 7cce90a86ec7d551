/*
 * Runs lists of routines in order by yielding each one as an inner routine of a single outer
 * routine, which the manager steps. CoroutineQueue borrows its nodes from the manager and is kept
 * alive by its own run, while AsyncQueue is watched through a handle and may vanish between steps.
 */
#include "framework/routines/coroutine_queue.h"

namespace framework {

CoroutineQueue& CoroutineQueue::Add(Steps theCoroutine) {
  if (mManager) mManager->AllocateNode(mQueue) = std::move(theCoroutine);
  return *this;
}

CoroutineQueue& CoroutineQueue::AddAction(Action theAction) {
  return Add(CoroutineManager::AsyncAction(std::move(theAction)));
}

CoroutineQueue& CoroutineQueue::AddAction(float theTimeout, Action theAction) {
  return Add(CoroutineManager::WaitAction(theTimeout, std::move(theAction)));
}

CoroutineQueue& CoroutineQueue::OnDone(Action theAction) {
  mDoneAction = std::move(theAction);
  return *this;
}

// By position, since a routine may dispose of the queue that runs it.
Steps CoroutineQueue::Run(std::shared_ptr<CoroutineQueue> /*theKeepAlive*/) {
  for (std::size_t index = 0; index < mQueue.size(); ++index) co_yield *std::next(mQueue.begin(), index);
  // The action is taken out before the call, so it may dispose of the queue without destroying the
  // function that is running.
  if (const Action done = std::exchange(mDoneAction, nullptr)) done();
  DoneEvent.RaiseOnce(*this);
}

void CoroutineQueue::Dispose() {
  while (mManager && !mQueue.empty()) mManager->FreeNode(mQueue, mQueue.begin());
  mQueue.clear();
  mDoneAction = nullptr;
  DoneEvent.Clear();
}

bool AsyncQueue::Start(CoroutineManager::Action theComplete) {
  if (mIsRun || !mCorouteinManager) return false;
  mCorouteinManager->Start(Run(this, std::move(theComplete)));
  return true;
}

Steps AsyncQueue::Run(engine::Handle<AsyncQueue> theQueue, CoroutineManager::Action theComplete) {
  if (theQueue) theQueue->mIsRun = true;
  for (std::size_t index = 0; theQueue && index < theQueue->mQueue.size(); ++index) co_yield theQueue->mQueue[index];
  if (theQueue && theComplete) theComplete();
  // The completion action may have destroyed the queue, so the handle is tested again. Until the
  // flag is cleared below, a Start from within that action returns false.
  if (!theQueue) co_return;
  theQueue->mQueue.clear();
  theQueue->mIsRun = false;
  co_yield nullptr;
}

}  // namespace framework
