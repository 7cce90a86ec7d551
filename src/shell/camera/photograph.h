#pragma once

#include "common/prelude.h"

namespace engine {
class Image;
class RawImage;
class RectTransform;
}  // namespace engine

namespace boats {

// The overlay that flashes like a camera and slides a picture of the world in as a card.
class Photograph : public Component {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 768;

  static inline Handle<Photograph> instance;

  Handle<Image> _flash;
  Handle<RawImage> _image;
  Object _photo;
  Handle<Image> _backlayer;
  Color _bgStartColor;
  Color _bgEndColor;
  // How far the card slides, in screen heights.
  float _factor = 1;
  Event<> _onShowEvent;

  // The callback runs at full white.
  void Flash(Action callback = {});
  // The card stays; `hold` is the time that the layer behind it takes to change colour.
  void ShowPhoto(float delay, float hold);
  void HidePhoto(float delay, Action onComplete = {});
  // In, and out again a second after `onBackground`.
  void TakePhoto(float delay, float hold, Action onBackground = {});
  // Runs once, when the card has left.
  void SetOnOutAction(Action callback) { _onOut = std::move(callback); }
  void RenderPhoto();

  void OnCreate() override;

 private:
  Routine InAndOut(float delay, float hold, Action onBackground);
  void Snap();
  void SlideIn(float hold);
  void SlideOut(Action onComplete);
  float SlideDistance() const;

  Handle<RectTransform> _photoRT;
  Action _onOut;
};

}  // namespace boats
