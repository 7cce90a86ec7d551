/*
 * Decides when the hooks of components run, from creation to destruction. Waking creates a whole
 * batch before it enables any of it; newly enabled components then wait for RunFirstFrames, which
 * goes ahead of every hook pass and puts them on the rosters. Destruction marks things as dying,
 * runs their last hooks and ends their lives, but frees the memory only in RunDestructions. Hooks
 * may create, disable or destroy anything, so flags are set before a hook runs and handles are
 * tested again after it.
 */
#include "engine/scene/lifecycle.h"

#include <exception>

#include "engine/core/roster.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/routines.h"

namespace engine {
namespace {

using Components = std::vector<Handle<Component>>;

struct Doomed {
  Object object;
  double time;
};

int buildDepth = 0;
Components awaitingBuild;
Components awaitingFirstFrame;
// The rosters hold only components that are running, have started and override the hook in
// question.
Roster<Component> frameRoster;
Roster<Component> lateFrameRoster;
Roster<Component> physicsRoster;
std::vector<Doomed> doomedObjects;
Components doomedComponents;
// Destroyed, but callbacks further up the stack may still be inside them.
std::vector<std::unique_ptr<Component>> deadComponents;
std::vector<std::unique_ptr<Node>> deadNodes;
std::exception_ptr keptFailure;

void SortIntoBuildOrder(Components& components) {
  // Dead handles must go first, as the sort reads through every one that is left.
  std::erase_if(components, [](const auto& component) { return !component; });
  std::ranges::sort(components, {}, [](const auto& component) { return component->Serial(); });
}

void SpreadActivity(Node& node, bool active, Components& changed) {
  node.activeInHierarchy = active;
  changed.insert(changed.end(), node.components.begin(), node.components.end());
  for (Node* child : node.children) {
    // A child switched off by itself is inactive either way, and so is all below it, so the walk
    // stops there.
    if (child->activeSelf && !child->dying) SpreadActivity(*child, active, changed);
  }
}

// Marks the whole subtree before any hook runs, so that no hook can wake a part of it again.
// OnDisable is still to come, from Farewell.
void MarkDying(Node& node, Components& components) {
  node.dying = true;
  node.activeInHierarchy = false;
  components.insert(components.end(), node.components.begin(), node.components.end());
  for (Node* child : node.children) MarkDying(*child, components);
}

void RunHook(Roster<Component>& roster, void (Component::*hook)()) {
  Lifecycle::RunFirstFrames();
  roster.ForEach([&](Component& component) { Guarded([&] { (component.*hook)(); }); });
}

}  // namespace

void Lifecycle::Wake(Components components) {
  // During a build the components only queue up, so no hook sees a half-built tree.
  if (buildDepth > 0) {
    awaitingBuild.insert(awaitingBuild.end(), components.begin(), components.end());
    return;
  }
  SortIntoBuildOrder(components);
  for (const auto& component : components) {
    if (component) Create(*component);
  }
  // A second loop, so that every OnCreate of the batch comes before its first OnEnable.
  for (const auto& component : components) {
    if (component) Enable(*component);
  }
}

void Lifecycle::Create(Component& component) {
  if (component._created || component._dying || !component.object.ActiveInHierarchy()) return;
  // Set before the hook, so that a Wake from inside OnCreate does not create it twice.
  component._created = true;
  Guarded([&] { component.OnCreate(); });
}

void Lifecycle::Enable(Component& component) {
  const bool due = component._created && component._enabled && !component._dying;
  if (!due || component._running || !component.object.ActiveInHierarchy()) return;
  component._running = true;
  // One that had its first frame earlier rejoins at once; a new one must get OnFirstFrame before
  // any frame hook.
  if (component._started) {
    JoinFrames(component);
  } else {
    awaitingFirstFrame.emplace_back(&component);
  }
  Guarded([&] { component.OnEnable(); });
}

void Lifecycle::JoinFrames(Component& component) {
  if (component._hooks & kFrameHook) frameRoster.Add(&component);
  if (component._hooks & kLateFrameHook) lateFrameRoster.Add(&component);
  if (component._hooks & kPhysicsStepHook) physicsRoster.Add(&component);
}

void Lifecycle::Disable(Component& component) {
  if (!component._running) return;
  component._running = false;
  if (component._hooks & kFrameHook) frameRoster.Remove(&component);
  if (component._hooks & kLateFrameHook) lateFrameRoster.Remove(&component);
  if (component._hooks & kPhysicsStepHook) physicsRoster.Remove(&component);
  Guarded([&] { component.OnDisable(); });
}

void Lifecycle::RefreshActivity(Node& node) {
  const bool active = node.activeSelf && !node.dying && (!node.parent || node.parent->activeInHierarchy);
  if (active == node.activeInHierarchy) return;
  Components changed;
  // The flags of the whole subtree change before the first hook, so hooks see the final state.
  SpreadActivity(node, active, changed);
  if (active) return Wake(std::move(changed));
  for (const auto& component : changed) {
    if (!component || component->object.ActiveInHierarchy()) continue;  // An earlier OnDisable saw to that.
    // Routines stop here and not in Disable, so a component that is merely disabled keeps its own.
    Routines::StopAll(*component);
    Disable(*component);
  }
}

void Lifecycle::BeginBuild() { ++buildDepth; }

void Lifecycle::EndBuild(bool abandoned) noexcept {
  // Only the outermost build wakes anything: from depth 2, the first EndBuild leaves 1 and
  // returns.
  if (--buildDepth > 0) return;
  Components built = std::exchange(awaitingBuild, {});
  if (abandoned) return;
  try {
    Wake(std::move(built));
  } catch (...) {
    // Nothing may leave a noexcept function, so the first failure is kept for ThrowKeptFailure and
    // later ones are dropped.
    if (!keptFailure) keptFailure = std::current_exception();
  }
}

void Lifecycle::ThrowKeptFailure() {
  if (keptFailure) std::rethrow_exception(std::exchange(keptFailure, nullptr));
}

void Lifecycle::DestroyLater(Object object, float delay) {
  doomedObjects.push_back({object, Time::PreciseNow() + delay});
}
void Lifecycle::DestroyLater(Component& component) { doomedComponents.emplace_back(&component); }

void Lifecycle::DestroyNow(const std::vector<Object>& objects) {
  Components components;
  std::vector<Object> tops;
  for (const Object& object : objects) {
    // A list may name both a parent and its child. With the parent first, the child is already
    // dying and is skipped; with the child first, it is detached and buried before the parent.
    if (!object || object.GetNode().dying) continue;
    MarkDying(object.GetNode(), components);
    tops.push_back(object);
  }
  Farewell(components);
  for (const Object& top : tops) {
    // A hook in Farewell may have destroyed an ancestor, which buried this object too.
    if (!top) continue;
    Node& node = top.GetNode();
    std::erase(node.Siblings(), &node);
    Bury(node);
  }
}

void Lifecycle::DestroyNow(Component& component) {
  if (component._dying) return;
  const Handle<Component> handle(&component);
  Farewell({handle});
  // A hook may have destroyed the whole object, and this component with it.
  if (!handle) return;
  std::erase(component.object.GetNode().components, &component);
  Bury(component);
}

void Lifecycle::Farewell(const Components& components) {
  Components leaving;
  for (const auto& component : components) {
    // The exchange gives each component one farewell, even if it is listed twice or destroyed
    // again from a hook.
    if (component && !std::exchange(component->_dying, true)) leaving.push_back(component);
  }
  // Plain pointers: a callback may bury one of these early, and the rest must still hear of their end.
  std::vector<Component*> told;
  for (const auto& component : leaving) told.push_back(component.Get());
  // Every OnDisable comes before the first OnDestroy.
  for (Component* component : told) Disable(*component);
  for (Component* component : told) {
    if (component->_created) Guarded([&] { component->OnDestroy(); });
  }
}

void Lifecycle::Bury(Component& component) {
  Routines::StopAll(component);
  // Handles turn empty here, while the memory lives on in deadComponents for callbacks still
  // inside it.
  component.EndLife();
  deadComponents.emplace_back(&component);
}

void Lifecycle::Bury(Node& node) {
  for (Node* child : node.children) Bury(*child);
  for (Component* component : node.components) Bury(*component);
  node.EndLife();
  deadNodes.emplace_back(&node);
}

void Lifecycle::RunFirstFrames() {
  // An OnFirstFrame may enable further components; they queue in the emptied list and get their
  // turn in the next round.
  while (!awaitingFirstFrame.empty()) {
    Components due = std::exchange(awaitingFirstFrame, {});
    SortIntoBuildOrder(due);
    for (const auto& handle : due) {
      Component* component = handle.Get();
      // Disabling and enabling before the first frame lists a component twice; `_started` lets
      // only the first entry through.
      if (!component || !component->_running || component->_started) continue;
      component->_started = true;
      // Joins before the hook, so that an OnFirstFrame that disables its component also takes it
      // off the rosters.
      JoinFrames(*component);
      Guarded([&] { component->OnFirstFrame(); });
    }
  }
}

void Lifecycle::RunPhysicsSteps() { RunHook(physicsRoster, &Component::OnPhysicsStep); }
void Lifecycle::RunFrames() { RunHook(frameRoster, &Component::OnFrame); }
void Lifecycle::RunLateFrames() { RunHook(lateFrameRoster, &Component::OnLateFrame); }

void Lifecycle::RunDestructions() {
  // Hooks may doom more, so this repeats until a round finds nothing due.
  for (bool more = true; more;) {
    const Components components = std::exchange(doomedComponents, {});
    std::vector<Object> objects;
    std::erase_if(doomedObjects, [&](const Doomed& doomed) {
      // An entry whose object is already gone leaves the list without waiting for its time.
      if (doomed.object && doomed.time > Time::PreciseNow()) return false;
      objects.push_back(doomed.object);
      return true;
    });
    for (const auto& component : components) {
      if (component) DestroyNow(*component);
    }
    for (const Object& object : objects) object.DestroyNow();
    more = !components.empty() || !objects.empty();
  }
  Routines::FreeStopped();
  // Frees what was buried, so this must not run from inside a component's hook.
  deadComponents.clear();
  deadNodes.clear();
}

void Lifecycle::DestroyEverything() {
  // An OnDestroy may make further objects.
  while (!Node::Roots().empty()) DestroyNow(RootObjects());
  RunDestructions();
}

void Lifecycle::Broadcast(std::span<Component* const> components, const std::function<void(Component&)>& call) {
  // Handles of its own, since `call` may add or destroy components while the loop runs.
  const Components receivers(components.begin(), components.end());
  for (const auto& receiver : receivers) {
    if (receiver && receiver->_created && receiver->object.ActiveInHierarchy()) Guarded([&] { call(*receiver); });
  }
}

}  // namespace engine
