#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

// Resources that are not templates.
namespace engine {

// Texts by a name without an extension, such as "tables/terms".
class TextResources {
 public:
  static void Add(std::string name, std::string text) { _texts[std::move(name)] = std::move(text); }
  static std::optional<std::string> Load(const std::string& name) {
    const auto found = _texts.find(name);
    return found == _texts.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  static inline std::map<std::string, std::string> _texts;
};

// Data that belongs to no scene.
class DataAsset {
 public:
  virtual ~DataAsset() = default;

  // Makes the asset, lets `fill` set its stored fields, and tells it so.
  template <class T, class Fill>
  static std::shared_ptr<T> Load(Fill fill) {
    const auto asset = std::make_shared<T>();
    fill(*asset);
    static_cast<DataAsset&>(*asset).OnAfterDeserialize();
    return asset;
  }

  virtual void OnAfterDeserialize() {}
  virtual void OnBeforeSerialize() {}
};

}  // namespace engine
