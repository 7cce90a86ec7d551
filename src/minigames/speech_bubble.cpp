/*
 * Picks a random wish when the island opens, fades it in with its cloud, and hides both when the
 * island closes. The cloud, the picture and the picture's children have separate tweens, and
 * StopFades ends them before a new fade or a close, so that two fades don't pull at one alpha.
 * Fading out goes through FadeAway, which hides the sprites when the cloud's tween completes.
 */
#include "minigames/speech_bubble.h"

#include "engine/tween/tweens.h"
#include "ride/islands/island.h"

namespace boats {
namespace {

constexpr float kNewWishSeconds = 0.5f;

}  // namespace

void SpeechBubble::OnFirstFrame() {
  _cloud = object.Get<SpriteRenderer>();
  _island = object.GetInParent<Island>();
  // Without both, the bubble switches itself off before it subscribes to the island.
  if (!_cloud || !_island) {
    Log::Error("Sprite Renderer or Island is null");
    SetEnabled(false);
    return;
  }
  _island->onClose.Add(this, &SpeechBubble::OnIslandClose);
  _island->onOpen.Add(this, &SpeechBubble::OnIslandOpen);
  // Under a part that sleeps until the island is open, it has missed the first opening.
  if (Island::opened == _island) OnIslandOpen();
}

void SpeechBubble::SelectPicture() {
  if (!_cloud || _pictures.empty()) return;
  if (_selectedPicture) _selectedPicture->object.SetActive(false);
  _selectedPicture = _pictures[Random::Range(0, static_cast<int>(_pictures.size()))];
  // Starts clear, so the fade has its full way to go even if this picture was shown before.
  _selectedPicture->color.a = 0;
  FadeInWithChildren(kNewWishSeconds);
}

void SpeechBubble::FadeInWithChildren(float duration) {
  if (!_selectedPicture) return;
  _selectedPicture->object.SetActive(true);
  _cloud->SetEnabled(true);
  // Goes before the loop, because FadeTo empties the list of child fades that the loop fills.
  FadeTo(1, duration);
  for (const Object child : _selectedPicture->object.Children()) {
    child.SetActive(true);
    if (const auto sprite = child.Get<SpriteRenderer>()) _childrenAlpha.push_back(Tweens::Fade(sprite, 1, duration));
  }
}

void SpeechBubble::FadeOutWithChildren(float duration, Action onComplete) {
  if (_selectedPicture) {
    // The children vanish at once; the fade covers just the cloud and the picture.
    for (const Object child : _selectedPicture->object.Children()) child.SetActive(false);
  }
  FadeAway(duration, std::move(onComplete));
}

void SpeechBubble::OnIslandClose() {
  StopFades();
  Hide();
}

void SpeechBubble::FadeTo(float alpha, float duration) {
  StopFades();
  if (_cloud) _cloudAlpha = Tweens::Fade(_cloud, alpha, duration);
  if (_selectedPicture) _pictureAlpha = Tweens::Fade(_selectedPicture, alpha, duration);
}

void SpeechBubble::FadeAway(float duration, Action onComplete) {
  if (!_cloud) return onComplete();
  FadeTo(0, duration);
  _cloudAlpha.OnComplete(this, [this, onComplete] {
    Hide();
    onComplete();
  });
}

void SpeechBubble::StopFades() {
  _cloudAlpha.Kill();
  _pictureAlpha.Kill();
  for (const Tween& fade : std::exchange(_childrenAlpha, {})) fade.Kill();
}

void SpeechBubble::Hide() {
  if (_selectedPicture) _selectedPicture->object.SetActive(false);
  if (_cloud) _cloud->SetEnabled(false);
}

}  // namespace boats
