/*
 * Checks how linked objects and cameras follow a target. Links are wired to their target inside a
 * build scope, then the target moves and a frame runs, and positions are compared with worked-out
 * values. Camera tests add limits, a height blend and zooms on top of the plain following.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "shell/camera/link_position_camera.h"
#include "shell/camera/link_position_parallax.h"
#include "support/stage.h"

namespace boats {
namespace {

template <class Link>
Handle<Link> AddLink(Vec2 place, Object target) {
  const BuildScope wired;
  const auto link = Object::Create("Link", place).Add<Link>();
  link->target = target;
  return link;
}

Handle<LinkPositionCamera> AddCamera(Object target) {
  // The outer scope stays open after AddLink closes its own, so the camera is added before the
  // whole build ends.
  const BuildScope wired;
  const auto link = AddLink<LinkPositionCamera>({0, 0}, target);
  link->object.Add<Camera>()->orthographicSize = 10;
  return link;
}

// The target moves by (10, 6), from (2, 2) to (12, 8). A plain link moves by all of it, from (20,
// 4) to (30, 10); parallax by half, to (25, 7); front islands by half but against it in x, to (15,
// 7). The island link adds half of the target's full height of 8, which gives 4 + 4 = 8.
TEST(LinkPosition, EachKindFollowsByItsOwnRule) {
  Stage stage;
  const Object target = Object::Create("Target", {2, 2});
  const Vec2 start{20, 4};
  const std::pair<Object, Vec2> cases[] = {
      {AddLink<LinkPosition>(start, target)->object, {30, 10}},
      {AddLink<LinkPositionParallax>(start, target)->object, {25, 7}},
      {AddLink<LinkPositionParallaxFrontIslands>(start, target)->object, {15, 7}},
      {AddLink<LinkPositionIsland>(start, target)->object, {25, 8}},  // Measures height from 0 without SetOffsetY.
  };
  const Object smooth = AddLink<LinkPositionSmooth>(start, target)->object;
  // This frame runs before the move, so the links start from the target's first position.
  stage.Frames();
  target.Translate({10, 6});
  stage.Frames();
  for (const auto& [object, expected] : cases) EXPECT_EQ(object.Position2D(), expected);
  EXPECT_EQ(smooth.Position2D(), Vec2(25, 7));
}

TEST(LinkPosition, AChainMovesLeaderFirstAndSkipsADestroyedFollower) {
  Stage stage;
  const Object target = Object::Create("Target");
  const Object leader = Object::Create("Leader");
  Handle<LinkPosition> doomed, follower;
  {
    const BuildScope wired;
    // Both followers are wired before the leader gets its own link, so creation order would move
    // them too early.
    doomed = AddLink<LinkPosition>({0, 0}, leader);
    follower = AddLink<LinkPosition>({1, 5}, leader);
    follower->y = false;
    leader.Add<LinkPosition>()->target = target;
  }
  doomed->object.DestroyNow();
  // The follower's own updates are off, yet it must still move, so the leader has to drive it. It
  // goes from x 1 to 4 in the same frame as the target, and keeps height 5 because y is off.
  follower->SetEnabled(false);
  target.Translate({3, 3});
  stage.Frames();
  EXPECT_EQ(follower->object.Position2D(), Vec2(4, 5));
}

TEST(LinkPositionCamera, KeepsToItsLimitsAndParksWithoutATarget) {
  Stage stage;
  const Object target = Object::Create("Target", {500, 8});
  const auto camera = AddCamera(target);
  camera->xLimitation = true;
  stage.Frames();
  // The camera takes half of the target's height, 8 to 4, and keeps x between 0 and 100. Below,
  // half of 900 is far above the upper limit of 30, and x -5 is raised to 0.
  EXPECT_FLOAT_EQ(camera->object.Position().x, 100);
  EXPECT_NEAR(camera->object.Position().y, 4, 1e-4);

  target.SetPosition(Vec2(-5, 900));
  stage.Frames();
  EXPECT_EQ(camera->object.Position2D(), Vec2(0, 30));

  camera->SetTarget(Vec2(7, 1));
  stage.Frames(3);
  // A fixed point is taken as it is, with no halving of its height.
  EXPECT_EQ(camera->object.Position2D(), Vec2(7, 1));
}

TEST(LinkPositionCamera, BlendsItsHeightOverASecondEvenWithThatAxisOff) {
  Stage stage;
  const auto camera = AddCamera({});
  camera->y = false;
  camera->SetTarget(Object::Create("Target", {5, 20}), true);
  stage.Frames(2);
  // The goal is half of 20, so a camera that jumped would already be at 10. Two frames into the
  // blend it must have left 0 but still be below 2.
  EXPECT_GT(camera->object.Position().y, 0);
  EXPECT_LT(camera->object.Position().y, 2);
  stage.Wait(1.1f);
  EXPECT_NEAR(camera->object.Position().y, 10, 1e-3);
}

TEST(LinkPositionCamera, ANewZoomReplacesTheRunningOne) {
  Stage stage;
  const auto link = AddCamera({});
  const auto camera = link->object.Get<Camera>();
  link->ZoomOut(3, 4, 0);
  EXPECT_EQ(camera->orthographicSize, 10);

  link->ZoomOut(2, 3, 5);
  stage.Frames(5);
  link->ZoomOut(0.7f, 0.5f);
  // Read with no frame after the call, so the size is already 0.7 times 10. Being exactly 10 a
  // second later shows that the earlier zoom no longer changes it.
  EXPECT_NEAR(camera->orthographicSize, 7, 0.2f);
  stage.Wait(1);
  EXPECT_EQ(camera->orthographicSize, 10);
}

}  // namespace
}  // namespace boats
