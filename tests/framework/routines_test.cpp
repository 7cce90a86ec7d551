/*
 * Checks the coroutine manager and its two kinds of queue by spelling. Routines append letters to
 * `heard` and Updates adds a dot after each update, so a string such as "a..b." shows in which
 * update each step ran. The manager is always given a time step of zero; waits depend on the wall
 * clock, which a test can freeze and move.
 */
#include <gtest/gtest.h>

#include "engine/platform/wall_clock.h"
#include "framework/routines/coroutine_queue.h"

namespace framework {
namespace {

using namespace std::chrono_literals;

struct Scheduler : testing::Test {
  ~Scheduler() override { engine::WallClock::frozenAt.reset(); }

  // Notes each letter in a step of its own.
  Steps Spell(std::string letters) {
    // The letters are taken by value because the coroutine goes on reading them long after the
    // call has returned.
    for (const char letter : letters) {
      heard += letter;
      co_yield nullptr;
    }
  }
  static Steps Forever(std::function<void()> step) {
    while (true) {
      step();
      co_yield nullptr;
    }
  }
  std::function<void()> Note(char letter) {
    return [this, letter] { heard += letter; };
  }
  // A dot ends each update.
  std::string Updates(int count) {
    for (int i = 0; i < count; ++i) {
      manager.Update(0);
      heard += '.';
    }
    return std::exchange(heard, "");
  }

  CoroutineManager manager;
  std::string heard;
};

TEST_F(Scheduler, AQueueRunsItsRoutinesInTurnAndIsThenRecycled) {
  CoroutineQueue& queue = manager.StartQueue().Add(Spell("rs")).AddAction(Note('a')).OnDone(Note('d'));
  queue.DoneEvent.Add(engine::Unowned(), Note('e'));
  EXPECT_FALSE(CoroutineManager().FreeQueue(queue));
  // By update: nothing, r, s, nothing, nothing, "ade", nothing. The OnDone handler runs before the
  // event's.
  EXPECT_EQ(Updates(7), ".r.s...ade..");
  EXPECT_EQ(&manager.StartQueue(), &queue);
  // The recycled queue must have lost its old routines and handlers.
  EXPECT_EQ(Updates(3), "...");
}

TEST_F(Scheduler, WaitsGoByTheWallClock) {
  engine::WallClock::frozenAt = engine::WallClock::Now();
  manager.StartAction(2, Note('w'));
  manager.StartAction(Note('a'));
  EXPECT_EQ(Updates(4), ".a...");
  *engine::WallClock::frozenAt += 2s;
  EXPECT_EQ(Updates(2), "w..");
}

TEST_F(Scheduler, ARoutineMayStopTheNextOneItselfOrAll) {
  const Steps next = Spell("nnn");
  // The lambda holds `stopper` by reference, since the variable gets its value only after the
  // lambda is made.
  Steps stopper = Forever([&] { heard += manager.Stop(next) && manager.Stop(stopper) ? "s" : "?"; });
  manager.Start(stopper);
  manager.Start(next);
  manager.Start(Spell("lll"));
  // `next` is stopped before its first step, so no n is heard, while the third routine still gets
  // its turn in the same update.
  EXPECT_EQ(Updates(2), "sl.l.");
  EXPECT_FALSE(manager.Stop(next) || manager.Stop(&stopper));

  manager.Start(Forever([&] { manager.StopAll(), manager.Start(Spell("z")); }));
  manager.Start(Spell("x"));
  // The last l, then StopAll ends everything, including x and the caller; z, started afterwards,
  // still runs in this update.
  EXPECT_EQ(Updates(2), "lz..");
}

TEST_F(Scheduler, AnAsyncQueueRefusesToStartDuringItsRunAndEndsEmpty) {
  AsyncQueue queue(&manager);
  queue.Add(Spell("a"));
  queue.Add(Spell("b"));
  EXPECT_TRUE(queue.Start(Note('!')));
  EXPECT_EQ(Updates(1), ".");
  EXPECT_FALSE(queue.Start());
  EXPECT_EQ(Updates(4), "a..b.!.");
  EXPECT_TRUE(queue.Start(Note('!')));
  // The queue is empty after its run, so a new start goes straight to the end handler.
  EXPECT_EQ(Updates(1), "!.");
}

}  // namespace
}  // namespace framework
