#pragma once

#include "engine/physics/solver/world.h"

namespace engine {

class BodyLink;

// Keeps a Collider's fixtures in the solver: on its Rigidbody's body, or else on a static body of its own.
class ColliderLink {
 public:
  explicit ColliderLink(Collider& collider) : _collider(collider) {}
  ~ColliderLink() { Detach(); }

  void Push();
  // Leaves the solver until the next Push, which looks for the body anew.
  void Detach();

  const std::vector<b2Fixture*>& Fixtures() const { return _fixtures; }
  // As of the last Push. None for scenery.
  Rigidbody* Body() const { return _body; }
  // Whether its overlaps may have changed in the last step.
  bool Moved() const;

 private:
  struct Settings {
    bool isTrigger = false;
    int layer = 0;
    LayerMask collidesWith = 0;
    float friction = 0;
    float bounciness = 0;
    Vec2 offset{0};
    bool operator==(const Settings&) const = default;
  };

  void Attach();
  bool FollowPose();
  void Rebuild();
  void DestroyFixtures();
  void AddFixture(const b2Shape& shape);

  Collider& _collider;
  Rigidbody* _body = nullptr;  // A Rigidbody detaches its colliders before it goes.
  b2Body* _solver = nullptr;
  std::vector<b2Fixture*> _fixtures;

  Settings _settings;
  Collider::Shape _shape;
  Mat4 _toBody{0};
  Pose _sceneryPose;
  uint32_t _poseVersion = 0;
  bool _moved = true;
};

}  // namespace engine
