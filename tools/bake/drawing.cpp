/*
 * Reads an SVG into a description of its layers and can cut the document down to any one of them.
 * Layer 0 is the whole drawing, and the layers after it are the named groups and the runs of loose
 * shapes, in document order. ReadParts notes the layer of each drawn top-level element, and
 * Isolate relies on finding the same elements in the same order in its copy.
 */
#include "bake/drawing.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

using engine::art::Layer;
using engine::art::Position;

constexpr float kSvgUnitsPerWorldUnit = 100;
constexpr std::string_view kDataPrefix = "data-";

// Takes commas as blanks and stops at the first word that is no number: "10,20 auto" gives 10 and
// 20, and an empty text gives nothing.
std::vector<float> Numbers(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream in(text);
  std::vector<float> numbers;
  for (float number = 0; in >> number;) numbers.push_back(number);
  return numbers;
}

// Looks at direct children only, so a group counts as one element whatever it holds.
std::vector<pugi::xml_node> DrawnElements(pugi::xml_node root) {
  static const std::set<std::string_view> kDrawn = {"g",    "use",      "path",    "rect", "circle", "ellipse",
                                                    "line", "polyline", "polygon", "svg",  "text",   "image"};
  std::vector<pugi::xml_node> elements;
  for (pugi::xml_node child : root.children()) {
    if (kDrawn.contains(child.name())) elements.push_back(child);
  }
  return elements;
}

}  // namespace

Drawing::Drawing(const std::filesystem::path& file) {
  const pugi::xml_parse_result parsed = _document.load_file(file.c_str());
  if (!parsed) throw std::runtime_error(parsed.description() + (" at byte " + std::to_string(parsed.offset)));
  const pugi::xml_node root = _document.document_element();
  // The canvas comes first because ReadLayer needs its origin, resolution and height. Layer 0 must
  // exist before ReadParts takes the anchor from it, and parents are checked last because a part
  // may name one that comes later.
  ReadCanvas(root);
  const Position centre{static_cast<float>(_picture.width) / 2, static_cast<float>(_picture.height) / 2};
  _picture.layers.push_back(ReadLayer(root, "anchor", centre));
  ReadParts(root);
  CheckParents();
}

void Drawing::ReadCanvas(pugi::xml_node root) {
  std::vector<float> box = Numbers(root.attribute("viewBox").value());
  if (box.size() != 4) box = {0, 0, root.attribute("width").as_float(), root.attribute("height").as_float()};
  _topLeft = {box[0], box[1]};
  // Caps the resolution so that the longer side fits the largest allowed. A view box of 400 by 200
  // at resolution 2 becomes 800 by 400 pixels, with 200 pixels to a world unit, if the cap
  // permits.
  const float largest = static_cast<float>(engine::art::kLargestSide) / std::max({box[2], box[3], 1.0f});
  _resolution = std::min(root.attribute("data-resolution").as_float(1), largest);
  _picture.width = static_cast<int>(std::lround(box[2] * _resolution));
  _picture.height = static_cast<int>(std::lround(box[3] * _resolution));
  _picture.pixelsPerUnit = kSvgUnitsPerWorldUnit * _resolution;
  if (std::min(_picture.width, _picture.height) < 1) throw std::runtime_error("the canvas has no size");

  const std::vector<float> border = Numbers(root.attribute("data-border").value());
  // Fewer numbers than sides are repeated, and without any the border stays as it was.
  for (size_t side = 0; side < _picture.border.size() && !border.empty(); ++side) {
    _picture.border[side] = border[side % border.size()] * _resolution;
  }
}

void Drawing::ReadParts(pugi::xml_node root) {
  std::vector<Layer>& layers = _picture.layers;
  // A copy, since adding layers may move the first one in memory.
  const Position anchor = layers[0].pivot;
  bool afterLooseShape = false;
  for (pugi::xml_node element : DrawnElements(root)) {
    const bool isPart = element.name() == std::string_view("g") && element.attribute("id");
    if (isPart) {
      Layer& part = layers.emplace_back(ReadLayer(element, "pivot", anchor));
      part.id = element.attribute("id").value();
      part.parent = element.attribute("data-parent").value();
      part.travel = element.attribute("data-travel").as_float() * _resolution;
      part.hidden = element.attribute("display").value() == std::string_view("none");
    } else if (!afterLooseShape) {
      // Shapes outside any part still belong in the rig.
      Layer& part = layers.emplace_back();
      part.id = "shapes-" + std::to_string(layers.size() - 1);
      part.pivot = anchor;
    }
    // Neighbouring loose shapes share a layer, but a part between them starts a new one, which
    // keeps the order of painting. A part, two shapes, a part and a shape get the layers 1, 2, 2,
    // 3 and 4.
    afterLooseShape = !isPart;
    _layerOfElement.push_back(layers.size() - 1);
  }
}

void Drawing::CheckParents() const {
  const std::vector<Layer>& layers = _picture.layers;
  for (const Layer& part : layers) {
    if (std::ranges::count(layers, part.id, &Layer::id) > 1) throw std::runtime_error("two parts named " + part.id);
    size_t depth = 0;
    for (std::string parent = part.parent; !parent.empty();) {
      const auto found = std::ranges::find(layers, parent, &Layer::id);
      if (found == layers.end()) throw std::runtime_error("the parent " + parent + " is not a part");
      // A chain without a loop can't have more steps than there are layers. Two parts that name
      // each other, three layers in all, are caught at the fourth step.
      if (++depth > layers.size()) throw std::runtime_error("the parents of " + part.id + " form a loop");
      parent = found->parent;
    }
  }
}

// Each data attribute with exactly two numbers is a point, and the one called pivotName replaces
// the given pivot. SVG counts y downwards and the picture upwards: on a canvas 400 pixels high at
// resolution 2, with its origin at 0, the point 50,30 becomes 100,340.
Layer Drawing::ReadLayer(pugi::xml_node node, const std::string& pivotName, Position pivot) const {
  Layer layer;
  layer.pivot = pivot;
  for (pugi::xml_attribute attribute : node.attributes()) {
    const std::string name = attribute.name();
    const std::vector<float> numbers = Numbers(attribute.value());
    if (!name.starts_with(kDataPrefix) || numbers.size() != 2) continue;
    const engine::art::NamedPoint point{
        name.substr(kDataPrefix.size()),
        {(numbers[0] - _topLeft.x) * _resolution,
         static_cast<float>(_picture.height) - (numbers[1] - _topLeft.y) * _resolution}};
    if (point.name == pivotName) {
      layer.pivot = point.position;
    } else {
      layer.points.push_back(point);
    }
  }
  return layer;
}

pugi::xml_document Drawing::Isolate(size_t layer) const {
  pugi::xml_document copy;
  copy.reset(_document);
  if (layer == 0) return copy;
  pugi::xml_node root = copy.document_element();
  std::vector<pugi::xml_node> elements = DrawnElements(root);
  // Among the definitions, the other parts draw nothing but can still be referred to.
  pugi::xml_node definitions = root.append_child("defs");
  // The elements were collected beforehand, so moving them doesn't disturb the loop.
  for (size_t i = 0; i < elements.size(); ++i) {
    if (_layerOfElement[i] != layer) {
      definitions.append_move(elements[i]);
    } else if (_picture.layers[layer].hidden) {
      // A hidden part would otherwise come out empty when shown alone.
      elements[i].remove_attribute("display");
    }
  }
  return copy;
}

}  // namespace bake
