/*
 * Builds the interface pieces that scenes share, from single buttons and captions up to the
 * canvases with their popups. AddSceneUi looks objects up by name before it creates them, so a
 * repeated call returns the pieces of the first one, and SceneButtons can lean on it at any
 * moment. Round buttons are layered pictures on one object: AddRoundButton sets up the dome,
 * MakeButton turns it into something that takes touches, and the shine and the picture go on top.
 * The popups come from the builders in popups.h and are handed to the UIController here.
 */
#include "content/widgets/widgets.h"

#include <array>

#include "content/parts/pictures.h"
#include "content/widgets/popups.h"
#include "engine/ui/event_system.h"
#include "shell/menus/button_controller.h"
#include "shell/popups/ui_controller.h"
#include "shell/scenes/back_button_handler.h"
#include "shell/scenes/switch_scene.h"
#include "shell/startup/ui_safe_area_resizer.h"

namespace boats {
namespace {

constexpr float kEdgeMargin = 36;
constexpr int kDragThreshold = 14;
constexpr int kCaptionSize = 84;

struct ButtonLook {
  const char* dome;
  const char* picture;
};

// In the order of ButtonPicture. Green goes on, orange goes home, blue is everything else.
constexpr std::array<ButtonLook, 13> kButtonLooks{{
    {"buttons/dome_green", "buttons/play"},
    {"buttons/dome_green", "buttons/tick"},
    {"buttons/dome_green", "buttons/anchor"},
    {"buttons/dome_green", "buttons/race"},
    {"buttons/dome_orange", "buttons/home"},
    {"buttons/dome_orange", "buttons/leave"},
    {"buttons/dome_blue", "buttons/left"},
    {"buttons/dome_blue", "buttons/right"},
    {"buttons/dome_blue", "buttons/cross"},
    {"buttons/dome_blue", "buttons/spray"},
    {"buttons/dome_blue", "buttons/parents"},
    {"buttons/dome_green", "buttons/thumb_up"},
    {"buttons/dome_blue", "buttons/thumb_down"},
}};

Handle<Image> AddLayer(Object button, const char* picture) {
  const auto image = AddImage(button, picture);
  image->object.Get<RectTransform>()->Stretch();
  return image;
}

}  // namespace

Object MakeCanvas(std::string name, int sortingOrder) { return AddCanvas(std::move(name), sortingOrder)->object; }

SceneUi AddSceneUi() {
  // The names are the only record that the UI exists, so "SafeArea", "Popups" and "UI" must match
  // the names given below.
  if (const Object buttons = FindObject("SafeArea"))
    return {buttons, FindObject("Popups"), FindObject("UI").Get<UIController>()};

  const Object systems = Object::Create("UI");
  systems.Add<EventSystem>()->pixelDragThreshold = kDragThreshold;
  systems.Add<BackButtonHandler>();

  const auto safeArea = AddStretchedRect(MakeCanvas("Canvas", CanvasOrder::kButtons), "SafeArea");
  systems.Add<UISafeAreaResizer>()->panels = {safeArea};

  const Object popups = MakeCanvas("Popups", CanvasOrder::kPopups);
  const auto controller = systems.Add<UIController>();
  controller->clickSound = AudioClip::Find("ui/click");
  controller->parentGateNumber = AddParentGate(popups);
  controller->connectionPopup = AddConnectionAlert(popups);
  return {safeArea->object, popups, controller};
}

Object SceneButtons() { return AddSceneUi().buttons; }

Handle<Button> MakeButton(Handle<Image> image) {
  image->raycastTarget = true;
  image->object.Add<ButtonController>();
  return image->object.Add<Button>();
}

Handle<Button> AddRoundButton(Object parent, std::string name, ButtonPicture picture, float size) {
  // at() throws for a value past the table, so a new ButtonPicture needs its row here too.
  const ButtonLook& look = kButtonLooks.at(static_cast<size_t>(picture));
  const Object object = AddRect(parent, std::move(name), Vec2(size))->object;
  const auto dome = object.Add<Image>();
  dome->sprite = Sprite::Find(look.dome);
  const auto button = MakeButton(dome);
  // Added before the picture and with alpha 0: the shine stays unseen until its alpha is raised.
  const auto shine = AddLayer(object, "buttons/shine");
  shine->color.a = 0;
  // Relies on MakeButton having added the ButtonController above.
  object.Get<ButtonController>()->hover = shine;
  AddLayer(object, look.picture);
  return button;
}

Handle<Button> AddHomeButton(Object parent) {
  const auto button = AddRoundButton(parent, "HomeButton", ButtonPicture::Home);
  PinToEdge(button->object, Anchor::kTopLeft);
  return button;
}

void AddHomeButton(Object parent, const std::string& scene) {
  const auto home = AddHomeButton(parent);
  home->onClick.Add(home->object.Add<SwitchScene>(), &SwitchScene::LoadSceneTaponHome, scene);
}

void PinToEdge(Object object, Vec2 anchor) {
  const auto rect = object.Get<RectTransform>();
  // The factor points inwards: 1 at anchor 0, -1 at anchor 1, and 0 in the middle, where no margin
  // applies. A 230 square at anchor (0, 1) gets 230 / 2 + 36 = 151, so an offset of (151, -151).
  // The rectangle needs its final size before this call.
  rect->Place(anchor, (1.f - 2.f * anchor) * (rect->Size() / 2.f + kEdgeMargin));
}

Handle<Text> AddCaption(Object parent, std::string term, Vec2 size, Vec2 position) {
  const auto text = AddText(parent, "Caption", kCaptionSize, size, position);
  text->color = kInkColor;
  text->bestFit = true;
  text->object.Add<LocalizedText>()->term = std::move(term);
  return text;
}

}  // namespace boats
