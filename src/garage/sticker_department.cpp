/*
 * Deals out stickers in an endless round: a platform keeps a queue of prefabs, and each one used
 * goes back to its end. CreateNextSticker sinks the platform, Present shows the new sticker at the
 * bottom, and the end of the rise switches the sticker's collider on. The steps are chained
 * through the tweens' completion actions. The department gathers the platforms when it is created
 * and finds them by sticker type.
 */
#include "garage/sticker_department.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "garage/dragable_sticker.h"
#include "garage/paint_department.h"
#include "persistence/user_preferences.h"

namespace boats {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr int kPinFalls = 4;

}  // namespace

void StickerPlatform::OnFirstFrame() {
  if (_isFree) {
    const int earned =
        std::min<int>(UserPreferences::Instance()->EarnedStickersAmout(), _extendedStickerPrefabs.size());
    // With 3 earned this queues prefabs 2, 1 and 0. The cap above keeps the index inside the list
    // when more are earned than it holds.
    for (int i = earned - 1; i >= 0; --i) _stickersPrefabsQueue.push_back(_extendedStickerPrefabs[i]);
  } else {
    Shuffle(stickerPrefabs);
  }
  _stickersPrefabsQueue.insert(_stickersPrefabsQueue.end(), stickerPrefabs.begin(), stickerPrefabs.end());
  CreateNextSticker();
}

void StickerPlatform::CreateNextSticker() {
  if (_stickersPrefabsQueue.empty()) return;
  // The prefab in use moves to the back, where Instantiate reads it; a queue of one gives the same
  // sticker each time.
  _stickersPrefabsQueue.push_back(_stickersPrefabsQueue.front());
  _stickersPrefabsQueue.pop_front();

  const Object sticker = Instantiate(_stickersPrefabsQueue.back(), object);
  sticker.Get<DragableSticker>()->type = stickerType;
  sticker.SetActive(false);
  sticker.Get<Collider>()->SetEnabled(false);
  PopIn({this, &StickerPlatform::Present, sticker});
}

void StickerPlatform::Present(Object sticker) {
  sticker.SetActive(true);
  pin->Play("pinAppear");
  PopUp({sticker.Get<Collider>(), &Collider::SetEnabled, true});
}

void StickerPlatform::PopIn(Action onComplete) {
  pin->Play(fmt::format("pinFall{}", Random::Range(1, kPinFalls + 1)));
  // Read anew on each drop, so a drop must start from rest: begun midway, it would make that
  // height the one PopUp returns to.
  _platformStartYPosition = object.LocalPosition().y;
  Tweens::LocalMoveY(object, _platformStartYPosition - _popDepth, kPopSeconds).OnComplete(onComplete);
}

void StickerPlatform::PopUp(Action onComplete) {
  Tweens::LocalMoveY(object, _platformStartYPosition, kPopSeconds).OnComplete(onComplete);
}

void StickerDepartment::OnCreate() {
  instance = this;
  _stickerPlatforms = FindComponents<StickerPlatform>(Include::Inactive);
}

void StickerDepartment::PrepareCar() {
  const Handle<Colvane> colvane = PaintDepartment::instance->colvane;
  if (!colvane) return;
  colvane->SetEnabled(true);
  colvane->UsePaster(defaultTexture, false);
}

Handle<StickerPlatform> StickerDepartment::GetStickerPlatform(std::string_view stickerType) const {
  for (const auto& platform : _stickerPlatforms) {
    if (platform->stickerType == stickerType) return platform;
  }
  return {};
}

}  // namespace boats
