/*
 * Puts renderers into drawing order and works out the shading of each. InDrawingOrder gives the
 * active ones to a Sorter: Add collects what sorting groups and tints hand down the node tree, and
 * Finish sorts the items and unfolds the groups, the world before the overlays. A group is one
 * item among its siblings, so nothing from outside comes between its members. Finish has to come
 * last, since unfolding searches sorted items.
 */
#include "engine/render/draw_order.h"

#include <algorithm>
#include <memory_resource>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Negative, so that they never meet the group numbers, which count up from 0.
constexpr int kWorld = -2;
constexpr int kOverlay = -1;

struct NightColors {
  Color factor;
  Vec3 lift;
};
const NightColors kSceneryNight{{0.74f, 0.70f, 0.74f}, {0, 0.02f, 0.18f}};
const NightColors kActorNight{{0.95f, 0.93f, 0.92f}, {0, 0, 0.07f}};

// What an object hands down to the renderers on it and below it.
struct Inheritance {
  int group = kWorld;
  NightTint night = NightTint::Scenery;
  Color color;
  Color haze = Color::Clear();
};

// A renderer or a sorting group.
struct Item {
  // The group leads, so its members lie side by side for equal_range. Then a greater z is drawn
  // earlier, and the serial settles ties the same way each time.
  auto Key() const { return std::tuple(group, order, -z, serial); }

  int group = kWorld;
  int order = 0;
  float z = 0;
  std::uint64_t serial = 0;
  int groupNumber = 0;  // For a group, which has no renderer.
  DrawStep step;
};

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

void MultiplyAndLift(Batch::Shading& shading, Color factor, Vec3 lift) {
  shading.factor = shading.factor * factor;
  // The earlier lift passes through the new factor too: a lift of 0.2, then factor 0.5 and lift
  // 0.1, makes 0.2 * 0.5 + 0.1 = 0.2.
  shading.lift = shading.lift * Rgb(factor) + lift;
}

Batch::Shading ShadingOf(const Renderer& renderer, const Inheritance& inherited) {
  const bool isGradient = !renderer.material.GetShader().bands.empty();
  Batch::Shading shading{.factor = renderer.color * inherited.color, .additive = renderer.additive};
  if (!isGradient) shading.factor = shading.factor * renderer.material.GetColor();
  if (const Color haze = inherited.haze; haze.a > 0) {
    // Blends towards the haze by its alpha; WithAlpha(1) leaves the opacity as it was. Night comes
    // afterwards and so darkens the haze as well.
    MultiplyAndLift(shading, (Color::White() * (1 - haze.a)).WithAlpha(1), Rgb(haze) * haze.a);
  }
  const NightTint night = renderer.night == NightTint::Inherit ? inherited.night : renderer.night;
  if (night != NightTint::None && !isGradient && !renderer.additive && !renderer.overlay) {
    const NightColors& colors = night == NightTint::Actor ? kActorNight : kSceneryNight;
    MultiplyAndLift(shading, Lerp(Color::White(), colors.factor, Night::amount), colors.lift * Clamp01(Night::amount));
  }
  return shading;
}

class Sorter {
 public:
  explicit Sorter(size_t count) {
    _inheritances.reserve(2 * count);
    _items.reserve(2 * count);
  }

  void Add(Renderer& renderer) {
    Node& node = renderer.object.GetNode();
    const Inheritance inherited = InheritanceOf(&node);
    // An overlay leaves its sorting groups and its z aside but keeps the inherited colours.
    _items.push_back({.group = renderer.overlay ? kOverlay : inherited.group,
                      .order = renderer.sortingOrder,
                      .z = renderer.overlay ? 0 : DepthOf(node),
                      .serial = renderer.Serial(),
                      .step = {&renderer, ShadingOf(renderer, inherited)}});
  }

  std::vector<DrawStep> Finish() {
    std::ranges::sort(_items, {}, &Item::Key);
    std::vector<DrawStep> steps;
    steps.reserve(_items.size());
    for (const int root : {kWorld, kOverlay}) AppendMembers(root, steps);
    return steps;
  }

 private:
  // Rounded, since a mirrored or turned parent leaves its children's z a hair apart.
  static float DepthOf(Node& node) {
    constexpr float kStepsPerUnit = 1024;
    const float z = node.WorldMatrix()[3].z;
    // 0.9999 and 1.0001 both become 1024. NaN must not reach the sort, which needs a consistent
    // order.
    return std::isfinite(z) ? std::round(z * kStepsPerUnit) : 0;
  }

  Inheritance InheritanceOf(Node* node) {
    if (!node) return {};
    // More than a shortcut: a second visit to a node would add its sorting group again under
    // another number.
    if (const auto known = _inheritances.find(node); known != _inheritances.end()) return known->second;
    Inheritance inheritance = InheritanceOf(node->parent);
    for (const Component* component : node->components) {
      if (!component->Enabled()) continue;
      if (typeid(*component) == typeid(SortingGroup)) {
        // The group itself belongs to the group around it, so it is added before
        // `inheritance.group` changes to its own number.
        _items.push_back({.group = inheritance.group,
                          .order = static_cast<const SortingGroup*>(component)->sortingOrder,
                          .z = DepthOf(*node),
                          .serial = component->Serial(),
                          .groupNumber = _groupCount});
        inheritance.group = _groupCount++;
      } else if (typeid(*component) == typeid(Tint)) {
        const Tint& tint = *static_cast<const Tint*>(component);
        if (tint.night != NightTint::Inherit) inheritance.night = tint.night;
        // The nearest haze replaces those above it, while colours multiply all the way down.
        if (tint.haze.a > 0) inheritance.haze = tint.haze;
        inheritance.color = inheritance.color * tint.color;
      }
    }
    return _inheritances[node] = inheritance;
  }

  void AppendMembers(int group, std::vector<DrawStep>& steps) const {
    for (const Item& item : std::ranges::equal_range(_items, group, {}, &Item::group)) {
      if (item.step.renderer) {
        steps.push_back(item.step);
      } else {
        // This ends because a nested group always has a higher number than the one around it.
        AppendMembers(item.groupNumber, steps);
      }
    }
  }

  // Declared before the map, which takes its memory from here and has to be destroyed first.
  std::pmr::monotonic_buffer_resource _memory;
  std::pmr::unordered_map<const Node*, Inheritance> _inheritances{&_memory};
  std::vector<Item> _items;
  int _groupCount = 0;
};

}  // namespace

std::vector<DrawStep> InDrawingOrder(std::span<const Handle<Renderer>> renderers) {
  Sorter sorter(renderers.size());
  for (const Handle<Renderer>& renderer : renderers) {
    if (renderer && renderer->ActiveAndEnabled()) sorter.Add(*renderer);
  }
  return sorter.Finish();
}

}  // namespace engine
