#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace engine {

// Which properties of a material decide what is drawn.
struct Shader {
  // A colour property and the height at which it is pure, from 0 (the renderer's bottom) to 1 (its top).
  struct Band {
    std::string property;
    float height = 0;
  };

  // "Sprite": the picture times "_Color"; a mesh shows "_MainTex".
  // "Gradient": "_Color" at the bottom to "_Color2" at the top.
  // "SkyGradient": "_ColorBot", "_ColorMidBot", "_ColorMidTop" and "_ColorTop", evenly spaced.
  // Logs an error and gives "Sprite" for a name that is neither of these nor defined.
  static Shader Find(std::string_view name);
  // Adds a shader, or replaces the one of that name.
  static void Define(Shader shader);

  std::string name;
  std::string textureProperty = "_MainTex";
  // Bottom to top. With bands, a SpriteRenderer fills its bounds with their gradient, and night leaves it alone.
  std::vector<Band> bands = {};
};

// Named colours and textures. Copies share them, so one change shows on every renderer that holds the material.
// A default one is none: it reads as white and ignores changes.
class Material {
 public:
  Material() = default;
  explicit Material(Shader shader);
  static Material Create(std::string_view shader = "Sprite") { return Material(Shader::Find(shader)); }

  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const Material&) const = default;

  const Shader& GetShader() const;
  // White until it is set.
  Color GetColor(std::string_view property = "_Color") const;
  void SetColor(std::string_view property, Color color) const;
  void SetColor(Color color) const { SetColor("_Color", color); }
  Texture GetTexture(std::string_view property) const;
  void SetTexture(std::string_view property, Texture texture) const;

 private:
  struct Data;
  std::shared_ptr<Data> _data;
};

}  // namespace engine
