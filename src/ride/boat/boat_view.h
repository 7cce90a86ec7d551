#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace boats {

// A boat's look: where each scene places it, and the texture that the child paints.
class BoatView : public Component {
 public:
  static constexpr Vec2 kPaintingPlace{0, 2.5f};

  // The latest one created.
  static inline Handle<BoatView> instance;
  // What the boat shows and painting writes into, and its look at the first visit to the garage. Both go when any
  // boat is destroyed.
  static inline Texture mainTexture;
  static inline Texture firstLoadTexture;

  Handle<SpriteRenderer> spriteRenderer;  // The paint layer; by default the renderer on this object.
  float garageAnchorX = 550;              // Its place in the outdoor carousel.
  float garageAnchorY = 0;
  Vec2 paintingScenePosition = kPaintingPlace;
  Vec3 boatScenePosition{0, -1, 0};
  float resetCameraYOffset = 0;
  Handle<Collider> _boatMast;

  // Makes `mainTexture` anew from what the boat shows now, and shows it.
  void SetMainTexture();
  void SetMainSprite();
  // False gives the boat the outline of its paint, for the garage; true gives its hull back.
  void SwitchCollider(bool value);
  // Takes off what the garage has hung on the boat.
  void DestroyPaintTools();
  void DestroyBoatPaint();

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void SaveOutlines(Handle<PolygonCollider> hull);

  std::vector<Vec2> _boatColliderPoints;
  std::vector<Vec2> _extendedBoatColliderPoints;
};

// Marks a boat.
class BoatClick : public Component {};

}  // namespace boats
