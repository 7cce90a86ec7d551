/*
 * Turns random numbers into touches, key presses and interruptions. Act picks one kind of play: an
 * interruption, a wait, sailing on the road, or scribbling with one or more fingers. Scribble
 * moves each finger through Wiggle frame by frame, and the fingers aim with SomethingToTouch,
 * which looks up what is on the screen at that moment. Sailing and opening islands go through the
 * Player's own finger instead. All choices draw on one generator, so the order of the draws is
 * part of what a seed replays.
 */
#include "toddler.h"

#include "common/layers.h"
#include "dead_ends.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "ride/islands/island.h"
#include "support/island_round.h"
#include "support/ride_steps.h"

namespace boats::playtest {
namespace {

constexpr int kMostFingers = 5;
constexpr int kFirstFingerId = 10;  // Clear of the Player's own.
constexpr glm::ivec2 kScreens[] = {{1280, 720}, {1024, 768}, {1680, 720}, {800, 480}, {1920, 1080}, {700, 900}};

struct Targets {
  std::vector<Rect> things;
  std::vector<Rect> exits;
};

bool IsExit(Object object) {
  return std::ranges::any_of(std::array{"Home", "Close", "Race"},
                             [&](const char* word) { return object.Name().find(word) != std::string::npos; });
}

// Gathers the screen areas of UI handlers and of enabled colliders. A collider on the default
// layer counts only beneath a PointerHandler. Without a camera, colliders are left out.
Targets TargetsOnScreen() {
  Targets targets;
  const Rect screen{{0, 0}, Screen::Size()};
  const auto add = [&](Object object, Rect area) {
    // Clipped to the screen, so that a point chosen inside the area can be touched.
    if (area.Overlaps(screen)) (IsExit(object) ? targets.exits : targets.things).push_back(area.Intersection(screen));
  };
  for (const auto& handler : FindComponents<PointerHandler>()) {
    const Object object = handler.As<Component>()->object;
    if (const auto rect = object.Get<RectTransform>()) add(object, rect->ScreenRect());
  }
  const auto camera = Camera::Main();
  for (const auto& collider : FindComponents<Collider>()) {
    const bool touchable =
        collider->object.Layer() != Layers::kDefault || collider->object.GetInParent<PointerHandler>();
    if (!camera || !touchable || !collider->Enabled()) continue;
    const Rect bounds = collider->Bounds();
    add(collider->object, {camera->WorldToScreen(bounds.min), camera->WorldToScreen(bounds.max)});
  }
  return targets;
}

}  // namespace

void Toddler::Act() {
  // Each Chance is a new draw, made only if the earlier branches were passed. Away from the menu,
  // the wait's 0.04 is thus 0.94 * 0.04, about 3.8% of all acts.
  if (Chance(0.06f)) {
    Interrupt();
  } else if (_player.IsIn(ConstantsBoat::mainMenuScene) && Chance(0.3f)) {
    _player.PressBack();
  } else if (Chance(0.04f)) {
    _player.Wait(_random.Range(1.f, 14.f));
  } else if (OnTheRoad() && Chance(0.7f)) {
    Sail();
    if (Chance(0.7f)) OpenIslandAhead();
  } else {
    // The upper end of an integer range is left out, hence the + 1: two to five fingers.
    Scribble(Chance(0.5f) ? 1 : _random.Range(2, kMostFingers + 1), _random.Range(0.5f, 4.f));
  }
}

bool Toddler::OnTheRoad() const { return _player.IsIn(ConstantsBoat::boatScene) && !Island::opened; }

Vec2 Toddler::Anywhere() {
  // Drawn in a statement of its own, because the order in which arguments are evaluated is
  // unspecified and a seed must give the same point everywhere.
  const float x = _random.Value();
  return Vec2(x, _random.Value()) * Screen::Size();
}

Vec2 Toddler::SomethingToTouch() {
  const Targets targets = TargetsOnScreen();
  // Applies to every touch, and a scribble makes many, so even small odds add up.
  const float exitChance = OnTheRoad() ? 0.0003f : 0.01f;
  if (!targets.exits.empty() && Chance(exitChance))
    return targets.exits[_random.Range(0, int(std::size(targets.exits)))].Center();

  Vec2 place = Anywhere();
  if (!targets.things.empty() && Chance(0.8f)) {
    const Rect area = targets.things[_random.Range(0, int(std::size(targets.things)))];
    // Takes a random point of the area and draws it towards the centre, into the middle 70%. In an
    // area from x 200 to 300, a draw at the left edge gives 250 + 0.7 * (200 - 250) = 215.
    place = Lerp(area.Center(), area.min + area.Size() * place / Screen::Size(), 0.7f);
  }
  // Other targets may lie over or beneath an exit, so the place is tested again; otherwise exits
  // would be hit far more often than exitChance says.
  const bool onAnExit = std::ranges::any_of(targets.exits, [&](const Rect& exit) { return exit.Contains(place); });
  return onAnExit ? Screen::Size() / 2.f : place;
}

void Toddler::Scribble(int fingerCount, float seconds) {
  std::vector<Finger> fingers(fingerCount);
  for (float time = 0; time < seconds; time += Time::kFrame) {
    for (int i = 0; i < fingerCount; ++i) Wiggle(fingers[i], kFirstFingerId + i);
    if (Chance(0.0005f)) Interrupt();
    _player.Frames();
  }
  // Every finger is reported up, even one already in the air, so that none stays down after the
  // burst.
  for (int i = 0; i < fingerCount; ++i) Input::ReportFingerUp(kFirstFingerId + i, fingers[i].place);
  _player.Frames(2);
}

// A finger rests in the air, lands, and then taps, holds or drags.
void Toddler::Wiggle(Finger& finger, int id) {
  // A new finger has no frames left and is up, so its first call lands it.
  if (finger.framesLeft-- > 0) {
    // Covers a share of the remaining way each frame: at pace 0.5, a gap of 100 becomes 50, then
    // 25.
    if (finger.down) Input::ReportFingerMove(id, finger.place = Lerp(finger.place, finger.goal, finger.pace));
  } else if (std::exchange(finger.down, !finger.down)) {
    Input::ReportFingerUp(id, finger.place);
    finger.framesLeft = _random.Range(0, 30);
  } else {
    Input::ReportFingerDown(id, finger.place = SomethingToTouch());
    const bool taps = Chance(0.5f);
    // Half of the touches are taps. Of the others a fifth hold still, and the rest drag, half of
    // them towards a target and half anywhere.
    finger.goal = taps || Chance(0.2f) ? finger.place : Chance(0.5f) ? SomethingToTouch() : Anywhere();
    finger.pace = _random.Range(0.04f, 0.5f);
    finger.framesLeft = taps ? _random.Range(0, 6) : _random.Range(10, 120);
  }
}

void Toddler::Interrupt() {
  const float kind = _random.Value();
  // On the road the back key is rarer, or no road would ever be finished.
  if (kind < (OnTheRoad() ? 0.03f : 0.15f)) {
    for (int presses = _random.Range(1, 4); presses > 0; --presses) _player.PressBack();
  } else if (kind < 0.45f) {
    _player.PauseAndResume();
  } else if (kind < 0.7f) {
    App::ReportFocus(false);
    _player.Wait(_random.Value());
    App::ReportFocus(true);
  } else {
    const glm::ivec2 size = kScreens[_random.Range(0, int(std::size(kScreens)))];
    _player.Resize(size.x, size.y);
  }
}

void Toddler::Sail() {
  const float ahead = Chance(0.9f) ? 0.93f : 0.07f;
  _player.Press(Chance(0.5f) && Spot(TheBoat()).IsOnScreen() ? Spot(TheBoat()) : Spot::OnScreen({ahead, 0.7f}));
  const Spot goal = Spot::OnScreen({ahead, _random.Range(0.1f, 0.8f)});
  _player.MoveTo(goal, 0.3f);
  const bool wantsToPaint = Chance(0.2f);
  // With the wish to paint, the press ends as soon as the button appears, which leaves it there
  // for OpenIslandAhead to tap. Otherwise it lasts the whole time.
  _player.WaitUntil([=] { return wantsToPaint && FindObject("SprayButton"); }, _random.Range(2.f, 7.f));
  _player.Release();
}

void Toddler::OpenIslandAhead() {
  if (FindObject("SprayButton") && Chance(0.6f)) return _player.Tap("SprayButton");
  // Taps the first island that qualifies. One with a round to play always does when on screen, any
  // other in 40% of cases.
  for (const auto& island : FindComponents<Island>()) {
    const Spot spot = Spot(island).Offset({0, 1});
    const bool isGame = IslandRound::All().contains(TemplateNameOf(island));
    if (spot.IsOnScreen() && (isGame || Chance(0.4f))) return _player.Tap(spot);
  }
}

}  // namespace boats::playtest
