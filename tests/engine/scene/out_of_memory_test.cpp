#include <gmock/gmock.h>

#include "engine/tween/tweens.h"
#include "support/log_watch.h"
#include "support/stage.h"

namespace boats {
namespace {

// A component whose hooks find no memory, as every hook does once it has run out.
struct Starved : Component {
  void OnCreate() override {
    if (inCreate) throw std::bad_alloc();
  }
  void OnFrame() override {
    if (inFrame) throw std::bad_alloc();
  }
  void OnQuit() override {
    if (inQuit) throw std::bad_alloc();
  }
  bool inCreate = false;
  bool inFrame = false;
  bool inQuit = false;
};

// Running out of memory is no fault of one callback, so it ends the frame, and the program can end with one line,
// rather than each callback logging it and the next one running out too.
TEST(OutOfMemory, EndsTheFrameFromAnyCallbackWithoutALine) {
  const std::vector<std::pair<const char*, std::function<void()>>> starvings = {
      {"a hook", [] { Object::Create("starved").Add<Starved>()->inFrame = true; }},
      // Woken at the end of the template's build, from which nothing may be thrown.
      {"waking a template",
       [] {
         Instantiate({"starved", [] {
                        const Object root = Object::Create("starved");
                        root.Add<Starved>()->inCreate = true;
                        return root;
                      }});
       }},
      {"a tween's callback",
       [] { Sequence(Unowned()).AppendCallback(Action(Unowned(), [] { throw std::bad_alloc(); })); }},
  };
  for (const auto& [where, starve] : starvings) {
    const LogWatch watch;
    Stage stage;
    starve();
    EXPECT_THROW(stage.Frames(), std::bad_alloc) << where;
    EXPECT_THAT(watch.Errors(), testing::IsEmpty()) << where;
  }
}

TEST(OutOfMemory, ATemplateThatRunsOutWhileItIsBuiltWakesNoneOfIt) {
  const Stage stage;
  Handle<Starved> built;
  EXPECT_THROW(Instantiate({"unfinished",
                            [&] {
                              const Object root = Object::Create("unfinished");
                              built = root.Add<Starved>();
                              throw std::bad_alloc();
                              return root;
                            }}),
               std::bad_alloc);
  ASSERT_TRUE(built);
  EXPECT_FALSE(built->Created());
}

struct Saver : Component {
  void OnQuit() override { *saved = true; }
  bool* saved = nullptr;
};

// The engine's end, from which nothing may be thrown, as the game's stores are saved. One that finds no memory keeps
// no other from saving.
TEST(OutOfMemory, AQuitLeavesUndoneOnlyWhatFindsNoMemory) {
  const LogWatch watch;
  bool saved = false;
  {
    const Stage stage;
    Object::Create("starved").Add<Starved>()->inQuit = true;
    Object::Create("saver").Add<Saver>()->saved = &saved;
  }
  EXPECT_TRUE(saved);
  EXPECT_THAT(watch.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace boats
