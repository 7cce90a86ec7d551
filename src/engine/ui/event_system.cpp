/*
 * Each touch is matched to the state kept for its finger, raycast anew and turned into messages
 * for the nearest listening object at or above the hit. Follow settles the hover first, then a
 * press or a drag, and last the release, so an object is entered before it is pressed and gets its
 * up before its click. Handlers run in the middle of this and may change the scene, so Follow
 * works on a copy of the finger and stores it only while the component still exists.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

Handle<EventSystem> current;

template <class Handler>
Handler* AsListening(Component& component) {
  // The handler interfaces do not derive from Component, so this casts across the component's
  // dynamic type. A disabled component counts as no handler.
  return component.ActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Object NearestWith(Object object) {
  for (; object; object = object.Parent()) {
    for (Component* component : object.Components()) {
      if (AsListening<Handler>(*component)) return object;
    }
  }
  return {};
}

template <class Handler>
void Send(Object target, void (Handler::*message)(const PointerEvent&), const PointerEvent& event) {
  if (!target) return;
  SendToComponents(target, [&](Component& component) {
    // Listening is tested just before each call, so a component that an earlier handler switched
    // off is skipped.
    if (Handler* handler = AsListening<Handler>(component)) (handler->*message)(event);
  });
}

}  // namespace

Handle<EventSystem> EventSystem::Current() { return current; }

void EventSystem::OnCreate() { current = this; }

bool EventSystem::IsOverUi(Vec2 screen) { return bool(Canvas::Raycast(screen)); }

Object EventSystem::Raycast(Vec2 screen) {
  // UI wins over the world, even where the UI object has no handler at or above it.
  if (const Object hit = Canvas::Raycast(screen)) return hit;
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return {};
  for (const Physics::Hit& hit : Physics::PickAll(camera->ScreenToWorld(screen))) {
    const Object object = hit.collider->object;
    // A collider without a handler at or above it is passed over and does not block one behind it.
    if (NearestWith<PointerHandler>(object) || NearestWith<DragHandler>(object)) return object;
  }
  return {};
}

void EventSystem::RunFrame() {
  for (const Touch& touch : Input::Touches()) {
    // `current` is tested again for each touch, since the handlers of the one before may have
    // disabled, destroyed or replaced it.
    if (current && current->ActiveAndEnabled()) current->Follow(touch);
  }
  if (current && !current->ActiveAndEnabled()) current->ReleaseAll();
}

void EventSystem::Follow(const Touch& touch) {
  const bool began = touch.phase == TouchPhase::Began;
  // A finger that did not land while this was listening is ignored until it lands again, as are
  // those that ReleaseAll has ended.
  if (!began && !_fingers.contains(touch.fingerId)) return;
  // A copy, since a handler may destroy this very component.
  Finger finger = began ? Finger{} : _fingers[touch.fingerId];
  // The handle tells, after messages have gone out, whether this component still exists. Members
  // may be touched only if it does.
  const Handle<EventSystem> self = this;
  // The event starts at the touch's own position, so the delta of the first frame is zero.
  if (began) finger.event = {touch.fingerId, touch.position, Vec2(0), touch.position};
  finger.event.delta = touch.position - std::exchange(finger.event.position, touch.position);

  const Object hit = Raycast(touch.position);
  // This must come before the press, which takes its target from `hovered`.
  Hover(finger, NearestWith<PointerHandler>(hit));
  if (began) {
    finger.pressed = finger.hovered;
    finger.draggable = NearestWith<DragHandler>(hit);
    Send(finger.pressed, &PointerHandler::OnPointerDown, finger.event);
  } else if (self && finger.event.delta != Vec2(0)) {
    Drag(finger);
  }

  if (touch.IsOver()) {
    // The entry goes before the messages do, so ReleaseAll cannot end the same finger twice.
    // Release is static and works even without the component.
    if (self) _fingers.erase(touch.fingerId);
    Release(finger, touch.phase == TouchPhase::Ended);
  } else if (self) {
    _fingers[touch.fingerId] = finger;
  }
}

void EventSystem::Drag(Finger& finger) const {
  if (!finger.draggable) return;
  if (!finger.dragging) {
    // This is the straight distance from the press, not the path travelled: with a threshold of
    // 10, a press at (100, 100) becomes a drag at (106, 108).
    if (Distance(finger.event.position, finger.event.pressPosition) < pixelDragThreshold) return;
    finger.dragging = true;
    if (finger.pressed != finger.draggable) {
      // Clearing `pressed` keeps Release from sending a second up or a click. An object that
      // handles both press and drag stays pressed and may still be clicked.
      Send(std::exchange(finger.pressed, {}), &PointerHandler::OnPointerUp, finger.event);
    }
    Send(finger.draggable, &DragHandler::OnBeginDrag, finger.event);
  }
  Send(finger.draggable, &DragHandler::OnDrag, finger.event);
}

void EventSystem::Hover(Finger& finger, Object target) {
  if (target == finger.hovered) return;
  Send(std::exchange(finger.hovered, target), &PointerHandler::OnPointerExit, finger.event);
  Send(target, &PointerHandler::OnPointerEnter, finger.event);
}

void EventSystem::Release(Finger& finger, bool mayClick) {
  Send(finger.pressed, &PointerHandler::OnPointerUp, finger.event);
  // If a drag took the press away, `pressed` is empty and Send does nothing.
  if (mayClick && finger.pressed == finger.hovered) Send(finger.pressed, &PointerHandler::OnPointerClick, finger.event);
  if (finger.dragging) Send(finger.draggable, &DragHandler::OnEndDrag, finger.event);
  Hover(finger, {});
}

void EventSystem::ReleaseAll() {
  // The map is emptied first and the loop runs over the old contents, so handlers may change this
  // component meanwhile.
  for (auto& [id, finger] : std::exchange(_fingers, {})) Release(finger, false);
}

}  // namespace engine
