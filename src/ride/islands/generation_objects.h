#pragma once

#include <optional>

#include "common/prelude.h"
#include "common/u_random.h"
#include "engine/tween/tween.h"
#include "ride/cargo/object_drag.h"

namespace boats {

// A dispenser: it offers one thing at a time, and pops up the next as soon as a finger takes that.
class GenerationObjects : public Component {
 public:
  std::vector<Template> objectsDrag;
  Curve curve;           // Eases the growth.
  Object pullingParent;  // Not a child of this object, whose children are the things taken.
  float scaleOffset = 1;
  Event<> _onOffer;

  void Generate();

  void OnCreate() override { _random.emplace(0, static_cast<int>(objectsDrag.size()) - 1); }
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  std::optional<URandom> _random;
  Handle<ObjectDrag> _offered;
  Tween _hop;
  int _count = 0;
};

}  // namespace boats
