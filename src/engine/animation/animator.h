#pragma once

#include <map>

#include "engine/animation/poser.h"
#include "engine/animation/state_machine.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

// Plays a StateMachine on its object's parts: `rig.Add<Animator>(machine)`. It owns the properties that any of its
// clips animate, and holds them at rest in the other states; so let code move a parent, and the animator a child.
// Disabling it freezes the pose. Deactivating its object resets it, unless `keepStateOnDisable` is set.
class Animator : public Component {
 public:
  explicit Animator(StateMachine machine);
  explicit Animator(std::shared_ptr<const StateMachine> machine);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  // It stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name) const;

  // Goes to the state, in whichever layer has it. Without `normalizedTime` a state that is playing plays on.
  void Play(std::string_view state, std::optional<float> normalizedTime = {});
  void CrossFade(std::string_view state, float seconds);
  bool IsIn(std::string_view state) const;
  const std::string& StateName(int layer = 0) const;
  float StateLength(int layer = 0) const;
  // How often the state's clip has played: 1.5 halfway through its second loop.
  float NormalizedTime(int layer = 0) const;
  // Back to the first states, the rest pose and cleared parameters.
  void Rebind();

  // Listens to the clips' events of that name: `animator->On("Step", sound, &Sound::Play)`.
  template <class... Listener>
  void On(std::string event, Listener&&... listener) {
    _events[std::move(event)].Add(std::forward<Listener>(listener)...);
  }
  // As if a clip had reached an event of that name.
  void Raise(std::string_view event) const;

  float speed = 1;
  bool keepStateOnDisable = false;
  // Looping first states start at a random time, so that no two of a kind move together.
  bool randomPhase = false;

  // For the frame loop.
  static void RunFrame();

 private:
  struct Playhead {
    int state = 0;
    float time = 0;
    bool entered = false;
    int changes = 0;
  };

  const AnimationState& StateOf(int layer) const { return _machine->layers[layer].states[_playheads[layer].state]; }
  std::optional<std::pair<int, int>> Locate(std::string_view state) const;
  void Advance(int layer, float seconds);
  void RaiseEvents(int layer, float from, float to);
  void TakeTransition(int layer);
  bool Allows(const Transition& transition, int layer) const;
  void Switch(int layer, int state, float blend);
  void Tell(int layer, void (StateBehaviour::*hook)(Animator&));
  void Rewind();
  void ShowPose(float seconds);

  std::shared_ptr<const StateMachine> _machine;
  std::vector<Playhead> _playheads;
  std::map<std::string, float, std::less<>> _parameters;
  std::map<std::string, Event<>, std::less<>> _events;
  Poser _poser;
};

// An animator that loops one clip for ever, at a phase of its own.
Handle<Animator> AddLoopingClip(Object object, Clip clip);

}  // namespace engine
