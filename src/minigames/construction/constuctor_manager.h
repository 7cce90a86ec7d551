#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/tween/tween.h"
#include "minigames/construction/part_type.h"

namespace engine {
class Animator;
}

namespace boats {

class DragShipSide;
class FoxBoatMove;
class Sound;
class SpeechBubble;

// Runs the boatyard: which department the conveyor shows, the launch and the resets. Its object is the building spot,
// whose only child is the body that stands there.
class ConstuctorManager : public Component {
 public:
  static inline Handle<ConstuctorManager> instance;

  // `next` says that a part of that type was fitted; otherwise one has fallen off.
  void MoveDepartment(bool next, PartType part);
  // The builder has landed in the boat.
  void IslandClose();
  // For leaving the island: a boat that was launched sails on.
  void ResetConveer();
  // Brings back the builder and all parts, wherever they are.
  void OnOpenReseter();

  bool HasBody() const { return object.ChildCount() > 0; }
  void TakeSocketsOf(Object body);

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnPause(bool paused) override;

  Object constuctor;  // The conveyor.
  Object hero;
  Object heroPos;  // The seat in the built boat.
  Object _initHero;
  Handle<SpeechBubble> speechBubble;
  Handle<Sound> sound;
  Event<> onMove;

  // Of the body that was fitted last.
  Object constructMastPosition;
  Object propellerPosition;
  Object propellerBigPosition;
  Object upgrades;

  bool isAction = false;  // Something is held or on its way, so parts refuse a finger.
  bool departMoving = false;
  bool canDragHero = false;
  bool canJumpToBoat = false;
  bool jumping = false;
  bool _cancelAllActions = false;  // From the builder's jump until the next full reset.
  bool resetHard = false;
  bool isOnBoat = false;
  bool _goToRight = false;
  bool isPosToUpgrade = false;  // The balloon's knot touches the boat.

  float _waitForMove = 3;
  float _baseScale = 0.8f;
  float _moveDepartmentTime = 1;
  // The conveyor's local x.
  float _initOffSetOfConveer = 25.31f;
  float _offSetToChangeConveer = 25.28f;
  float _bodyPosition = -0.04f;
  float _mastPosition = -25.75f;
  float _propellersPosition = -51;
  float _upgradesPosition = -76.14f;

 private:
  void CheckOffSet(PartType part);
  bool SkipsPropellers() const;
  void Next();
  void Previous(PartType part);
  void EndMove() { isAction = departMoving = false; }
  void SetLaunched(bool launched);
  void ResetHero();

  std::vector<Handle<DragShipSide>> dragShipSides;
  Handle<Animator> _heroAnimator;
  Handle<FoxBoatMove> _boatMove;
  Tween _myTween;
  int _counter = 0;
  float _offSet = 25.31f;
};

}  // namespace boats
