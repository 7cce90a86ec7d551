#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace engine {

class JointLink;

// Holds the Rigidbody of its own object while it is enabled. The fields may be written at any time; the anchors are
// read when the joint takes hold, which is in the first step after it was enabled or given another body.
class Joint : public Component {
 public:
  Joint();
  ~Joint() override;

  Vec2 anchor{0};  // In the object's frame.

  void OnEnable() override;
  void OnDisable() override;

  // For the engine. None while the joint is off.
  JointLink* Link() const { return _link.get(); }

 private:
  std::unique_ptr<JointLink> _link;
};

// A spring that pulls a dynamic body's anchor towards a point of the world.
class TargetJoint : public Joint {
 public:
  Vec2 target{0};
  bool autoConfigureTarget = true;  // Enabling the joint puts the target where the anchor is.
  float frequency = 5;              // Hz.
  float dampingRatio = 1;
  float maxForce = 1000;

  void OnEnable() override;
};

// A joint to a second body or, without one, to the world.
class ConnectedJoint : public Joint {
 public:
  Handle<Rigidbody> connectedBody;
  // In the frame of the connected body's object or, without one, of the own object's parent. By default it is the
  // place of the own anchor when the joint takes hold.
  std::optional<Vec2> connectedAnchor;
  bool collideConnected = false;
};

// Keeps the two anchors at a distance, softly.
class SpringJoint : public ConnectedJoint {
 public:
  std::optional<float> distance;  // By default as found.
  float frequency = 1;
  float dampingRatio = 0;
};

// Keeps the two anchors at a distance, like a rod or a rope.
class DistanceJoint : public ConnectedJoint {
 public:
  std::optional<float> distance;  // By default as found.
  bool maxDistanceOnly = false;
};

// Welds the two bodies together.
class FixedJoint : public ConnectedJoint {};

// Lets the body turn about its anchor.
class HingeJoint : public ConnectedJoint {
 public:
  std::optional<Vec2> limits;  // The least and greatest turn, in degrees, from the pose in which it took hold.
};

}  // namespace engine
