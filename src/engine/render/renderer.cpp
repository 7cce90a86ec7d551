/*
 * Keeps a roster of the enabled renderers and tests it against a view: FindInView only asks, while
 * UpdateVisibility also stores the result in each renderer. SetVisible tells the object's
 * components, and only when the stored state changes.
 */
#include "engine/render/renderer.h"

#include "engine/core/roster.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

Roster<Renderer> renderers;

}  // namespace

void Renderer::OnEnable() { renderers.Add(this); }

void Renderer::OnDisable() {
  renderers.Remove(this);
  _near = false;
  // If the component itself is still enabled here, the flag is cleared beforehand, so SetVisible
  // sees no change and sends no OnBecameInvisible.
  if (Enabled()) _visible = false;
  SetVisible(false);
}

Affine Renderer::ToWorld() const { return Affine::From(object.GetNode().WorldMatrix()); }

std::vector<Handle<Renderer>> Renderer::FindInView(Rect view, std::uint32_t layers) {
  std::vector<Handle<Renderer>> found;
  renderers.ForEach([&](Renderer& renderer) {
    if (renderer.IsInView(view, layers)) found.emplace_back(&renderer);
  });
  return found;
}

std::vector<Handle<Renderer>> Renderer::UpdateVisibility(Rect view, Rect near, std::uint32_t layers,
                                                         std::vector<Handle<Renderer>>& coming) {
  std::vector<Handle<Renderer>> found;
  renderers.ForEach([&](Renderer& renderer) {
    if (renderer.overlay) {
      found.emplace_back(&renderer);
      return renderer.SetVisible(true);
    }
    const Rect bounds = renderer.Bounds();
    // Layer 3 is shown when bit 3 of the mask is set: 8 >> 3 & 1 is 1.
    const bool shown = layers >> renderer.object.GetNode().layer & 1;
    const bool visible = shown && bounds.Overlaps(view);
    const bool isNear = shown && !visible && bounds.Overlaps(near);
    if (visible) found.emplace_back(&renderer);
    // This reads the flags of the previous pass, so it must come before both are updated below. A
    // renderer that has just left the view becomes near without being added to `coming`.
    if (isNear && !renderer._near && !renderer._visible) coming.emplace_back(&renderer);
    renderer._near = isNear;
    renderer.SetVisible(visible);
  });
  return found;
}

bool Renderer::IsInView(Rect view, std::uint32_t layers) const {
  return overlay || (Bounds().Overlaps(view) && (layers >> object.GetNode().layer & 1));
}

void Renderer::SetVisible(bool visible) {
  if (_visible == visible) return;
  _visible = visible;
  SendToComponents(object, visible ? &Component::OnBecameVisible : &Component::OnBecameInvisible);
}

}  // namespace engine
