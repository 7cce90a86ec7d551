#pragma once

#include <deque>

#include "engine/render/texture.h"
#include "garage/departments.h"

namespace engine {
class Animator;
}

namespace boats {

// A card on a pin that offers its stickers one after another, for ever.
class StickerPlatform : public Component {
 public:
  std::string stickerType;
  std::vector<Template> stickerPrefabs;
  std::vector<Template> _extendedStickerPrefabs;  // In the order in which they are earned.
  bool _isFree = false;                           // It offers the earned ones, newest first, before its own.
  Handle<Animator> pin;
  float _popDepth = 500;  // How far it drops to fetch a sticker, in its parent's units.

  void CreateNextSticker();
  void PopIn(Action onComplete);
  void PopUp(Action onComplete);

  void OnFirstFrame() override;

 private:
  void Present(Object sticker);

  float _platformStartYPosition = 0;
  std::deque<Template> _stickersPrefabsQueue;
};

class StickerDepartment : public DepartmentBase {
 public:
  static inline Handle<StickerDepartment> instance;

  Texture defaultTexture;

  void PrepareCar() override;
  Handle<StickerPlatform> GetStickerPlatform(std::string_view stickerType) const;

  void OnCreate() override;

 private:
  std::vector<Handle<StickerPlatform>> _stickerPlatforms;
};

}  // namespace boats
