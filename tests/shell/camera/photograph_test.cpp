/*
 * Checks the camera flash and the photo card by reading the middle pixel of the rendered screen.
 * The camera's plain background stands for the world, so a change of its colour tells a stored
 * picture from the live view.
 */
#include "shell/camera/photograph.h"

#include <gtest/gtest.h>

#include "content/ride/road_overlays.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "support/stage.h"

namespace boats {
namespace {

class PhotographTest : public testing::Test {
 protected:
  PhotographTest() {
    BuildScope building;
    Object::Create("Camera").Add<Camera>()->backgroundColor = Color::Hex(0xFF0000);
    AddPhotograph();
  }

  Color32 ScreenCentre() const {
    const Texture screen = stage.Look();
    return screen.GetPixel(screen.Width() / 2, screen.Height() / 2);
  }

  // Matches the red background set in the constructor.
  static constexpr Color32 kWorld{255, 0, 0, 255};
  Stage stage;
};

TEST_F(PhotographTest, TheFlashCallsBackAtFullWhiteAndLeaves) {
  Color32 seen;
  // The pixel is read inside the callback, so the screen must be fully white at that very moment,
  // not a frame later.
  Photograph::instance->Flash({Unowned(), [&] { seen = ScreenCentre(); }});
  stage.Wait(0.5f);
  EXPECT_EQ(seen, (Color32{255, 255, 255, 255}));
  EXPECT_EQ(ScreenCentre(), kWorld);
}

TEST_F(PhotographTest, TheCardComesFromOutOfSightShowsTheWorldAsItWasAndLeaves) {
  const Handle<Photograph> photograph = Photograph::instance;
  std::string calls;
  photograph->SetOnOutAction({Unowned(), [&] { calls += "out "; }});
  photograph->TakePhoto(0, 2, {Unowned(), [&] { calls += "background "; }});
  stage.Await("the card", [&] { return photograph->_photo.ActiveSelf(); });
  // The top edge is below 0, so the whole card is still off the screen when it becomes active.
  EXPECT_LT(photograph->_image->object.Get<RectTransform>()->ScreenRect().max.y, 0);

  Camera::Main()->backgroundColor = Color::Hex(0x00FF00);
  stage.Wait(1.5f);
  // The world is green by now, so red in the middle can only come from the picture taken earlier.
  EXPECT_EQ(ScreenCentre(), kWorld);
  stage.Wait(2.2f);
  EXPECT_EQ(ScreenCentre(), (Color32{0, 255, 0, 255}));

  photograph->ShowPhoto(0, 4);
  photograph->HidePhoto(2, {Unowned(), [&] { calls += "hidden"; }});
  stage.Wait(2.7f);
  EXPECT_FALSE(photograph->_backlayer->object.ActiveSelf());
  // The order of the words is the order of the calls. "out" appears once although the card is
  // shown twice, so the action does not run for the second showing.
  EXPECT_EQ(calls, "background out hidden");
}

}  // namespace
}  // namespace boats
