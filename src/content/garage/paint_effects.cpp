/*
 * Describes the particles of the painting tools as a table, and turns each row into a template
 * whose system is built by MakeCrumbs. The names matter outside this table: the tool wall asks for
 * "Colvane/SandParticle", "Colvane/PatternParticle" and "Colvane/RainbowParticle" by name.
 */
#include "content/garage/paint_effects.h"

#include "content/parts/templates.h"
#include "engine/particles/particle_system.h"

namespace boats {
namespace {

constexpr int kOverBoatOrder = 60;

// Size, speed and lifetime are upper limits, and MakeCrumbs derives the lower ones. Negative
// gravity makes crumbs rise, and spin goes both ways.
struct Crumbs {
  std::string_view name;
  std::string_view picture;
  float rate;
  float size;
  float speed;
  float lifetime;
  float gravity;
  float spin;
};

constexpr Crumbs kCrumbs[] = {
    {"PencilParticle", "brushes/crumb#chip", 40, 0.13f, 1.6f, 0.6f, 0.6f, 500},
    {"BrushParticle", "brushes/crumb#drop", 36, 0.22f, 1.8f, 0.7f, 0.8f, 0},
    {"SprayParticle", "particles/smoke", 60, 0.3f, 1.7f, 0.5f, -0.05f, 60},
    {"ScatterParticle", "brushes/crumb#flower", 28, 0.28f, 2.4f, 0.9f, 0.3f, 250},
    {"WipeParticle", "brushes/crumb#star", 28, 0.26f, 2.6f, 0.6f, 0, 300},
    {"SandParticle", "brushes/crumb#glint", 90, 0.17f, 1.2f, 0.8f, 0.5f, 100},
    {"PatternParticle", "particles/bubble", 26, 0.3f, 1.6f, 0.9f, -0.1f, 0},
    {"RainbowParticle", "brushes/crumb#heart", 26, 0.28f, 1.8f, 1, -0.2f, 40},
};

Object MakeCrumbs(const Crumbs& crumbs) {
  const auto system = AddParticles({}, crumbs.picture, {0, 0}, kOverBoatOrder);
  // Nothing flies until the system is told to play.
  system->playOnEnable = false;
  system->rateOverTime = crumbs.rate;
  // A size of 0.3 gives crumbs from 0.18 to 0.3.
  system->startSize = {0.6f * crumbs.size, crumbs.size};
  system->startSpeed = {0.4f * crumbs.speed, crumbs.speed};
  system->startLifetime = {0.6f * crumbs.lifetime, crumbs.lifetime};
  system->gravity = crumbs.gravity;
  system->spin = {-crumbs.spin, crumbs.spin};
  system->drag = 1;
  return system->object;
}

}  // namespace

std::vector<Template> PaintParticles() { return TemplatesOf(kCrumbs, MakeCrumbs); }

}  // namespace boats
