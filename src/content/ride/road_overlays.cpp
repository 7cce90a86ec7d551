/*
 * Builds the two overlays of a ride, the start button and the finish photograph, and wires them to
 * the components that run them. The start button is a state machine driven by two conditions of
 * StartButtonBoats, while StartPrompt reports when the invitation plays and when it is answered.
 * An answer starts the fade, and the fade's last event disables the button and allows the next
 * reveal. The photograph is a stack of layers whose order of creation decides what covers what.
 */
#include "content/ride/road_overlays.h"

#include "content/parts/clips.h"
#include "content/sound/sounds.h"
#include "content/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "ride/islands/island.h"
#include "ride/road/finish.h"
#include "ride/road/make_photo.h"
#include "ride/road/start_button_boats.h"
#include "ride/road/start_prompt.h"
#include "shell/camera/photograph.h"

namespace boats {
namespace {

using enum Property;

StateMachine StartButtonMachine() {
  constexpr char kButton[] = "StartButton";
  StateMachine machine;
  machine.State("Hidden", {.tracks = {{kButton, Scale, Curve::Constant(0)}}});
  machine.State("Reveal", {.length = 0.45f,
                           .tracks = {{kButton, Scale, {{0, 0}, {0.28f, 1.15f}, {0.45f, 1}}}},
                           .events = {{0.01f, "Pop"}}});
  // The hand reaches the button at 0.5 s, the button is held down at 0.92 until 1.3 s, and both
  // return by 1.8 s, so the loop shows a press without a seam.
  machine.State("Invite",
                Loop(1.8f, {{kButton, Scale, {{0, 1}, {0.4f, 1.06f}, {0.55f, 0.92f}, {1.3f, 0.92f}, {1.8f, 1}}},
                            {"hand", X, {{0, 0}, {0.5f, -45}, {1.3f, -45}, {1.8f, 0}}},
                            {"hand", Y, {{0, 0}, {0.5f, 70}, {1.3f, 70}, {1.8f, 0}}}}));
  machine.State(
      "Fade",
      {.length = 0.35f, .tracks = {{kButton, Scale, {{0, 1}, {0.1f, 1.2f}, {0.3f, 0}}}}, .events = {{0.33f, "Faded"}}});
  // No blend is needed, as both states have the button at scale 0 at this moment.
  machine.Go("Hidden", "Reveal").If(StartButtonBoats::kShouldReveal).Blend(0);
  // Lets an early answer cut the reveal short; without it the fade would have to wait for Invite.
  machine.Go("Reveal", "Fade").If(StartButtonBoats::kShouldFade);
  machine.Go("Reveal", "Invite");
  machine.Go("Invite", "Fade").If(StartButtonBoats::kShouldFade);
  return machine;
}

// The print rocks on its tape, and the button squashes it.
void Wobble(Object holder) {
  // Finishes a punch that is still running, so that quick presses start from the resting angle and
  // do not leave the print askew.
  Tweens::Complete(holder);
  Tweens::PunchAngle(holder, 5, 0.6f, 6);
}

void AddPrint(Object canvas, Handle<Photograph> photograph) {
  const Object card = AddRect(canvas, "Photo", {0, 0})->object;
  for (const float side : {-1.f, 1.f}) {
    const Object balloons = AddImage(card, "road/photo_balloons", {side * 900, 0})->object;
    // Mirrors the right-hand balloons: side 1 gives a scale of -1, and side -1 gives 1.
    balloons.SetLocalScale(Vec2(-side, 1));
    AddLoopingClip(balloons, Loop(3, {{"", Y, Sine(24, 3)}, {"", Angle, Sine(2, 3)}}));
  }
  // The holder takes the punch and the print inside it the slow rocking. On a single object both
  // would write the same angle.
  const Object holder = AddRect(card, "Holder", {0, 0})->object;
  const Object print = AddRect(holder, "Print", {0, 0})->object;
  AddLoopingClip(print, Loop(5, {{"", Angle, Sine(1, 5, 2.5f)}}));
  print.SetLocalScale(1.1f);
  const auto paper = AddImage(print, "road/photo_card");
  paper->raycastTarget = true;
  const auto button = print.Add<Button>();
  button->onPress.Add(holder, &Wobble, holder);
  SoundOn(button->onPress, holder, "ui/swish");
  photograph->_image = AddRect(print, "Picture", {1104, 828}, {0, 60})->object.Add<RawImage>();
  for (const char* part : {"left", "right", "bottom", "top", "star", "fish"}) {
    const std::string name = std::string("road/photo_stickers#") + part;
    // Shifts each sticker by the reverse of its anchor, so that all the anchors meet at the
    // print's centre and the pieces fit together as they were drawn.
    AddImage(print, name, -Sprite::Find(name).Point("anchor") * Sprite::kPixelsPerUnit);
  }
  photograph->_photo = card;
}

}  // namespace

void AddStartButton() {
  const Object root = AddStretchedRect(SceneButtons(), "Start")->object;
  const Object button = AddRoundButton(root, "StartButton", ButtonPicture::Play, kMainButtonSize)->object;
  button.Get<RectTransform>()->Place(Anchor::kRight, {-270, -110});
  // The picture takes no touches itself; answers come through StartPrompt below.
  button.Get<Image>()->raycastTarget = false;
  AddImage(button, "road/hand", {85, -135}, 0.85f)->object.SetLocalAngle(24);

  const auto start = root.Add<StartButtonBoats>();
  start->startButton = button;
  Finish::onFinish.Add(start, &StartButtonBoats::StartButtonDisable);

  // An island that opens takes the button away without a fade.
  Island::onOpenAction.Add(start, &StartButtonBoats::ChangeCanRevealState, true);
  const auto animator = root.Add<Animator>(StartButtonMachine());
  SoundOn(animator, "Pop", "ui/pop");
  animator->On("Faded", start, &StartButtonBoats::StartButtonDisable);
  animator->On("Faded", start, &StartButtonBoats::ChangeCanRevealState, true);

  const auto prompt = root.Add<StartPrompt>();
  prompt->_button = button;
  prompt->_onPlay.Add(start, &StartButtonBoats::ResetTimer);
  prompt->_onAnswered.Add(start, &StartButtonBoats::StartButtonFade);
  SoundOn(prompt->_onPress, root, "ui/whoosh");
}

void AddPhotograph() {
  const Object canvas = MakeCanvas("Photograph", CanvasOrder::kPhotograph);
  const auto photograph = canvas.Add<Photograph>();
  canvas.Add<MakePhoto>();
  photograph->_bgStartColor = Color::Hex(0x7CC4FA);
  photograph->_bgEndColor = Color::Hex(0x3B94E8);
  photograph->_backlayer = AddFill(canvas, "Backlayer", photograph->_bgStartColor);
  // Catches touches, so that nothing behind the photograph reacts while it is shown.
  photograph->_backlayer->raycastTarget = true;
  AddPrint(canvas, photograph);
  // Added last to lie over the print, and fully transparent until the flash.
  photograph->_flash = AddFill(canvas, "Flash", Color::White().WithAlpha(0));
  SoundOn(photograph->_onShowEvent, canvas, "ui/camera");
}

}  // namespace boats
