/*
 * Turns clip times into the poses of parts through a table of channels, one for each pair of part
 * and property that the machine's clips animate. Bind fills the table with the rest values, and
 * must come before any sampling. Sample then works out a layer's offsets and factors, mixed with
 * its old pose during a blend. Apply combines those of all layers with the rest values and writes
 * the result to the parts.
 */
#include "engine/animation/poser.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/tint.h"

namespace engine {
namespace {

// Differs from the 0 and 1 of Active tracks, so that Combine can tell a layer without such a track
// from one that turns the part off.
constexpr float kNoOpinion = -1;

// Scale is missing because BindClip splits it into ScaleX and ScaleY before a channel is made.
bool IsFactor(Property property) {
  return property == Property::ScaleX || property == Property::ScaleY || property == Property::Alpha;
}

// The value of a layer that leaves the property alone.
float Neutral(Property property) { return property == Property::Active ? kNoOpinion : IsFactor(property) ? 1 : 0; }

float* AlphaOf(Object part) {
  if (const auto tint = part.Get<Tint>()) return &tint->color.a;
  const auto sprite = part.Get<SpriteRenderer>();
  return sprite ? &sprite->color.a : nullptr;
}

float Read(Object part, Property property) {
  switch (property) {
    case Property::X: return part.LocalPosition().x;
    case Property::Y: return part.LocalPosition().y;
    case Property::Angle: return part.LocalAngle();
    case Property::ScaleX: return part.LocalScale().x;
    case Property::ScaleY: return part.LocalScale().y;
    case Property::Alpha: return AlphaOf(part) ? *AlphaOf(part) : 1;
    default: return part.ActiveSelf();
  }
}

void Write(Object part, Property property, float value) {
  switch (property) {
    case Property::X: return part.SetLocalPosition(Vec2(value, part.LocalPosition().y));
    case Property::Y: return part.SetLocalPosition(Vec2(part.LocalPosition().x, value));
    case Property::Angle: return part.SetLocalAngle(value);
    case Property::ScaleX: return part.SetLocalScale(Vec2(value, part.LocalScale().y));
    case Property::ScaleY: return part.SetLocalScale(Vec2(part.LocalScale().x, value));
    case Property::Alpha:
      if (float* alpha = AlphaOf(part)) *alpha = Clamp01(value);
      return;
    default: return part.SetActive(value >= 0.5f);
  }
}

float Combine(Property property, float below, float value) {
  if (property == Property::Active) return value == kNoOpinion ? below : value;
  return IsFactor(property) ? below * value : below + value;
}

}  // namespace

void Poser::Bind(Object root, const StateMachine& machine) {
  for (const StateMachine::Layer& source : machine.layers) {
    Layer& layer = _layers.emplace_back();
    for (const AnimationState& state : source.states) layer.states.push_back(BindClip(root, state.clip));
  }
  // Only now is the number of channels final, since a later layer may add some, and each layer
  // needs a value for every one.
  for (Layer& layer : _layers) {
    for (const Channel& channel : _channels) layer.values.push_back(Neutral(channel.property));
  }
}

std::vector<Poser::Binding> Poser::BindClip(Object root, const Clip& clip) {
  std::vector<Binding> bindings;
  for (int index = 0; index < std::ssize(clip.tracks); ++index) {
    const Track& track = clip.tracks[index];
    const Object part = track.part.empty() ? root : root.Find(track.part);
    if (!part) continue;
    const bool bothScales = track.property == Property::Scale;
    bindings.push_back({index, ChannelFor(part, bothScales ? Property::ScaleX : track.property)});
    if (bothScales) bindings.push_back({index, ChannelFor(part, Property::ScaleY)});
  }
  return bindings;
}

// Clips and layers that animate the same property of a part share a channel, so its rest value is
// read once.
int Poser::ChannelFor(Object part, Property property) {
  for (int i = 0; i < std::ssize(_channels); ++i) {
    if (_channels[i].part == part && _channels[i].property == property) return i;
  }
  _channels.push_back({part, property, Read(part, property)});
  return static_cast<int>(_channels.size()) - 1;
}

void Poser::BeginBlend(int index, float seconds) {
  if (_layers.empty()) return;
  Layer& layer = _layers[index];
  // In the middle of a blend these values are already the mixed ones, so a new blend starts
  // without a jump.
  layer.blendFrom = layer.values;
  layer.blendLength = layer.blendLeft = seconds;
}

void Poser::EndBlends() {
  for (Layer& layer : _layers) layer.blendLeft = 0;
}

void Poser::Sample(int index, int state, const Clip& clip, float time, float elapsed) {
  Layer& layer = _layers[index];
  for (std::size_t i = 0; i < _channels.size(); ++i) layer.values[i] = Neutral(_channels[i].property);
  for (const Binding& binding : layer.states[state]) {
    float& value = layer.values[binding.channel];
    // Tracks on the same channel combine: a Scale of 2 and a ScaleX of 1.5 give 3.
    value = Combine(_channels[binding.channel].property, value, clip.tracks[binding.track].curve.Evaluate(time));
  }

  layer.blendLeft = std::max(layer.blendLeft - elapsed, 0.f);
  // This also keeps a blend of 0 seconds from dividing by its length.
  if (layer.blendLeft == 0) return;
  // The share of the old pose: with 0.03 of 0.12 seconds left, it is 0.25 before smoothing.
  const float old = SmoothStep(0, 1, layer.blendLeft / layer.blendLength);
  for (std::size_t i = 0; i < _channels.size(); ++i) {
    const Property property = _channels[i].property;
    if (property == Property::Angle) {
      layer.values[i] = LerpAngle(layer.values[i], layer.blendFrom[i], old);
    } else if (property != Property::Active) {
      layer.values[i] = Lerp(layer.values[i], layer.blendFrom[i], old);
    }
  }
}

void Poser::Apply() {
  for (std::size_t i = 0; i < _channels.size(); ++i) {
    const Channel& channel = _channels[i];
    if (!channel.part) continue;
    // Starting from rest, not from the part's present value, keeps offsets from piling up: an X at
    // rest at 2, with layers of 0.5 and 1, gives 3.5 each time.
    float value = channel.rest;
    for (const Layer& layer : _layers) value = Combine(channel.property, value, layer.values[i]);
    Write(channel.part, channel.property, value);
  }
}

}  // namespace engine
