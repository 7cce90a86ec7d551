#pragma once

#include "common/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The pieces that every screen is made of. Lengths are canvas units: the screen is 1400 high.
namespace boats {

class UIController;

// Sorting orders of the overlay canvases.
namespace CanvasOrder {
inline constexpr int kButtons = 0;
inline constexpr int kPhotograph = 10;
inline constexpr int kPopups = 20;
inline constexpr int kTransition = 100;
}  // namespace CanvasOrder

inline constexpr float kButtonSize = 230;
inline constexpr float kMainButtonSize = 310;

struct SceneUi {
  Object buttons;  // Fills the safe area.
  Object popups;
  Handle<UIController> controller;
};

// Once in each scene: the event system, the two canvases, the UIController with the parental gate and the connection
// alert, and the back key.
SceneUi AddSceneUi();
// The `buttons` of the scene being built, which gets its UI now if it has none yet.
Object SceneButtons();

// A root object with an overlay canvas.
Object MakeCanvas(std::string name, int sortingOrder);

enum class ButtonPicture {
  Play,
  Tick,
  Anchor,
  Race,
  Home,
  Leave,
  Left,
  Right,
  Cross,
  Spray,
  Parents,
  ThumbUp,
  ThumbDown
};

// A glossy round button in its picture's hue, which squashes, lights up and clicks under the finger. Its object carries
// the Image that takes the touches.
Handle<Button> AddRoundButton(Object parent, std::string name, ButtonPicture picture, float size = kButtonSize);
// Makes a button of any picture.
Handle<Button> MakeButton(Handle<Image> image);
// In the top left corner, named "HomeButton". The caller says where it leads.
Handle<Button> AddHomeButton(Object parent);
// One that leads to that scene.
void AddHomeButton(Object parent, const std::string& scene);
// Stands a rectangle at one of its parent's Anchor places, a margin in from the edge.
void PinToEdge(Object object, Vec2 anchor);

// One line in the current language, shrunk to fit `size`.
Handle<Text> AddCaption(Object parent, std::string term, Vec2 size, Vec2 position);

}  // namespace boats
