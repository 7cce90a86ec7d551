/*
 * Lays out, draws and hit-tests the trees of objects under canvases. Arrange fits the canvas to
 * the view and then places its children, Draw walks the tree from back to front, and Raycast walks
 * it the other way to find what lies on top. Enabled canvases are listed in a shared roster, which
 * Raycast searches.
 */
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>
#include <ranges>

#include "engine/core/roster.h"
#include "engine/input/screen.h"
#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

Roster<Canvas> canvases;

template <class T>
Handle<T> EnabledOn(Object object) {
  // Gives null both for a missing component and for a disabled one, so callers need a single test.
  const Handle<T> component = object.Get<T>();
  return component && component->Enabled() ? component : nullptr;
}

void ArrangeChildren(Object parent) {
  for (const Object child : parent.Children()) {
    const auto rect = child.Get<RectTransform>();
    if (!rect) continue;
    // A rect follows its anchors before its children are placed within it. Its layouts run after
    // them, so the deepest layouts are applied first.
    rect->FollowAnchors();
    ArrangeChildren(child);
    for (const auto& layout : child.GetAll<Layout>()) layout->ApplyLayout();
  }
}

Mat4 DrawnPose(const RectTransform& rect) {
  const Object object = rect.object;
  // drawScale enters only this matrix, and the object's own scale is left as it is.
  const Mat4 turned = glm::translate(Mat4(1), object.LocalPosition()) * glm::mat4_cast(FromEuler(object.LocalEuler()));
  return glm::scale(turned, object.LocalScale() * Vec3(rect.drawScale, 1));
}

void DrawChildren(Batch& batch, Object parent, const Mat4& parentPose, float parentAlpha) {
  for (const Object child : parent.Children()) {
    const auto rect = child.Get<RectTransform>();
    const auto group = EnabledOn<CanvasGroup>(child);
    const float alpha = parentAlpha * (group ? group->alpha : 1);
    // Skipping a child skips everything below it. Alpha multiplies on the way down: a group of 0.5
    // inside another of 0.5 draws at 0.25.
    if (!rect || !child.ActiveSelf() || alpha <= 0) continue;

    const Mat4 pose = parentPose * DrawnPose(*rect);
    batch.transform = Affine::From(pose);
    // Drawn before the mask is pushed and before the children, so its own mask does not clip it
    // and the children lie over it.
    if (const auto graphic = EnabledOn<Graphic>(child); graphic && graphic->color.a > 0) {
      graphic->Draw(batch, rect->LocalRect(), graphic->color.WithAlpha(graphic->color.a * alpha));
    }
    const bool masks = bool(EnabledOn<RectMask>(child));
    if (masks) batch.PushClip(rect->LocalRect());
    DrawChildren(batch, child, pose, alpha);
    if (masks) batch.PopClip();
  }
}

Object RaycastChildren(Object parent, Vec2 screen) {
  const std::vector<Object> children = parent.Children();
  // Later children are drawn over earlier ones, so they are tried first, and a child's descendants
  // are tried before its own graphic.
  for (const Object child : children | std::views::reverse) {
    const auto rect = child.Get<RectTransform>();
    const auto group = EnabledOn<CanvasGroup>(child);
    if (!rect || !child.ActiveSelf() || (group && !group->blocksRaycasts)) continue;

    const bool inside = rect->ContainsScreenPoint(screen);
    // A mask hides what lies outside it, so nothing below can be hit there. Without one, children
    // that stick out of their parent can still be hit.
    if (!inside && EnabledOn<RectMask>(child)) continue;
    if (const Object hit = RaycastChildren(child, screen)) return hit;
    const auto graphic = EnabledOn<Graphic>(child);
    if (inside && graphic && graphic->raycastTarget) return child;
  }
  return {};
}

}  // namespace

Canvas::Canvas() {
  overlay = true;
  night = NightTint::None;
}

float Canvas::ReferenceHeight() const {
  const auto scaler = object.Get<CanvasScaler>();
  return scaler ? scaler->referenceHeight : kReferenceHeight;
}

void Canvas::Arrange() {
  const Rect view{ScreenToWorld(Vec2(0)), ScreenToWorld(Screen::Size())};
  object.SetPosition(view.Center());
  // If the view is 1080 high and the reference height is 540, the scale is 2 and the rect stays
  // 540 high, so children keep working in reference units.
  object.SetLocalScale(Vec2(view.Height() / ReferenceHeight()));
  object.GetOrAdd<RectTransform>()->sizeDelta = Vec2(Screen::Aspect(), 1) * ReferenceHeight();
  ArrangeChildren(object);
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
  // An overlay canvas uses screen coordinates as its world, so points pass through unchanged, as
  // they do when there is no main camera.
  const Handle<Camera> camera = overlay ? nullptr : Camera::Main();
  return camera ? camera->WorldToScreen(world) : world;
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
  const Handle<Camera> camera = overlay ? nullptr : Camera::Main();
  return camera ? camera->ScreenToWorld(screen) : screen;
}

Object Canvas::Raycast(Vec2 screen) {
  Object topmost;
  std::pair<bool, int> topmostRank;
  canvases.ForEach([&](Canvas& canvas) {
    // Pairs compare the first part first, so an overlay canvas beats any other whatever the
    // sorting orders. On equal rank the canvas visited later wins.
    const std::pair rank{canvas.overlay, canvas.sortingOrder};
    if (topmost && rank < topmostRank) return;
    if (const Object hit = RaycastChildren(canvas.object, screen)) {
      topmost = hit;
      topmostRank = rank;
    }
  });
  return topmost;
}

Rect Canvas::LocalBounds() const { return Rect::Around(Vec2(0), Vec2(Screen::Aspect(), 1) * ReferenceHeight()); }

void Canvas::Draw(Batch& batch) {
  const auto group = EnabledOn<CanvasGroup>(object);
  DrawChildren(batch, object, object.WorldMatrix(), group ? group->alpha : 1);
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  canvases.Add(this);
  // Gives the canvas its size as soon as it is enabled.
  Arrange();
}

void Canvas::OnDisable() {
  canvases.Remove(this);
  Renderer::OnDisable();
}

Handle<Canvas> AddCanvas(std::string name, int sortingOrder, bool overlay) {
  const auto canvas = Object::Create(std::move(name)).Add<Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->overlay = overlay;
  // Arranged again because overlay decides which coordinates the canvas is fitted to.
  canvas->Arrange();
  return canvas;
}

}  // namespace engine
