#pragma once

#include "engine/animation/state_machine.h"
#include "engine/scene/object.h"

namespace engine {

// The half of an Animator that turns clip times into the poses of parts.
class Poser {
 public:
  // Finds the parts and takes their present poses as the rest pose.
  void Bind(Object root, const StateMachine& machine);
  // The layer's next samples fade in from its present pose.
  void BeginBlend(int layer, float seconds);
  bool IsBlending(int layer) const { return _layers[layer].blendLeft > 0; }
  void EndBlends();
  void Sample(int layer, int state, const Clip& clip, float time, float elapsed);
  void Apply();

 private:
  struct Channel {
    Object part;
    Property property;
    float rest;
  };
  // A Scale track feeds two channels; a track without a part, none.
  struct Binding {
    int track;
    int channel;
  };
  struct Layer {
    std::vector<std::vector<Binding>> states;
    std::vector<float> values;
    std::vector<float> blendFrom;
    float blendLength = 0;
    float blendLeft = 0;
  };

  int ChannelFor(Object part, Property property);
  std::vector<Binding> BindClip(Object root, const Clip& clip);

  std::vector<Channel> _channels;
  std::vector<Layer> _layers;
};

}  // namespace engine
