/*
 * Gives a boat a texture of its own to paint on and swaps its collider between the hull and the
 * outline of the paint. SetMainTexture cuts the shown sprite out into the shared mainTexture and
 * puts it back as a new sprite. Once the boats have loaded, the current boat's drag is enabled and
 * the painting tools are removed.
 */
#include "ride/boat/boat_view.h"

#include "common/extensions.h"
#include "garage/sponge_trigger.h"
#include "paint/colvane.h"
#include "ride/boat/boat_drag.h"
#include "ride/boat_data.h"
#include "shell/scenes/scene_transition.h"

namespace boats {
namespace {

// The sprite's rectangle, cut to whole pixels, as a texture of its own.
Texture CutOut(const Sprite& sprite) {
  const Rect rect = sprite.TextureRect();
  // Conversion to integers drops the fraction: a corner at 10.6 becomes 10.
  const glm::ivec2 corner(rect.min);
  const glm::ivec2 size(rect.Size());
  const Texture texture = Texture::Create(size.x, size.y);
  texture.SetPixels(Extensions::DeCompress(sprite.GetTexture()).GetPixels(corner.x, corner.y, size.x, size.y));
  texture.Apply();
  return texture;
}

}  // namespace

void BoatView::OnFirstFrame() {
  SceneTransition::onBoatsLoaded.AddOnce(this, &BoatView::DestroyBoatPaint);
  SceneTransition::OnSceneLoadStart.AddOnce(this, &BoatView::DestroyPaintTools);
}

void BoatView::OnDestroy() {
  mainTexture = {};
  firstLoadTexture = {};
}

void BoatView::SetMainTexture() {
  if (!spriteRenderer) spriteRenderer = object.Get<SpriteRenderer>();
  if (!spriteRenderer) return;

  mainTexture = CutOut(spriteRenderer->sprite);
  mainTexture.SetName("Boat_DeCompress_SetMainTexture_" + object.Name());
  // The copy is taken only while none exists, because painting changes mainTexture and a later
  // copy would hold the paint.
  if (!firstLoadTexture) {
    firstLoadTexture = mainTexture.Copy();
    firstLoadTexture.SetName("Boat_FirstLoadTexture_" + object.Name());
  }
  SetMainSprite();
}

void BoatView::SetMainSprite() { spriteRenderer->sprite = Sprite::Create(mainTexture); }

void BoatView::SwitchCollider(bool value) {
  if (_boatMast) _boatMast->SetEnabled(value);
  const auto hull = object.Get<PolygonCollider>();
  if (value) {
    // Nothing saved means the hull never gave up its own outline.
    if (!_boatColliderPoints.empty()) hull->points = _boatColliderPoints;
    return;
  }

  // Saved only once: on a later call the hull may already carry the paint's outline, and the real
  // one would be lost.
  if (_boatColliderPoints.empty()) SaveOutlines(hull);
  if (!_extendedBoatColliderPoints.empty()) {
    hull->points = _extendedBoatColliderPoints;
  } else if (spriteRenderer) {
    hull->points = spriteRenderer->sprite.Outline();
  }
}

void BoatView::SaveOutlines(Handle<PolygonCollider> hull) {
  _boatColliderPoints = hull->points;
  if (!spriteRenderer) return;
  if (const auto extended = spriteRenderer->object.Get<PolygonCollider>()) {
    _extendedBoatColliderPoints = extended->points;
    // With the renderer on this same object the two are one collider, and destroying it would take
    // the hull away.
    if (extended != hull) extended->Destroy();
  }
}

void BoatView::DestroyPaintTools() {
  if (const auto painter = object.GetInChildren<paint::Colvane>(Include::Inactive)) painter->object.Destroy();
  if (const auto trigger = object.GetInChildren<SpongeTrigger>(Include::Inactive)) trigger->Destroy();
}

void BoatView::DestroyBoatPaint() {
  if (BoatData::instance && BoatData::instance->currentBoatDrag) BoatData::instance->currentBoatDrag->SetEnabled(true);
  DestroyPaintTools();
}

}  // namespace boats
