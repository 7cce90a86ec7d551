#pragma once

#include <vector>

#include "common/constants_boat.h"
#include "common/prelude.h"

namespace engine {
class Animator;
}

namespace boats {

// The hero inside an island game: a figure of the chosen garage's hero, which takes the place of the ride's hero.
class MiniGameHero : public Component {
 public:
  struct HeroDatum {
    Template heroPrefab;
    GarageNameEnum garageType = GarageNameEnum::None;
  };

  // The first entry stands in for a garage that has none; an empty list gives none, and an error.
  static Object MakeChosenHero(const std::vector<HeroDatum>& heroes, Object parent);

  std::vector<HeroDatum> _heroDatum;
  // Empty until Initialize.
  Object hero;
  Handle<Animator> heroAnimator;

  void OnFirstFrame() override { Initialize(); }
  // The ride's hero outlives a ride that is left in the middle of a game.
  void OnDestroy() override;

  // Makes the figure, hidden, once.
  void Initialize();
  // Each switches both heroes; neither does anything before Initialize.
  void EnableHero() { ShowInGame(true); }
  void DisableHero() { ShowInGame(false); }

 private:
  void ShowInGame(bool shown);

  bool _isShown = false;
};

}  // namespace boats
