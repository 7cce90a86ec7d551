#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace engine {

struct SceneRecipe {
  std::string name;
  std::function<void()> build;
};

// Single replaces every loaded scene; Additive joins them.
enum class LoadMode { Single, Additive };

// A load under way. It stands at kReady until activation is allowed, and holds up the loads behind it meanwhile.
struct SceneLoad {
  static constexpr float kReady = 0.9f;

  float progress = 0;
  bool allowActivation = true;
  bool done = false;
};

// Loads and unloads take place at the start of a frame, in the order asked.
namespace Scenes {

void SetBuildList(std::vector<SceneRecipe> scenes);
int Count();
// Empty, or -1, when the build list has no such scene.
std::string NameAt(int buildIndex);
int IndexOf(std::string_view name);

// At the start of the next frame. A scene that is not in the build list logs an error.
void Load(std::string_view name, LoadMode mode = LoadMode::Single);
void Load(int buildIndex, LoadMode mode = LoadMode::Single);
// Null, with a logged error, for a scene that is not in the build list.
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
// Null when no such scene is loaded.
std::shared_ptr<SceneLoad> UnloadAsync(std::string_view name);
// Now, ahead of the queue; nothing when no such scene is loaded.
void Unload(std::string_view name);
bool IsLoaded(std::string_view name);

// The active scene takes the root objects that are made at run time.
std::string ActiveName();
int ActiveIndex();
void SetActive(std::string_view name);
// Empty for an object that is kept across loads.
std::string NameOf(Object object);

// After the scene's components are created and enabled, before their first frame.
inline Event<const std::string&> onLoaded;

// For the scene layer and the frame loop.
inline constexpr int kKeptAcrossLoads = -1;
int IdForNewObjects();
void RunLoads();
void Reset();

}  // namespace Scenes
}  // namespace engine
