/*
 * Finds shaders by name in one process-wide list and keeps a material's colours and textures in a
 * block that its copies share. The setters can be const because they change that block and not the
 * handle. A default material has no block, so each accessor tests for it before reading or
 * writing.
 */
#include "engine/render/material.h"

#include <map>

#include "engine/core/log.h"

namespace engine {
namespace {

const Shader kSpriteShader{.name = "Sprite"};

std::vector<Shader>& Shaders() {
  static std::vector<Shader> shaders = {
      kSpriteShader,
      {.name = "Gradient", .bands = {{"_Color", 0}, {"_Color2", 1}}},
      {.name = "SkyGradient",
       .bands = {{"_ColorBot", 0}, {"_ColorMidBot", 1 / 3.0f}, {"_ColorMidTop", 2 / 3.0f}, {"_ColorTop", 1}}},
  };
  return shaders;
}

}  // namespace

Shader Shader::Find(std::string_view name) {
  for (const Shader& shader : Shaders()) {
    if (shader.name == name) return shader;
  }
  Log::Error("There is no shader \"{}\"", name);
  return kSpriteShader;
}

void Shader::Define(Shader shader) {
  // Erasing first keeps names unique, so Find, which stops at the first match, gives the new
  // definition. Materials made earlier hold their own copy of the shader and keep the old one.
  std::erase_if(Shaders(), [&](const Shader& known) { return known.name == shader.name; });
  Shaders().push_back(std::move(shader));
}

struct Material::Data {
  Shader shader;
  // The transparent comparison lets the getters look up a string_view without building a string;
  // only the setters need to make one.
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, Texture, std::less<>> textures;
};

Material::Material(Shader shader) : _data(std::make_shared<Data>()) { _data->shader = std::move(shader); }

const Shader& Material::GetShader() const { return _data ? _data->shader : kSpriteShader; }

Color Material::GetColor(std::string_view property) const {
  if (!_data) return {1, 1, 1, 1};
  const auto found = _data->colors.find(property);
  return found == _data->colors.end() ? Color{1, 1, 1, 1} : found->second;
}

void Material::SetColor(std::string_view property, Color color) const {
  if (_data) _data->colors[std::string(property)] = color;
}

Texture Material::GetTexture(std::string_view property) const {
  if (!_data) return {};
  const auto found = _data->textures.find(property);
  return found == _data->textures.end() ? Texture() : found->second;
}

void Material::SetTexture(std::string_view property, Texture texture) const {
  if (_data) _data->textures[std::string(property)] = std::move(texture);
}

}  // namespace engine
