/*
 * Recolours the sprites of each change, then deactivates the switched objects, skipping empty
 * handles; nothing here reverses it.
 */
#include "ride/sky/night_mode.h"

namespace boats {

void NightMode::Switch() {
  for (const RecolorSprites& change : changes) {
    for (const auto& sprite : change.sprites) {
      if (sprite) sprite->color = change.color;
    }
  }
  for (const Object switched : switchedObjects) {
    if (switched) switched.SetActive(false);
  }
}

}  // namespace boats
