#pragma once

#include "support/stage.h"

namespace boats {

// Shows the game's templates one at a time against the sky. Only their pictures move: the game's own components,
// which need their scenes, are taken off before they wake.
class Showroom : public Stage {
 public:
  explicit Showroom(AppConfig config = {});

  // Replaces the last exhibit, lets `seconds` pass and frames it. Gives the size of what it draws.
  Vec2 Exhibit(const Template& recipe, float seconds = 0);

 private:
  Object _camera;
  Object _exhibit;
};

}  // namespace boats
