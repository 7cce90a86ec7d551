#pragma once

#include "analytics/event_params.h"
#include "common/prelude.h"

namespace boats {

class BoatDrag;
class StickerChest;

// The trigger that ends the road: it parks the boat, lets the hero jump ashore, takes the photograph and reloads the
// scene for the next road.
class Finish : public Component {
 public:
  static inline Event<> onFinish;
  static inline bool isFinish = false;

  Object _boatPosition;
  Object _heroPosition;
  Object _cameraPosition;
  Curve _boatMoveCurve;
  // For the photograph the camera closes in to this size and looks this much higher.
  float _poseZoom = 5.6f;
  float _poseLift = 1.4f;
  Handle<StickerChest> _chest;
  Event<> _onFinish;
  Event<> _onHeroJump;

  void SetBoatOnFinish(Handle<BoatDrag> boat);
  void MoveToFinishPoint(Handle<BoatDrag> boat);
  void HeroJumpOut(Handle<BoatDrag> boat, const EventParams& parameters);
  void PlayHeroRandomAnimation();
  void GetPhoto();

  void OnCreate() override;
  void OnTriggerEnter(Handle<Collider> other) override;
  void OnDestroy() override;

 private:
  void EndRoad(Handle<BoatDrag> boat);
  void OnParked(Handle<BoatDrag> boat);
  void FollowHeroAshore(Handle<BoatDrag> boat);
  Routine PhotoThenNextRoad();

  Handle<BoatDrag> _mooredBoat;
};

}  // namespace boats
