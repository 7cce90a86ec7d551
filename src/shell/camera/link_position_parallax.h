#pragma once

#include "shell/camera/link_position.h"

namespace boats {

// Moves by a share of what its target has moved since the first frame. Following the camera, 0 stays in the world, 1
// stays on the screen, and less than 0 passes in front.
class LinkPositionParallax : public LinkPosition {
 public:
  void UpdatePosition() override;
  void OnFirstFrame() override;

  float XValue() const { return xValue; }
  float YValue() const { return yValue; }
  void SetXValue(float value) { xValue = value; }
  void SetYValue(float value) { yValue = value; }

  float xValue = 0.5f;
  float yValue = 0.5f;

 protected:
  Vec2 ShiftedPlace() const;

  Vec2 _tOffset{0};
};

// Parallax for a single thing far down the road: it is at its own x when the target has travelled that far.
class LinkPositionParallaxFrontIslands : public LinkPositionParallax {
 public:
  void UpdatePosition() override;
  void OnBecameVisible() override { _canMove = true; }
  void OnBecameInvisible() override { _canMove = false; }

 private:
  bool _canMove = false;
};

// An island's parallax, which rests while the island is culled.
class LinkPositionIsland : public LinkPositionParallax {
 public:
  // Takes the target's present height as the one at which the island stands where it was placed.
  void SetOffsetY();
  // Lets the camera lean towards this island while the boat is slow, and ends that.
  void SetTargetIsland();
  void ResetTargetIsland();

  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace boats
