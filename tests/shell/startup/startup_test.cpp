/*
 * Checks what the startup components do when a scene loads or the screen changes shape: the
 * managers are made once, while objects and colliders follow the aspect ratio. The tests share no
 * fixture; each builds its own stage.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "shell/startup/device_fit.h"
#include "shell/startup/managers_controller.h"
#include "support/log_watch.h"
#include "support/stage.h"

namespace boats {
namespace {

TEST(Startup, TheManagersAreMadeOnceHoweverManyScenesAskForThem) {
  int made = 0;
  const auto build = [&] {
    // The controller in the second scene gives way to the first one without running this prefab,
    // so made stays at 1.
    Object::Create("Managers").Add<ManagersController>()->globalManagersPrefab = {
        "Global", [&] { return ++made, Object::Create(""); }};
  };
  Stage stage({.scenes = {{"one", build}, {"two", build}}});
  stage.Frames();
  const auto first = ManagersController::instance;
  Scenes::Load("two");
  stage.Frames();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(FindComponents<ManagersController>(), std::vector{first});
  EXPECT_TRUE(first->object.Find("Global(Clone)"));
}

TEST(Startup, ObjectsAndCollidersFollowTheScreensShape) {
  Stage stage;
  const Object holder = Object::Create("holder"), square = holder.AddChild("square"), wide = holder.AddChild("wide");
  const auto box = AddBox(holder, {1, 1});
  holder.Add<AspectDependedObjects>()->targetApects = {{AspectRatio::Aspect_4by3, {square}},
                                                       {AspectRatio::AspectOthers, {wide}}};
  const auto size = holder.Add<ColliderSize>();
  size->XSize4x3 = 4;
  size->XSize16x9 = 16;
  // The order of the rows counts. At 2.4 to 1 neither width applies and the box keeps 4 from the
  // row before. The upright 1536 by 2048 counts as 4 by 3 for the objects, but the box keeps its
  // 16.
  for (const auto& [width, height, isSquare, boxWidth] :
       {std::tuple{2048, 1536, true, 4}, {2400, 1000, false, 4}, {1920, 1080, false, 16}, {1536, 2048, true, 16}}) {
    stage.Resize(width, height);
    EXPECT_EQ(square.ActiveSelf(), isSquare) << width;
    EXPECT_EQ(wide.ActiveSelf(), !isSquare) << width;
    EXPECT_EQ(box->size, Vec2(boxWidth, 1)) << width;
  }
}

TEST(Startup, AColliderSizeWithoutABoxOnItsObjectDoesNothing) {
  Stage stage;
  const LogWatch watch;
  Object::Create("holder").Add<ColliderSize>()->XSize4x3 = 4;
  // Visits both shapes that have a width to set, as either could reach for the missing box.
  for (const auto& [width, height] : {std::pair{2048, 1536}, {1920, 1080}}) stage.Resize(width, height);
  EXPECT_EQ(watch.Errors(), std::vector<std::string>());
}

}  // namespace
}  // namespace boats
