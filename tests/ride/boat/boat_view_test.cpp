/*
 * Checks how BoatView turns the boat's sprite into a texture to paint on, and how it swaps the
 * hull's outline between ride and garage. The working texture and the untouched first copy are
 * static, shared by all boats, so they have to go when the boat does. The outline is saved on the
 * way into the garage and restored on the way out, which makes the order of the SwitchCollider
 * calls matter.
 */
#include "ride/boat/boat_view.h"

#include <gtest/gtest.h>

#include "content/boats/boats.h"
#include "engine/physics/physics.h"
#include "support/stage.h"

namespace boats {
namespace {

constexpr Color32 kPaint{1, 2, 3, 255};

TEST(BoatView, CutsTheSpritesRectangleToWholePixels) {
  Stage stage;
  const Texture sheet = Texture::Create(400, 200);
  sheet.SetPixel(10, 20, kPaint);
  const Object boat = Object::Create("Raft");
  const auto view = boat.Add<BoatView>();
  view->SetMainTexture();
  EXPECT_FALSE(BoatView::mainTexture) << "no renderer, no texture";

  // The corners are minimum and maximum. The width 322.2 - 10.5 = 311.7 is cut to 311 and the
  // height 120.2 to 120, while the lower corner falls back to pixel (10, 20), where the paint is.
  boat.Add<SpriteRenderer>()->sprite = Sprite::Create(sheet, {{10.5f, 20.5f}, {322.2f, 140.7f}});
  view->SetMainTexture();
  EXPECT_EQ(BoatView::mainTexture.Width(), 311);
  EXPECT_EQ(BoatView::mainTexture.Height(), 120);
  EXPECT_EQ(BoatView::mainTexture.GetPixel(0, 0), kPaint);
}

TEST(BoatView, KeepsPaintBetweenVisitsAndTheFirstLookUntilTheBoatGoes) {
  Stage stage;
  const Object boat = MakeBoat(FindBoat("Tug"));
  const auto view = boat.Get<BoatView>();
  const Rect canvas = view->spriteRenderer->sprite.Canvas();
  view->SetMainTexture();
  EXPECT_EQ(view->spriteRenderer->sprite.Canvas(), canvas) << "the paint must not shift under the trim";
  const Color32 factoryColor = BoatView::mainTexture.GetPixel(250, 200);
  BoatView::mainTexture.SetPixel(250, 200, kPaint);

  // A second visit must go on with the painted texture and not cut a new one from the sheet.
  view->SetMainTexture();
  EXPECT_EQ(view->spriteRenderer->sprite.GetTexture(), BoatView::mainTexture);
  EXPECT_EQ(BoatView::mainTexture.GetPixel(250, 200), kPaint);
  EXPECT_EQ(BoatView::firstLoadTexture.GetPixel(250, 200), factoryColor);

  boat.DestroyNow();
  EXPECT_FALSE(BoatView::mainTexture);
  EXPECT_FALSE(BoatView::firstLoadTexture);
}

TEST(BoatView, LendsTheGarageAnOutlineThatCoversTheSail) {
  Stage stage;
  const Object boat = MakeBoat(FindBoat("Galleon"));
  const auto view = boat.Get<BoatView>();
  const auto hull = boat.Get<PolygonCollider>();
  const std::vector<Vec2> rideOutline = hull->points;
  const Vec2 sail{0.7f, 2.1f};
  // True asks for the ride outline back; without a saved one the hull must stay as it is.
  view->SwitchCollider(true);
  EXPECT_EQ(hull->points, rideOutline) << "nothing was saved yet";

  // The second visit must not save the garage outline over the ride outline, or the way back would
  // be lost.
  for (int visit = 0; visit < 2; ++visit) view->SwitchCollider(false);
  EXPECT_TRUE(hull->OverlapPoint(sail));
  EXPECT_FALSE(view->_boatMast->Enabled());

  view->SwitchCollider(true);
  EXPECT_EQ(hull->points, rideOutline);
  EXPECT_TRUE(view->_boatMast->Enabled());
}

TEST(BoatView, PrefersTheOutlineOnItsPaintLayer) {
  Stage stage;
  const Object boat = MakeBoat(FindBoat("Tug"));
  const auto view = boat.Get<BoatView>();
  const std::vector<Vec2> extended{{-3, -1}, {3, -1}, {0, 4}};
  const auto spare = AddPolygon(view->spriteRenderer->object, extended);
  view->SwitchCollider(false);
  // The spare collider has handed over its points, and a frame is given for its removal to take
  // effect.
  stage.Frames();
  EXPECT_EQ(boat.Get<PolygonCollider>()->points, extended);
  EXPECT_FALSE(spare);
}

}  // namespace
}  // namespace boats
