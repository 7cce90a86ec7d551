#pragma once

#include "support/player.h"

namespace boats::playtest {

// Random play, weighted so that it gets everywhere.
class Toddler {
 public:
  Toddler(Player& player, std::uint64_t seed) : _player(player), _random(seed) {}

  // One burst of play, a few seconds long. It ends with no finger down.
  void Act();

 private:
  struct Finger {
    Vec2 place;
    Vec2 goal;
    float pace = 0;
    int framesLeft = 0;
    bool down = false;
  };

  bool Chance(float probability) { return _random.Value() < probability; }
  bool OnTheRoad() const;
  Vec2 Anywhere();
  // On something that takes touches, mostly. Buttons that leave the scene are picked only now and then.
  Vec2 SomethingToTouch();

  void Scribble(int fingerCount, float seconds);
  void Wiggle(Finger& finger, int id);
  void Interrupt();
  void Sail();
  void OpenIslandAhead();

  Player& _player;
  RandomGenerator _random;
};

}  // namespace boats::playtest
