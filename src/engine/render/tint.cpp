/*
 * Reuses a Tint already on the object, so its color and haze survive.
 */
#include "engine/render/tint.h"

namespace engine {

Handle<Tint> SetNightTint(Object object, NightTint night) {
  const Handle<Tint> tint = object.GetOrAdd<Tint>();
  tint->night = night;
  return tint;
}

}  // namespace engine
