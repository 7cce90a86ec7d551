/*
 * Assembles the garage scene: a still camera, a room that holds the controllers, one bay for each
 * department, and the buttons that move between them. The bays stand side by side, kDepartmentStep
 * apart, and are listed with the animations as layers to slide by that same step. The order of the
 * departments, the index of each bay and the badges on the arrows have to agree: painting is
 * first, stickers are to its right.
 */
#include "content/garage/garage_scene.h"

#include "common/timer.h"
#include "content/garage/garage_layout.h"
#include "content/garage/paint_bay.h"
#include "content/garage/stickers.h"
#include "content/garage/workshop.h"
#include "content/parts/clips.h"
#include "content/parts/pictures.h"
#include "content/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "garage/garage_animations.h"
#include "garage/garage_controller.h"
#include "garage/paint_department.h"
#include "garage/sticker_department.h"
#include "garage/ui_garage.h"
#include "ride/boat/boat_view.h"

namespace boats {
namespace {

constexpr Color kWallColor = Color::Hex(0xFDDCA8);
// Above the middle of the screen's edge, in canvas units.
constexpr float kArrowHeight = 250;
constexpr float kRaceButtonHeight = -20;

// A holder that code moves, round a button that its animator moves.
Object AddSideButton(std::string name, ButtonPicture picture, Vec2 side, float height) {
  // The caller gets the holder, and the button itself is its first child. That is why badges,
  // clips and animators go on Child(0), where they do not fight with code that moves the holder.
  const auto holder = AddRect(SceneButtons(), name + "Holder", Vec2(kButtonSize));
  PinToEdge(holder->object, side);
  // Replaces only the height; the x stays as PinToEdge left it.
  holder->SetAnchoredPosition(WithY(holder->AnchoredPosition(), height));
  AddRoundButton(holder->object, std::move(name), picture);
  return holder->object;
}

// A badge shows what lies that way.
Object AddArrow(std::string name, ButtonPicture picture, Vec2 side, std::string_view badge, float badgeScale) {
  const Object arrow = AddSideButton(std::move(name), picture, side, kArrowHeight);
  // The badge sits on the side towards the middle of the screen: at x 90 on the left arrow, at -90
  // on the right one.
  const float inwards = side.x < 0.5f ? 1 : -1;
  AddImage(arrow.Child(0), badge, {inwards * 90, 85}, badgeScale);
  return arrow;
}

void AddButtons(Object room, Handle<DepartmentsController> departments) {
  const auto ui = room.AddChild("UIGarage").Add<UIGarage>();
  ui->departmentsController = departments;

  ui->rightArrow = AddArrow("RightArrow", ButtonPicture::Right, Anchor::kRight, "toys/starfish", 0.8f);
  ui->rightArrow.GetInChildren<Button>()->onClick.Add(ui, &UIGarage::GoNextDepartment);
  AddLoopingClip(ui->rightArrow.Child(0),
                 Loop(2.5f, {{"", Property::X, {{0, 0}, {0.2f, 16}, {0.4f, 0}, {0.6f, 16}, {0.8f, 0}}}}));

  ui->leftArrow = AddArrow("LeftArrow", ButtonPicture::Left, Anchor::kLeft, "garage/tool-rainbow", 1.2f);
  ui->leftArrow.GetInChildren<Button>()->onClick.Add(ui, &UIGarage::GoPreviousDepartment);
  // The first department has nothing to its left.
  ui->leftArrow.SetActive(false);

  ui->raceButton = AddSideButton("RaceButton", ButtonPicture::Race, Anchor::kRight, kRaceButtonHeight);
  StateMachine race;
  race.State("RaceButtonOnpos");
  race.State("RaceButton", Loop(1.4f, {{"", Property::Scale, Sine(0.05f, 1.4f, 1.05f)}}));
  ui->raceButton.Child(0).Add<Animator>(std::move(race));

  const auto home = AddHomeButton(SceneButtons());
  home->onClick.Add(ui, &UIGarage::GoOutDoor);
  ui->homeButton = home->object;
}

// Index 0 is in view from the start, and index 1 waits 22 units to the right, out of sight.
Object AddBay(Object room, Handle<GarageAnimations> animations, std::string name, int index) {
  const Object bay = room.AddChild(std::move(name), {index * Garage::kDepartmentStep, 0});
  animations->paralaxLayers.push_back({bay, ParalaxMethod::XPosition, Garage::kDepartmentStep});
  return bay;
}

}  // namespace

// First frames run in this order: the boat's texture must be there before the tools measure it, and the tools before
// the buttons open the first department.
void BuildGarageScene() {
  // Camera and room share this point, chosen so that a boat at kPaintingPlace stands kBoat away
  // from the middle of the view.
  const Vec2 middle = BoatView::kPaintingPlace - Garage::kBoat;
  AddSceneUi();
  AddStillCamera(Garage::kLeastView, kWallColor).SetPosition(middle);
  const Object room = Object::Create("Garage", middle);
  room.Add<Timer>();
  const auto controller = room.Add<GarageController>();
  const auto animations = room.Add<GarageAnimations>();
  AddWorkshop(room, animations);

  const auto painting = AddPaintBay(room, AddBay(room, animations, "PaintBay", 0));
  // The controller and the department have to hold the same mesh object, so it is taken from the
  // finished department.
  controller->_paintBoatMesh = painting->paintCarMesh;
  const auto departments = room.Add<DepartmentsController>();
  departments->departments = {painting, AddStickerBay(room, AddBay(room, animations, "StickerBay", 1))};
  AddButtons(room, departments);
}

}  // namespace boats
