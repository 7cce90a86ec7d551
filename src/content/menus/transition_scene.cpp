/*
 * Builds the picture that covers the screen between two scenes: a sea with rising bubbles and a
 * round badge in which a boat rocks. The picture is made first because the bubbles, badge, sound
 * and CanvasGroup all hang on it. SceneTransitionAnimation is then handed that group and a camera
 * of its own.
 */
#include "content/menus/menu_scenes.h"
#include "content/parts/clips.h"
#include "content/sound/sounds.h"
#include "content/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/render/rig.h"
#include "shell/scenes/scene_transition_animation.h"

namespace boats {
namespace {

constexpr int kBubbleCount = 22;
// Reaches 120 beyond the edge at the reference height, so the loop's jump from top to bottom
// happens out of sight.
constexpr float kBubbleTravel = Canvas::kReferenceHeight / 2 + 120;

void AddBubbles(Object picture) {
  RandomGenerator scatter(7);
  for (int i = 0; i < kBubbleCount; ++i) {
    const float size = scatter.Range(0.5f, 1.6f);
    const Object bubble = AddImage(picture, "transition/bubble", {0, 0}, size)->object;
    bubble.Get<RectTransform>()->Place({(i + 0.5f) / kBubbleCount, 0.5f}, {0, 0});
    // Bigger bubbles rise faster, as if nearer: size 0.5 takes 3.1 s and size 1.6 takes 2 s.
    const float seconds = 3.6f - size;
    AddLoopingClip(bubble,
                   Loop(seconds, {{"", Property::Y, Curve::Linear({{0, -kBubbleTravel}, {seconds, kBubbleTravel}})},
                                  {"", Property::X, Sine(24, seconds, 0, 2)}}));
  }
}

void AddBadge(Object picture) {
  const Object badge = AddRect(picture, "Badge", Vec2(0))->object;
  for (const float size : {1500.f, 1180.f}) {
    const auto halo = AddRect(badge, "Halo", Vec2(size))->object.Add<Image>();
    halo->sprite = Sprite::Disc();
    halo->color.a = 0.13f;
  }
  for (const char* part : {"shadow", "sky", "back-wave", "boat", "front-wave", "ring", "gloss"}) {
    const std::string name = std::string("transition/badge#") + part;
    // Shifts each part by the reverse of its anchor, turned from units into pixels, so that the
    // anchors of all the parts meet at the badge's centre.
    AddImage(badge, name, -Sprite::Find(name).Point("anchor") * Sprite::kPixelsPerUnit);
  }

  constexpr float kBeat = 1.1f;
  StateMachine machine;
  machine.State("Sail", Loop(kBeat, {{"boat", Property::Angle, Sine(7, kBeat)},
                                     {"boat", Property::Y, Sine(12, kBeat, 0, 1, 0.25f)},
                                     {"front-wave", Property::Angle, Sine(4, kBeat, 0, 1, 0.1f)},
                                     {"back-wave", Property::Angle, Sine(4, kBeat, 0, 1, 0.5f)},
                                     {"ring", Property::Angle, Turning(-90, kBeat)}}));
  machine.NextLayer();
  // Not looped and the only state of its layer, so the badge pops in once while "Sail" keeps
  // running.
  machine.State("Pop", {.length = 0.4f, .tracks = {{"", Property::Scale, {{0, 0.6f}, {0.22f, 1.08f}, {0.4f, 1}}}}});
  badge.Add<Animator>(std::move(machine));
}

}  // namespace

void BuildTransitionScene() {
  // It also keeps fingers off the scene that starts behind it.
  const auto picture = AddFill(MakeCanvas("Transition", CanvasOrder::kTransition), "FloatingShip", Color::White());
  picture->sprite = Sprite::Find("transition/sea");
  picture->raycastTarget = true;
  AddBubbles(picture->object);
  AddBadge(picture->object);
  // Switched from looping to a single play.
  AddLoop(picture->object, "water/bubbles", 0.5f)->loop = false;

  const auto animation = Object::Create("SceneTransitionAnimation").Add<SceneTransitionAnimation>();
  animation->floatingShipGroup = picture->object.Add<CanvasGroup>();
  animation->_camera = Object::Create("Transition Camera").Add<Camera>();
  // The scene that comes must find its own camera to be the main one.
  animation->_camera->depth = -1;
}

}  // namespace boats
