/*
 * Makes the plain objects that scenes are put together from: a camera, a rig, a one-colour box and
 * a line.
 */
#include "content/parts/pictures.h"

#include "engine/render/camera.h"
#include "engine/render/rig.h"
#include "shell/camera/view_fitting.h"

namespace boats {

Object AddStillCamera(Vec2 leastView, Color background) {
  const Object object = Object::Create("Main Camera");
  object.Add<Camera>()->backgroundColor = background;
  object.Add<CameraFit>()->leastView = leastView;
  return object;
}

Object AddActor(Object parent, std::string_view drawing, int order, Vec2 position, float scale) {
  const Object rig = MakeRig(parent, drawing, order);
  rig.SetLocalPosition(position);
  // Only the width keeps the sign: a scale of -0.9 becomes (-0.9, 0.9), which mirrors the rig
  // sideways without turning it upside down.
  rig.SetLocalScale(Vec2(scale, std::abs(scale)));
  SetNightTint(rig, NightTint::Actor);
  return rig;
}

void AddPlainBox(Object parent, Vec2 center, Vec2 size, Color color, int order) {
  // An empty parent is allowed and makes the box a root, with its center then counted in the
  // world.
  const Object box = parent ? parent.AddChild("Fill", center) : Object::Create("Fill", center);
  // The square sprite is stretched to size through the object's scale.
  box.SetLocalScale(size);
  const auto renderer = box.Add<SpriteRenderer>();
  renderer->sprite = Sprite::Square();
  renderer->color = color;
  renderer->sortingOrder = order;
}

Handle<LineRenderer> AddLine(Object object, float width, Color color, int order) {
  const auto line = object.Add<LineRenderer>();
  line->SetWidth(width);
  line->SetColor(color);
  line->sortingOrder = order;
  return line;
}

}  // namespace boats
