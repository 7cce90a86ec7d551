/*
 * Assembles the main menu out of a floating scene and the buttons above it. The backdrop comes
 * first, since it yields the water that the sailor's and the decoration's rafts ride on. Each raft
 * follows the waves, while what it carries is animated on objects of its own, so waves and taps
 * add up. The play button runs its press animation and its hint timer from the press, and changes
 * the scene on the click.
 */
#include "common/constants_boat.h"
#include "content/boats/boat_animations.h"
#include "content/boats/boat_model.h"
#include "content/heroes/heroes.h"
#include "content/menus/menu_backdrop.h"
#include "content/menus/menu_scenes.h"
#include "content/parents/parents.h"
#include "content/parts/clips.h"
#include "content/parts/playful.h"
#include "content/ride/world_layout.h"
#include "content/widgets/popups.h"
#include "engine/render/rig.h"
#include "shell/menus/button_hints.h"
#include "shell/menus/main_menu.h"
#include "shell/menus/wave_rider.h"
#include "shell/popups/ui_controller.h"
#include "shell/scenes/switch_scene.h"

namespace boats {
namespace {

constexpr float kPlayButtonSize = 440;
constexpr float kSecondsBeforeHint = 4;

// The raft starts at the water's level and has no picture; whatever is hung below it rides the
// waves along with it.
Object AddRaft(std::string name, Handle<Water> water, float x) {
  const Object raft = Object::Create(std::move(name), {x, water->Level()});
  raft.Add<WaveRider>()->water = water;
  return raft;
}

void AddLogo() {
  const Object logo = Object::Create("Logo", {0.2f, 4.3f});
  // Nothing shows until the controller's curve brings the logo in: past its size to 1.12, back to
  // 0.96, then to 1.
  logo.SetLocalScale(0.f);
  logo.Add<LogoController>()->curve = {{0, 0}, {0.55f, 1.12f}, {0.8f, 0.96f}, {1, 1}};

  const Object word = MakeRig(logo, "menu/logo", Order::kFrontScenery);
  word.SetLocalScale(0.94f);
  constexpr float kCycle = 2.8f;
  float phase = 0;
  for (const auto& [letter, sound] :
       {std::pair{"b", "ui/pop_low"}, {"o", "toy/squeak"}, {"a", "ui/pop"}, {"t", "toy/boing"}, {"s", "ui/pop_high"}}) {
    const Object part = word.Part(letter);
    // Every letter starts 0.16 of a cycle after the one before it, 0.45 s of 2.8 s, so the bobbing
    // runs through the word like a wave.
    phase += 0.16f;
    MakePlayful(part, part.Get<SpriteRenderer>()->sprite.Bounds(), sound,
                Loop(kCycle, {{"", Property::Y, Sine(0.09f, kCycle, 0, 1, -phase)},
                              {"", Property::Angle, Sine(2.5f, kCycle, 0, 1, 0.25f - phase)}}),
                0.5f);
    // A random start for each letter would break up that wave.
    part.Get<Animator>()->randomPhase = false;
  }
}

void AddSailor(Handle<Water> water) {
  const BoatDesign& tug = FindBoat("Tug");
  const Object boat = MakeBoatModel(tug);
  boat.SetParentKeepingLocal(AddRaft("Sailor", water, -5.7f));
  constexpr float kScale = 1.25f;
  boat.SetLocalScale(kScale);
  // The boat's rest height above the water grows with its scale; unscaled, the enlarged hull would
  // sit too deep or too high in the waves.
  boat.SetLocalPosition(Vec2(0, (World::kBoatRestY - World::kWaterLevel) * kScale));

  const Object model = boat.Part("Model");
  const Object seat = model.AddChild("Seat", ArtPoint(tug.art, "hero"));
  const Object hero = MakeHeroFigure(tug.garage, seat, ConstantsBoat::onSceneOrder);
  const auto button = AddTapArea(boat, {{-2.5f, -0.9f}, {2.5f, 2.8f}}, tug.horn);
  // One tap drives two animators, the boat's own reaction and the hero's joy.
  button->onPress.Add(model.Get<Animator>(), &Animator::SetTrigger, BoatAnimator::kTapTrigger);
  button->onPress.Add(hero.Get<Animator>(), &Animator::CrossFade, "Joy", 0.1f);
}

Clip SwimmerIdle() {
  constexpr float kCycle = 3.6f, kBlink = 2;
  // The three drawings share this clip, so a change to a track shows in whichever of them has that
  // part. The beats are whole numbers, which lets the loop close.
  const Clip idle = Loop(kCycle, {{"body", Property::ScaleY, Sine(0.02f, kCycle, 1, 2)},
                                  {"tail", Property::Angle, Sine(10, kCycle, 0, 2)},
                                  {"fin", Property::Angle, Sine(12, kCycle, 0, 2, 0.3f)},
                                  {"spout", Property::Scale, Sine(0.12f, kCycle, 0.9f, 3)},
                                  {"left-arm", Property::Angle, Sine(9, kCycle, 0, 2)},
                                  {"right-arm", Property::Angle, Sine(9, kCycle, 0, 2, 0.35f)},
                                  {"ball", Property::Y, Sine(0.22f, kCycle, 0.22f, 4)},
                                  {"ball", Property::Angle, Turning(-360, kCycle)}});
  return WithEyesShut(idle, kBlink, kBlink + 0.12f);
}

// One swimmer of three, chosen anew at each visit. Each idles by itself, and their holder does the jumping.
void AddDecoration(Handle<Water> water) {
  // The raft belongs to the waves and the holder to the jump; on one object the two would fight
  // over the height.
  const Object holder = AddRaft("DecorationRaft", water, 4.9f).AddChild("Decoration");
  const auto controller = holder.Add<MenuItemController>();
  for (const char* drawing : {"menu/whale", "menu/octopus", "menu/seal"}) {
    const Object thing = MakeRig(holder, drawing, Order::kBoat);
    thing.SetLocalScale(Vec2(-0.76f, 0.76f));
    AddLoopingClip(thing, SwimmerIdle());
    // All start hidden, and the controller gets the list to choose from.
    thing.SetActive(false);
    controller->Things.push_back(thing);
  }
  Clip jump = Bounce(1.8f);
  // Bounce also moves named parts of a rig. The holder is no rig itself, so just the tracks for
  // the whole object, those with an empty part name, are kept.
  std::erase_if(jump.tracks, [](const Track& track) { return !track.part.empty(); });
  controller->animator = AddIdleAndJump(holder, {}, jump);

  const auto button = AddTapArea(holder, {{-2, -0.5f}, {2, 3.4f}}, "hero/giggle");
  button->onPress.Add(controller, &MenuItemController::OnJumpMenuItem);
}

StateMachine PlayButtonStates() {
  StateMachine machine;
  machine.State("Breathe", Loop(2, {{"", Property::Scale, Sine(0.025f, 2, 1)}}));
  machine.State("Beckon", Loop(2, {{"", Property::Y, {{0, 0}, {0.2f, 60}, {0.4f, 0}, {0.55f, 28}, {0.7f, 0}}},
                                   {"", Property::Scale, {{0, 1}, {0.2f, 1.08f}, {0.7f, 1}}}}));
  // The flag "Play" switches between calm breathing and hopping, in both directions.
  machine.Go("Breathe", "Beckon").If("Play");
  machine.Go("Beckon", "Breathe").IfNot("Play");
  // The press has its own layer, so it can nudge the picture sideways while the button breathes or
  // beckons.
  machine.NextLayer();
  machine.State("Waiting");
  machine.State("Pressed", {.length = 0.3f, .tracks = {{"play", Property::X, {{0, 0}, {0.08f, 34}, {0.3f, 0}}}}});
  // Without a blend the nudge answers the finger at once.
  machine.Go("Waiting", "Pressed").If("Pressed").Blend(0);
  return machine;
}

void AddPlayButton(Object buttons) {
  // The animator moves the button inside a holder, which the anchors move.
  const auto holder = AddRect(buttons, "PlayPlace", Vec2(kPlayButtonSize));
  holder->Place(Anchor::kBottom, {0, 330});
  // The animator's hops are written as offsets from the holder, so the anchors may move the button
  // on any screen without disturbing them.
  const auto button = AddRoundButton(holder->object, "PlayButton", ButtonPicture::Play, kPlayButtonSize);
  const Object object = button->object;
  object.Add<Animator>(PlayButtonStates());

  const auto play = object.Add<PlayButton>();
  // Has to match the flag that leads from Waiting to Pressed in PlayButtonStates.
  play->parametr = "Pressed";
  const auto waiter = object.Add<WaiterButtons>();
  waiter->_fadedStateDuration = kSecondsBeforeHint;
  waiter->ChangeCanRevealState(true);

  button->onPress.Add(play, &PlayButton::PressPlayButton);
  // The waiter hears of the press as well, not just of the finished click that loads the scene.
  button->onPress.Add(waiter, &WaiterButtons::ButtonClicked);
  button->onClick.Add(object.Add<SwitchScene>(), &SwitchScene::LoadSceneMainMenuTapButton, ConstantsBoat::outDoorScene);
}

}  // namespace

void BuildMainMenuScene() {
  const Handle<Water> water = AddMenuBackdrop();
  AddLogo();
  AddSailor(water);
  AddDecoration(water);

  const SceneUi ui = AddSceneUi();
  // The button and the popups go to separate layers of the same scene UI, so AddSceneUi must come
  // before everything below.
  AddPlayButton(ui.buttons);
  ui.controller->exitPopup = AddExitPopup(ui.popups);
  AddRatePopup(ui, RateType::MainMenu);
  AddRateStar(ui, Anchor::kTop, {0, -280}, 460);
  AddForParents(ui);
  AddBanner(ui);
  AddConsent(ui);
}

}  // namespace boats
