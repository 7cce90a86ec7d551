/*
 * Runs the garage's layer animation forward and back, with one layer that moves its object and one
 * that shifts its texture, and checks the halfway values, the return and the completion calls.
 */
#include "garage/garage_animations.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "support/stage.h"

namespace boats {
namespace {

TEST(GarageAnimations, LayersSlideOrScrollByTheirStepsAndComeBack) {
  Stage stage;
  const Object wall = Object::Create("Wall", {1, 0});
  const auto paper = Object::Create("Paper").Add<RawImage>();
  const auto animations = Object::Create("Garage").Add<GarageAnimations>();
  animations->paralaxLayers = {{wall, ParalaxMethod::XPosition, 4},
                               {paper->object, ParalaxMethod::TextureOffset, 0.5f}};
  int completed = 0;
  const Action count(Unowned(), [&] { ++completed; });

  animations->AnimateNext(count);
  stage.Wait(0.5f);
  // Halfway, the wall has come to 1 - 4 / 2 = -1 and the paper to 0.5 / 2 = 0.25.
  EXPECT_NEAR(wall.Position().x, -1, 0.1f);
  EXPECT_NEAR(paper->offset.x, 0.25f, 0.02f);
  EXPECT_EQ(completed, 0);
  stage.Wait(0.6f);
  animations->AnimatePrevious(count);
  stage.Wait(1.1f);
  EXPECT_EQ(wall.Position().x, 1);
  EXPECT_EQ(paper->offset.x, 0);
  EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace boats
