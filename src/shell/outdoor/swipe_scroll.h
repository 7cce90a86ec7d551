#pragma once

#include "common/constants_boat.h"
#include "common/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"

namespace boats {

class ButtonAnimation;
class GarageMenuObject;
class ObjectsPool;
class OutDoorBoats;
class SkyView;

struct GarageItem {
  GarageNameEnum GarageName = GarageNameEnum::None;
  Handle<GarageMenuObject> garagePrefab;  // In the scene.
  Handle<ObjectsPool> pelmoPool;          // Its boats.
  Handle<OutDoorBoats> outDoor;
};

// The outdoor carousel of three or more garages, of which the centre one is open and shows its hero and its boats.
class SwipeScroll : public Component {
 public:
  static constexpr float _offsetBlockSet = 43.6f;  // From one garage to the next.

  static inline Handle<SwipeScroll> instance;

  float scrollSpeed = 1;  // Seconds for a slide.
  Curve swipeCurve;
  Handle<SkyView> sky;
  std::vector<GarageItem> garages;
  std::vector<Handle<ButtonAnimation>> buttons;
  Event<> onLeftSwipe;
  Event<> onRightSwipe;

  bool isAnimated = false;  // A gate is closing or the row is sliding.
  bool isScrolled = false;  // The centre gate is opening.

  // The centre garage's index. It lasts for the whole run.
  int SelectedId() const { return selectedId; }
  void SetSelectedId(int id) { selectedId = Wrap(id); }

  void OnTapButton(bool onNext);
  // Past `ntimes` garages in `time` seconds; toward lower indexes when `direction` is true.
  void Scroll(bool direction, int ntimes, float time, Action onComplete = {});
  void EnableEventSystem() { currentEventSystem->SetEnabled(true); }
  void DisableEventSystem() { currentEventSystem->SetEnabled(false); }
  // Lets the arrows breathe after a while, or stills them.
  void DelayToPlayButtonsAnimation(bool isPlay);
  void DisableAnimatedState() { isAnimated = false; }

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

 private:
  static inline int selectedId = 0;

  int Wrap(int id) const;
  Handle<GarageMenuObject> Centre() const { return _garagesList[1]; }
  void BuildList();
  void Slide(bool direction);
  Routine ScrollPast(bool direction, int ntimes, float time, Action onComplete);
  void RotateList(bool direction, float switchOffDelay);
  std::vector<Tween> GlideToPlaces(float time);
  void OpenCentreGate();
  void ShowCurrentBoats();
  void ShowHero(float time);

  // Left, centre and right, and then the hidden ones in the carousel's order.
  std::vector<Handle<GarageMenuObject>> _garagesList;
  Handle<EventSystem> currentEventSystem;
  Tween _delay;
};

}  // namespace boats
