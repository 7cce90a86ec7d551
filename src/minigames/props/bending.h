#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/animation/animator.h"

namespace boats {

// Curls a chain of joints by the float "Bend" of its object's animator: 0.5 is straight, and more is to the right.
class BendPose : public Component {
 public:
  std::vector<Object> _joints;
  float _fullAngle = 0;  // Of the tip, at a "Bend" of 1.

  void OnCreate() override;
  void OnLateFrame() override;

 private:
  Handle<Animator> _animator;
};

// Lays its pieces along an arc that rises straight from its object and ends at `_top`.
class BowedTrunk : public Component {
 public:
  std::vector<Object> _pieces;  // From the foot up, each standing on its origin.
  float _pieceLength = 1;
  Object _top;

  void OnLateFrame() override;
};

// Leans its trees with a wind.
class TreeSlope : public Component {
 public:
  std::vector<Handle<Animator>> animsTrees;

  // Once a frame; the full lean is at a speed of 1 to either side.
  void BendTree(float speed);

 private:
  float _angle = 0;
};

// Tells every frame what wind the passing boat makes here, from -1 to 1.
class BoatBreeze : public Component {
 public:
  float _reach = 10;
  float _fullSpeed = 7;
  Event<float> onBreeze;

  void OnFrame() override;
};

}  // namespace boats
