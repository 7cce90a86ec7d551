#pragma once

#include "support/player.h"

namespace boats {

// The tour is played in legs, each from a first start in a process of its own and by touches alone. A file in
// tests/support/tour adds one:
//
//   const TourLeg kMenu("Menu", {"main-menu"}, [](Player& player, const TourStop& stop) {
//     player.ReachMainMenu();
//     stop("main-menu");
//   });
using TourStop = std::function<void(const std::string& name)>;

class TourLeg {
 public:
  using Play = std::function<void(Player& player, const TourStop& stop)>;

  // `prepare` runs before the game starts, to choose its settings.
  TourLeg(std::string name, std::vector<std::string> stops, Play play, std::function<void()> prepare = {});
  static const std::vector<const TourLeg*>& All();

  // Hands over the picture at each stop. Throws when the leg goes astray or leaves a stop out.
  void Run(AppConfig config, const std::function<void(const std::string& stop, Texture picture)>& take) const;

  const std::string name;
  const std::vector<std::string> stops;

 private:
  Play _play;
  std::function<void()> _prepare;
};

}  // namespace boats
