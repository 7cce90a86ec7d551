/*
 * Builds a template without its behaviours and fits the camera around the sprites it draws.
 * Exhibit measures only after the given seconds have passed, so the frame suits the picture at
 * that moment, and it runs one more frame to draw with the new camera.
 */
#include "support/showroom.h"

#include "content/catalogue.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace boats {
namespace {

Object BuildStill(const Template& recipe) {
  const BuildScope scope;
  const Object exhibit = Instantiate(recipe);
  exhibit.SetActive(true);
  for (const auto& component : exhibit.GetAllInChildren<Component>(Include::Inactive)) {
    // Removing the behaviours of one object can empty handles further on in this list, hence the
    // check.
    if (component) RemoveAllBehaviours(component->object);
  }
  // Bodies that are not simulated neither fall nor drift out of the frame.
  for (const auto& body : exhibit.GetAllInChildren<Rigidbody>(Include::Inactive)) body->simulated = false;
  return exhibit;
}

Rect BoundsOf(Object exhibit) {
  std::optional<Rect> bounds;
  for (const auto& renderer : exhibit.GetAllInChildren<SpriteRenderer>()) {
    // The first sprite is united with itself; starting from an empty rectangle would pull the
    // origin into the bounds.
    if (renderer->Enabled() && renderer->sprite) bounds = renderer->Bounds().Union(bounds.value_or(renderer->Bounds()));
  }
  return bounds.value_or(Rect());
}

}  // namespace

Showroom::Showroom(AppConfig config) : Stage(std::move(config)), _camera(Object::Create("Camera")) {
  RegisterTemplates();
  _camera.Add<Camera>();
}

Vec2 Showroom::Exhibit(const Template& recipe, float seconds) {
  _exhibit.DestroyNow();
  _exhibit = BuildStill(recipe);
  Wait(seconds);

  const Rect bounds = BoundsOf(_exhibit);
  const auto camera = _camera.Get<Camera>();
  constexpr float kMargin = 1.15f;
  _camera.SetPosition(bounds.Center());
  // The orthographic size is half the height of the view. Bounds 6 wide and 2 high at an aspect of
  // 1.5 give max(2, 4, 2) / 2 * 1.15 = 2.3. The floor of 2 keeps the size above zero when nothing
  // is drawn.
  camera->orthographicSize = std::max({bounds.Height(), bounds.Width() / camera->Aspect(), 2.f}) / 2 * kMargin;
  Frames();
  return bounds.Size();
}

}  // namespace boats
