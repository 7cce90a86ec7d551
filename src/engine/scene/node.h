#pragma once

#include "engine/scene/object.h"

namespace engine {

// What an Object points at. Engine systems may read it where a frame's budget asks for that; only Object writes it.
// The fields that every frame reads come first, so that a node's pose and flags share its first cache lines.
struct Node : Lifetime {
  int layer = 0;
  // Holds for a root; children belong to their root's scene.
  int scene = 0;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool dying = false;

 private:
  bool _moved = true;
  std::uint32_t _poseVersion = 0;

 public:
  Node* parent = nullptr;

 private:
  Mat4 _worldMatrix{1};
  Quat _worldRotation{1, 0, 0, 0};

 public:
  Vec3 localPosition{0};
  Vec3 localEuler{0};
  Vec3 localScale{1};

  std::vector<Node*> children;
  std::vector<Component*> components;
  std::string name;
  std::string tag = "Untagged";

  const Mat4& WorldMatrix() {
    if (_moved) UpdateWorldPose();
    return _worldMatrix;
  }
  Quat WorldRotation() {
    if (_moved) UpdateWorldPose();
    return _worldRotation;
  }
  std::uint32_t PoseVersion() {
    if (_moved) UpdateWorldPose();
    return _poseVersion;
  }
  void MarkMoved();

  // The list that holds this node: its parent's children, or the roots.
  std::vector<Node*>& Siblings() { return parent ? parent->children : Roots(); }
  static std::vector<Node*>& Roots();

 private:
  void UpdateWorldPose();
};

}  // namespace engine
