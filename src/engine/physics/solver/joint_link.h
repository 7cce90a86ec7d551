#pragma once

#include "engine/physics/solver/world.h"

namespace engine {

// Keeps a Joint in the solver for as long as its bodies are there.
class JointLink {
 public:
  explicit JointLink(Joint& joint) : _joint(joint) {}

  void Push();

 private:
  void PushTarget(const TargetJoint& joint, b2Body& own);
  void PushConnected(const ConnectedJoint& joint, b2Body& own);
  void Connect(const ConnectedJoint& joint, b2Body& own, b2Body& other);
  // A joint to the world hangs from its object's parent, and so travels with an island.
  void FollowParent();

  Joint& _joint;
  JointSlot _slot;
  std::unique_ptr<b2Body, void (*)(b2Body*)> _peg{nullptr, [](b2Body* peg) { peg->GetWorld()->DestroyBody(peg); }};
};

}  // namespace engine
