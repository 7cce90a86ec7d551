#include "commands.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "ride/birds/gull_spawner.h"
#include "ride/birds/island_bird.h"
#include "shell/camera/object_view.h"
#include "support/log_watch.h"
#include "support/showroom.h"

namespace boats::playtest {
namespace {

Template FindTemplate(const std::string& name) {
  std::string known;
  for (const std::string& path : Resources::Paths()) {
    if (path == name || path.ends_with("/" + name)) return Resources::Load(path);
    known += "\n  " + path;
  }
  throw std::invalid_argument(fmt::format("there is no template {}; there are:{}", name, known));
}

// The showroom takes the game's own components off, so a template that shows nothing by itself is shown with what they
// would bring in play: what wakes as the camera comes near, the animals that spawners send (one at each place where one
// may settle), and the crumbs that a brush throws while it paints, which are the template's own system.
void BringWhatPlayBrings(Object root) {
  for (const auto& view : root.GetAllInChildren<ObjectView>(Include::Inactive)) view->CallWhenIn.Raise();
  for (const auto& spawner : root.GetAllInChildren<GullSpawner>(Include::Inactive)) {
    for (const Object place : spawner->_target) {
      Instantiate(GetRandomElement(spawner->_birds), place).SetLocalPosition(Vec2(0, spawner->yOffset));
    }
  }
  for (const auto& goal : root.GetAllInChildren<IslandBird>(Include::Inactive)) {
    if (!goal->_flocks.empty()) Instantiate(GetRandomElement(goal->_flocks), goal->object);
  }
  if (const auto crumbs = root.Get<ParticleSystem>()) crumbs->playOnEnable = true;
}

Template AsInPlay(const Template& recipe, Object& built) {
  return {recipe.name, [recipe, &built] {
            built = recipe.build();
            BringWhatPlayBrings(built);
            return built;
          }};
}

// The showroom frames sprites; an exhibit of particles alone is framed here.
void FrameParticles(Object exhibit) {
  std::optional<Rect> bounds;
  for (const auto& particles : exhibit.GetAllInChildren<ParticleSystem>()) {
    if (particles->ParticleCount() > 0) bounds = particles->Bounds().Union(bounds.value_or(particles->Bounds()));
  }
  if (!bounds) return;
  const auto camera = Camera::Main();
  constexpr float kMargin = 1.15f;
  camera->object.SetPosition(bounds->Center());
  camera->orthographicSize = std::max({bounds->Height(), bounds->Width() / camera->Aspect(), 2.f}) / 2 * kMargin;
}

}  // namespace

int Show(AppConfig config, const std::string& name, const std::filesystem::path& file, float seconds) {
  const LogWatch watch;
  Showroom showroom(std::move(config));
  const Template recipe = FindTemplate(name);
  Object exhibit;
  if (showroom.Exhibit(recipe, seconds) == Vec2(0) && showroom.Exhibit(AsInPlay(recipe, exhibit), seconds) == Vec2(0)) {
    FrameParticles(exhibit);
    showroom.Frames();
  }
  showroom.SavePicture(file);
  return watch.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace boats::playtest
