#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/render/art/art_file.h"

namespace bake {

// An SVG in the rig convention. Everything here throws std::runtime_error when the drawing is at fault.
class Drawing {
 public:
  explicit Drawing(const std::filesystem::path& file);

  // Sizes, pivots and points; the layers have no pixels yet.
  const engine::art::Picture& Description() const { return _picture; }
  // A document that shows only that layer of the description, on the whole canvas.
  pugi::xml_document Isolate(size_t layer) const;

 private:
  void ReadCanvas(pugi::xml_node root);
  void ReadParts(pugi::xml_node root);
  void CheckParents() const;
  engine::art::Layer ReadLayer(pugi::xml_node node, const std::string& pivotName, engine::art::Position pivot) const;

  pugi::xml_document _document;
  engine::art::Picture _picture;
  engine::art::Position _topLeft;       // Of the view box, in SVG units.
  float _resolution = 1;                // Pixels per SVG unit.
  std::vector<size_t> _layerOfElement;  // For each top-level element that draws.
};

}  // namespace bake
