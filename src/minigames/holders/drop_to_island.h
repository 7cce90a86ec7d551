#pragma once

#include <string>

#include "common/prelude.h"

namespace boats {

class ObjectDrag;

// A spot that takes one toy that is let go over it. It switches itself off soon after its first frame, and takes toys
// only while its island has switched it on again.
class DropToIsland : public Component {
 public:
  bool _align = false;  // The toy hops to the middle.
  float _angle = 10;
  int _dropInOrder = 6;
  bool _droppalbe = true;
  std::string _dropFilter;  // When not empty, what the toy's name must contain.
  Template _autoFillPrefab;
  Event<> onDropIn;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerExit(Handle<Collider> other) override;

  void AutoFill();
  // Forgets the held toy, unless it came from AutoFill and is still here.
  void MakeDroppedNull();
  Handle<ObjectDrag> Held() const { return _dropped; }

 private:
  void DropIn(Handle<ObjectDrag> toy);
  bool HasLeft() const;

  Handle<ObjectDrag> _entered;
  Handle<ObjectDrag> _dropped;
  bool instant = false;
};

}  // namespace boats
