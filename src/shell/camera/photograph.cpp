/*
 * Takes a picture through the main camera and shows it as a card over a tinted layer. Snap renders
 * and flashes, SlideIn brings the card up from below, and SlideOut sends it on upwards and hides
 * it. ShowPhoto and HidePhoto run the halves separately, while TakePhoto chains them in one
 * routine.
 */
#include "shell/camera/photograph.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "shell/menus/slide.h"

namespace boats {
namespace {

constexpr float kFlashInSeconds = 0.1f;
constexpr float kFlashOutSeconds = 0.3f;
constexpr float kSlideInSeconds = 1;
constexpr float kSlideOutSeconds = 0.5f;
constexpr float kLingerSeconds = 1;

}  // namespace

void Photograph::OnCreate() {
  // The first overlay stays; a later one removes itself before it touches the shared handle.
  if (instance) {
    object.Destroy();
    return;
  }
  instance = this;
  _flash->object.SetActive(false);
  _photo.SetActive(false);
  _backlayer->object.SetActive(false);
  _photoRT = _photo.Get<RectTransform>();
}

void Photograph::RenderPhoto() { _image->texture = Camera::Main()->RenderToTexture(kWidth, kHeight); }

void Photograph::Flash(Action callback) {
  _flash->object.SetActive(true);
  Tweens::Fade(_flash, 1, kFlashInSeconds).OnComplete(this, [this, callback] {
    callback();
    Tweens::Fade(_flash, 0, kFlashOutSeconds).OnComplete(_flash->object, &Object::SetActive, false);
  });
}

void Photograph::ShowPhoto(float delay, float hold) {
  _onShowEvent.Raise();
  Timeout(this, delay, [this, hold] {
    Snap();
    SlideIn(hold);
  });
}

void Photograph::HidePhoto(float delay, Action onComplete) {
  Timeout(this, delay, [this, onComplete] { SlideOut(onComplete); });
}

void Photograph::TakePhoto(float delay, float hold, Action onBackground) {
  StartRoutine(InAndOut(delay, hold, std::move(onBackground)));
}

// With a delay of 2 and a hold of 3, the picture is taken at 2 s, the card starts in at 2.4,
// `onBackground` runs at 5.4 and the card starts out at 6.4.
Routine Photograph::InAndOut(float delay, float hold, Action onBackground) {
  co_await Seconds(delay);
  Snap();
  co_await Seconds(kFlashInSeconds + kFlashOutSeconds);
  SlideIn(hold);
  co_await Seconds(hold);
  onBackground();
  // The layer's colour change begins a second into the slide and lasts `hold`, so this extra
  // second lets it finish.
  co_await Seconds(kLingerSeconds);
  SlideOut({});
}

void Photograph::Snap() {
  RenderPhoto();
  // The flash has to start transparent, or the fade to white would not show.
  _flash->color.a = 0;
  Flash();
}

void Photograph::SlideIn(float hold) {
  _photoRT->SetAnchoredPosition(WithY(_photoRT->AnchoredPosition(), -SlideDistance()));
  _photo.SetActive(true);
  SlideY(_photoRT, 0, kSlideInSeconds);
  _backlayer->object.SetActive(true);
  _backlayer->color = _bgStartColor.WithAlpha(0);
  // The colour change waits for the fade to end, because both write the layer's colour.
  Tweens::Fade(_backlayer, 1, kSlideInSeconds).OnComplete(this, [this, hold] {
    Tweens::Recolor(_backlayer, _bgEndColor, hold);
  });
}

void Photograph::SlideOut(Action onComplete) {
  SlideY(_photoRT, SlideDistance(), kSlideOutSeconds);
  Tweens::Kill(_backlayer);  // Its change of colour would hold the alpha up.
  // The fade lasts as long as the card's slide, so its end also marks the moment to hide the card.
  Tweens::Fade(_backlayer, 0, kSlideOutSeconds).OnComplete(this, [this, onComplete] {
    _photo.SetActive(false);
    _backlayer->object.SetActive(false);
    // The stored action is cleared before it runs, so it runs once and may itself set a new one.
    std::exchange(_onOut, nullptr)();
    onComplete();
  });
}

// In canvas units, so that the card starts out of sight on a screen of any resolution.
float Photograph::SlideDistance() const { return _factor * object.GetInParent<Canvas>()->ReferenceHeight(); }

}  // namespace boats
