/*
 * Builds canvases in code, feeds finger reports to the input and steps frames, then checks layout
 * rectangles, pointer events, raycasts and screenshot pixels. Each finger helper reports one
 * change and runs a frame, since the events are dealt out during frames. Sizes are given in canvas
 * units but touches and screen rectangles in pixels, so at the fixture's screen size a target 200
 * wide covers 100 pixels.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "support/stage.h"

namespace boats {
namespace {

// Writes down pointer events in the order they arrive. Take empties the record, so each check
// covers one gesture.
struct Listener : Component, PointerHandler {
  std::string heard;
  void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
  void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }
  std::string Take() { return std::exchange(heard, ""); }
};

// On a screen of 1400 x 700, so that a canvas unit is half a pixel.
class Ui : public testing::Test {
 protected:
  // The members are built before this body runs, so the frame lays out the canvas for the new size
  // before a test adds to it.
  Ui() {
    Screen::Resize(1400, 700);
    stage.Frames();
  }

  static Object AddTarget(Object parent, Vec2 size, Vec2 position = {0, 0}) {
    const Object object = AddRect(parent, "Target", size, position)->object;
    object.Add<Image>()->raycastTarget = true;
    return object;
  }

  void Press(Vec2 at) {
    // Remembers the spot, as Slide moves on from it and Lift reports the release there.
    Input::ReportFingerDown(0, _finger = at);
    stage.Frames();
  }
  // Spreads the way evenly over the frames, so that a drag has a speed to coast with when it is
  // let go.
  void Slide(Vec2 by, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Input::ReportFingerMove(0, _finger += by / float(frames));
      stage.Frames();
    }
  }
  void Lift() {
    Input::ReportFingerUp(0, _finger);
    stage.Frames();
  }
  void Tap(Vec2 at) {
    Press(at);
    Lift();
  }

  // A view 600 wide on three items of that width.
  Handle<ScrollView> AddList() {
    const auto view = AddTarget(canvas, {600, 300}).Add<ScrollView>();
    view->object.Add<RectMask>();
    view->content = AddRect(view->object, "Content", {1800, 300});
    // Positions count from the middle of the content, so the first item is at -600. The content
    // can travel 1800 - 600 = 1200 units, which makes one item half of the normalized range.
    for (const float x : {-600, 0, 600}) AddTarget(view->content->object, {600, 300}, {x, 0}).Add<Listener>();
    view->SetNormalizedPosition(0);
    return view;
  }

  const Vec2 kMiddle{700, 350};
  Stage stage;
  Handle<EventSystem> events = Object::Create("Events").Add<EventSystem>();
  Object canvas = AddCanvas("Canvas")->object;

 private:
  Vec2 _finger{0};
};

TEST_F(Ui, AnchorsAndLayoutsFollowAResize) {
  const auto corner = AddRect(AddStretchedRect(canvas, "Panel", 100)->object, "Corner", {200, 100});
  corner->Place(Anchor::kTopRight, {-100, -50});
  const auto column = AddStretchedRect(canvas, "Column")->object.Add<LayoutGroup>();
  column->axis = Axis::Vertical;
  column->alignment = Anchor::kTopLeft;
  column->spacing = 20;
  AddRect(column->object, "First", {100, 80});
  AddRect(column->object, "Hidden", {100, 500})->object.SetActive(false);
  const auto second = AddRect(column->object, "Second", {100, 100});
  stage.Frames();
  // The panel's inset of 100 units is 50 pixels, putting its top right corner at (1350, 650). The
  // offset is half the size of the rectangle, so the two corners meet.
  EXPECT_EQ(corner->ScreenRect(), (Rect{{1250, 600}, {1350, 650}}));

  Screen::Resize(2100, 1400);
  stage.Frames();
  EXPECT_EQ(corner->ScreenRect(), (Rect{{1800, 1200}, {2000, 1300}}));
  // A unit is now one pixel. The first item takes 80 from the top and the spacing 20, so the
  // second spans 1300 down to 1200. The inactive item gets neither room nor spacing.
  EXPECT_EQ(second->ScreenRect(), (Rect{{0, 1200}, {100, 1300}}));
}

TEST_F(Ui, APressClicksOnlyWhenItEndsWhereItBegan) {
  const auto listener = AddTarget(canvas, {200, 200}).Add<Listener>();
  Tap(kMiddle);
  EXPECT_EQ(listener->Take(), "enter down up click exit ");

  Press(kMiddle);
  // The target reaches 50 pixels from its middle, so this leaves it. The release still goes to the
  // target that was pressed, but without a click.
  Slide({200, 0});
  Lift();
  EXPECT_EQ(listener->Take(), "enter down exit up ");

  Press(kMiddle);
  events->SetEnabled(false);
  stage.Frames();
  events->SetEnabled(true);
  Lift();
  EXPECT_EQ(listener->Take(), "enter down up exit ") << "switching input off ends the press";
}

TEST_F(Ui, TheTopmostTargetHidesLowerCanvasesAndTheWorld) {
  Object::Create("Camera").Add<Camera>();
  const auto world = AddCircleTrigger(Object::Create("Head"), 1)->object.Add<Listener>();
  const Object high = AddTarget(AddCanvas("High", 5)->object, {200, 200});
  const Object low = AddTarget(AddCanvas("Low", 1)->object, {200, 200});
  // The canvas with the higher order wins, although the lower one was added later.
  EXPECT_EQ(EventSystem::Raycast(kMiddle), high);
  high.Add<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(EventSystem::Raycast(kMiddle), low);
  Tap(kMiddle);
  // The low target covers the circle in the world, which therefore hears nothing.
  EXPECT_EQ(world->Take(), "");

  // Scaled to nothing, the low target can no longer be hit, and the tap falls through to the
  // world.
  low.SetLocalScale(0.f);
  Tap(kMiddle);
  EXPECT_EQ(world->Take(), "enter down up click exit ");
}

TEST_F(Ui, AButtonSquashesAtOnceYetTakesAFingerOnItsEdge) {
  const auto button = AddTarget(canvas, {200, 200}).Add<Button>();
  button->onClick.Add(button, [&] { canvas.DestroyNow(), events->DestroyNow(); });
  // One pixel inside the edge. The squash shrinks only the drawn scale, so the finger stays on the
  // button while the picture draws back from under it, and the release still clicks.
  Press(kMiddle + Vec2(0, 49));
  EXPECT_LT(button->object.Get<RectTransform>()->drawScale.y, 1);
  stage.Wait(1);
  Lift();
  // Only the click destroys the canvas, so this also proves that it came.
  EXPECT_FALSE(canvas) << "and the click may destroy everything";
}

TEST_F(Ui, AListTakesTheDragFromItsItemCoastsAndSpringsBack) {
  const auto view = AddList();
  Press(kMiddle);
  Slide({-100, 0}, 10);
  Lift();
  // The press began on the first item, but once the list takes over the drag the release must not
  // click it.
  EXPECT_EQ(view->content->object.Child(0).Get<Listener>()->heard.find("click"), std::string::npos);
  const float released = view->NormalizedPosition();
  // 100 pixels are 200 units, out of the 1200 that the content can travel.
  EXPECT_NEAR(released, 200 / 1200.f, 0.03f);
  stage.Wait(0.5f);
  EXPECT_GT(view->NormalizedPosition(), released + 0.15f);

  Press(kMiddle);
  // 650 pixels are 1300 units, more than the whole travel, so the list is pulled past its start
  // and has to spring back.
  Slide({650, 0}, 10);
  Lift();
  stage.Wait(2);
  EXPECT_NEAR(view->NormalizedPosition(), 0, 0.001f);
  // The view ends 150 pixels from the middle. The second item lies under this point but outside
  // the mask.
  EXPECT_FALSE(EventSystem::IsOverUi(kMiddle + Vec2(200, 0))) << "the mask cuts off touches too";
}

TEST_F(Ui, AnEndlessListAlwaysHasTheRightItemInView) {
  const auto view = AddList();
  view->object.Add<EndlessScroll>()->Init();
  for (const int page : {1, 3, 8, -1, -12}) {
    view->SetNormalizedPosition(page / 2.f);
    stage.Frames(20);
    // Half a normalized unit is one item, so pages beyond 0 to 2 wrap around. Adding 30 keeps the
    // remainder from going negative: page -1 gives 29 % 3 = 2, the last item.
    EXPECT_EQ(EventSystem::Raycast(kMiddle).SiblingIndex(), (page + 30) % 3) << page;
  }
}

TEST_F(Ui, ACanvasInTheWorldFollowsTheCameraAndDrawsAScrolledTexture) {
  const Object camera = Object::Create("Camera").Add<Camera>()->object;
  const auto image =
      AddRect(AddCanvas("InWorld", 0, false)->object, "Belt", {400, 200}, {600, 0})->object.Add<RawImage>();
  image->raycastTarget = true;
  image->texture = Texture::Create(32, 2);
  for (int i = 0; i < 64; ++i) image->texture.SetPixel(i % 32, i / 32, {uint8_t(i % 32 < 16 ? 255 : 0), 0, 0, 255});
  image->texture.Apply();
  // Shifts the texture by half its width, with wrapping. The red left half then shows on the
  // right: a quarter of the way across reads from -0.25, which is 0.75 and black.
  image->offset.x = -0.5f;
  camera.SetPosition(Vec2(30, 4));
  stage.Frames();

  // 600 canvas units are 6 in the world, counted from the camera. On the screen the belt spans 900
  // to 1100 pixels, so the two pixels read below lie in the middle of its halves.
  EXPECT_LT(Distance(image->object.Position2D(), Vec2(36, 4)), 0.001f);
  EXPECT_EQ(EventSystem::Raycast({1000, 350}), image->object);
  const Texture picture = Graphics::Screenshot();
  EXPECT_EQ(picture.GetPixel(950, 350).r, 0);
  EXPECT_EQ(picture.GetPixel(1050, 350).r, 255);
}

TEST_F(Ui, TextIsDrawnInsideItsRectangleAndGroupsFadeIt) {
  AddFill(canvas, "Paper", Color::White());
  // Size 300 is far too large for this rectangle, so the text stays inside only if best fit
  // shrinks it.
  const auto text = AddText(canvas, "Text", 300, {400, 200});
  text->text = "HH HH HH";
  text->color = Color::Black();
  text->bestFit = true;
  text->object.Add<CanvasGroup>()->alpha = 0.5f;
  stage.Frames();

  const Texture picture = Graphics::Screenshot();
  const Rect box = text->object.Get<RectTransform>()->ScreenRect();
  int darkest = 255;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const int shade = picture.GetPixel(x, y).r;
      // Stops at the first stray pixel, as a text that overflows would otherwise report thousands.
      ASSERT_TRUE(shade == 255 || box.Contains(Vec2(x, y))) << x << ", " << y;
      darkest = std::min(darkest, shade);
    }
  }
  // Black at half alpha over white paper. Glyphs that overlapped or were faded twice would miss
  // this value.
  EXPECT_NEAR(darkest, 128, 3);
}

}  // namespace
}  // namespace boats
