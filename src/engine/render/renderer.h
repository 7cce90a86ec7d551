#pragma once

#include <vector>

#include "engine/render/affine.h"
#include "engine/render/material.h"
#include "engine/render/tint.h"
#include "engine/scene/component.h"

namespace engine {

class Batch;

// Something that is drawn while it is enabled and its object active: by sorting order, then by z (far first), then
// in the order in which the renderers were made.
class Renderer : public Component {
 public:
  // The box round it in the world.
  virtual Rect Bounds() const { return ToWorld().Apply(LocalBounds()); }
  // Whether those bounds touched the main camera's view at the end of the last frame. The components of its object
  // hear of each change in OnBecameVisible and OnBecameInvisible.
  bool IsVisible() const { return _visible; }

  virtual Rect LocalBounds() const = 0;
  // Called only for frames that are really drawn, and for renderers about to come into view, so it must change
  // nothing that the game can see. The batch is set to the object's own space and, when it draws, to this
  // renderer's colours.
  virtual void Draw(Batch& batch) = 0;

  // An override must call these.
  void OnEnable() override;
  void OnDisable() override;

  int sortingOrder = 0;
  Color color;
  Material material;
  NightTint night = NightTint::Inherit;
  bool additive = false;  // Adds its light to what is behind it; night leaves it alone.
  // Drawn after the whole world and never culled; its units are screen pixels from the bottom left corner, whatever
  // its object's place. Night and photographs leave it out.
  bool overlay = false;

 protected:
  Affine ToWorld() const;

 private:
  friend class Graphics;

  static std::vector<Handle<Renderer>> FindInView(Rect view, std::uint32_t layers);
  // The same, and each renderer learns the result. Those that came near it, within `near`, are added to `coming`.
  static std::vector<Handle<Renderer>> UpdateVisibility(Rect view, Rect near, std::uint32_t layers,
                                                        std::vector<Handle<Renderer>>& coming);
  bool IsInView(Rect view, std::uint32_t layers) const;
  void SetVisible(bool visible);

  bool _visible = false;
  bool _near = false;
};

// The renderers on its object and below it are sorted among themselves and drawn as one, at the group's own order
// and z. Groups nest.
class SortingGroup final : public Component {
 public:
  int sortingOrder = 0;
};

}  // namespace engine
