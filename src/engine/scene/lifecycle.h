#pragma once

#include "engine/scene/component.h"

namespace engine {

// Takes components through their life. For the scene layer and the frame loop; game code has no need of it.
class Lifecycle {
 public:
  // Creates, then enables, those that are due; inside a BuildScope, when the outermost one ends.
  static void Wake(std::vector<Handle<Component>> components);
  static void Disable(Component& component);
  static void RefreshActivity(Node& node);
  static void BeginBuild();
  // The outermost end wakes what was built, unless `abandoned`. What waking throws is kept for ThrowKeptFailure.
  static void EndBuild(bool abandoned) noexcept;
  // Throws what EndBuild kept, once.
  static void ThrowKeptFailure();

  static void DestroyLater(Object object, float delay);
  static void DestroyLater(Component& component);
  // Every component hears OnDisable, then every one OnDestroy, and only then do the handles go empty.
  static void DestroyNow(const std::vector<Object>& objects);
  static void DestroyNow(Component& component);

  static void RunFirstFrames();
  static void RunPhysicsSteps();
  static void RunFrames();
  static void RunLateFrames();
  // Also frees the memory of all that was destroyed, so no callback may be running.
  static void RunDestructions();
  static void DestroyEverything();

  static void Broadcast(std::span<Component* const> components, const std::function<void(Component&)>& call);

 private:
  static void Create(Component& component);
  static void Enable(Component& component);
  static void JoinFrames(Component& component);
  static void Farewell(const std::vector<Handle<Component>>& components);
  static void Bury(Component& component);
  static void Bury(Node& node);
};

}  // namespace engine
