/*
 * Loads and unloads scenes. Queued requests are carried out in order by RunLoads, while Unload
 * acts at once. A scene is an id and a name, and its objects are the trees whose root carries that
 * id, so unloading destroys those roots. IdForNewObjects ties a new root to the scene being built
 * or else to the active one.
 */
#include "engine/scene/scenes.h"

#include <deque>

#include "engine/scene/lifecycle.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace engine::Scenes {
namespace {

struct Scene {
  int id = 0;  // 0 holds what is made before any scene is loaded.
  std::string name;
};

struct Request {
  std::shared_ptr<SceneLoad> load;
  std::function<void()> carryOut;
};

std::vector<SceneRecipe> buildList;
std::vector<Scene> loaded;
std::deque<Request> requests;
// A copy, so it holds while `loaded` grows and shrinks.
Scene active;
std::optional<int> idBeingBuilt;
int lastId = 0;

// The pointer is good only until `loaded` changes. Of two loaded scenes with the same name, the
// older is found.
const Scene* FindLoaded(std::string_view name) {
  const auto found = std::ranges::find(loaded, name, &Scene::name);
  return found == loaded.end() ? nullptr : &*found;
}

// Also takes what the dying objects make in their last moment.
void DestroyRoots(const std::function<bool(int sceneId)>& belongs) {
  while (true) {
    std::vector<Object> roots = RootObjects();
    std::erase_if(roots, [&](Object root) { return !belongs(root.GetNode().scene); });
    if (roots.empty()) return;
    Lifecycle::DestroyNow(roots);
  }
}

void UnloadAll() {
  DestroyRoots([](int sceneId) { return sceneId != kKeptAcrossLoads; });
  loaded.clear();
}

void Unload(const Scene& scene) {
  std::erase_if(loaded, [&](const Scene& other) { return other.id == scene.id; });
  // The active scene moves on before anything is destroyed, so that IdForNewObjects no longer
  // falls back to the dying one.
  if (active.id == scene.id) active = loaded.empty() ? Scene() : loaded.back();
  DestroyRoots([&](int sceneId) { return sceneId == scene.id; });
}

void Build(const SceneRecipe& recipe, LoadMode mode) {
  if (mode == LoadMode::Single) UnloadAll();
  loaded.push_back({++lastId, recipe.name});
  // Holds after a Single load, and after an additive one when nothing else was loaded; otherwise
  // the active scene stays.
  if (loaded.size() == 1) active = loaded.back();
  idBeingBuilt = lastId;
  {
    const BuildScope scope;
    Guarded(recipe.build);
  }
  // Cleared only after the scope has ended, so what is made while the scene wakes belongs to it
  // too. What listeners of onLoaded make goes to the active scene.
  idBeingBuilt.reset();
  onLoaded.Raise(recipe.name);
}

std::shared_ptr<SceneLoad> Enqueue(std::function<void()> carryOut) {
  return requests.emplace_back(std::make_shared<SceneLoad>(), std::move(carryOut)).load;
}

}  // namespace

void SetBuildList(std::vector<SceneRecipe> scenes) { buildList = std::move(scenes); }
int Count() { return static_cast<int>(buildList.size()); }
std::string NameAt(int buildIndex) { return buildIndex >= 0 && buildIndex < Count() ? buildList[buildIndex].name : ""; }

int IndexOf(std::string_view name) {
  const auto found = std::ranges::find(buildList, name, &SceneRecipe::name);
  return found == buildList.end() ? -1 : static_cast<int>(found - buildList.begin());
}

// This too is only queued: the scene is not yet built when the call returns.
void Load(std::string_view name, LoadMode mode) { LoadAsync(name, mode); }

void Load(int buildIndex, LoadMode mode) {
  if (NameAt(buildIndex).empty()) return Log::Error("there is no scene number {}", buildIndex);
  Load(NameAt(buildIndex), mode);
}

std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode) {
  const int index = IndexOf(name);
  // The recipe is copied, so a later SetBuildList does not alter a queued load.
  if (index >= 0) return Enqueue([recipe = buildList[index], mode] { Build(recipe, mode); });
  Log::Error("there is no scene named \"{}\"", name);
  return nullptr;
}

std::shared_ptr<SceneLoad> UnloadAsync(std::string_view name) {
  const Scene* scene = FindLoaded(name);
  // The copy fixes the id now. If that scene is gone when its turn comes, no root matches and
  // nothing is destroyed.
  return scene ? Enqueue([scene = *scene] { Unload(scene); }) : nullptr;
}

void Unload(std::string_view name) {
  if (const Scene* scene = FindLoaded(name)) Unload(Scene(*scene));  // A copy, as the list that holds it shrinks.
}

bool IsLoaded(std::string_view name) { return FindLoaded(name); }
std::string ActiveName() { return active.name; }
int ActiveIndex() { return IndexOf(active.name); }

void SetActive(std::string_view name) {
  if (const Scene* scene = FindLoaded(name)) active = *scene;
}

std::string NameOf(Object object) {
  // Ids of loaded scenes start at 1, so an object made before any load, with id 0, gets an empty
  // name.
  const auto found = std::ranges::find(loaded, object.Root().GetNode().scene, &Scene::id);
  return found == loaded.end() ? "" : found->name;
}

int IdForNewObjects() { return idBeingBuilt.value_or(active.id); }

void RunLoads() {
  // What a waking scene asks for waits for the next frame, so that this one has its first frame.
  for (std::size_t due = requests.size(); due > 0; --due) {
    requests.front().load->progress = SceneLoad::kReady;
    // A load held back here keeps its place and holds up the requests behind it, which preserves
    // their order.
    if (!requests.front().load->allowActivation) return;
    // Taken off the queue before it runs, as the work may itself change the queue.
    const Request request = std::move(requests.front());
    requests.pop_front();
    request.carryOut();
    request.load->progress = 1;
    request.load->done = true;
  }
}

// Destroys no objects, and leaves the build list and lastId alone, so later scenes do not reuse an
// earlier id.
void Reset() {
  requests.clear();
  loaded.clear();
  active = {};
}

}  // namespace engine::Scenes
