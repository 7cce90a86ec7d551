/*
 * Collects the legs that are constructed anywhere in the program, and plays one with a new Player
 * while ticking off its stops.
 */
#include "support/tour.h"

namespace boats {
namespace {

std::vector<const TourLeg*>& Legs() {
  // Made at the first call, so that global legs in other files can register whatever order they
  // are constructed in.
  static std::vector<const TourLeg*> legs;
  return legs;
}

}  // namespace

TourLeg::TourLeg(std::string name, std::vector<std::string> stops, Play play, std::function<void()> prepare)
    : name(std::move(name)), stops(std::move(stops)), _play(std::move(play)), _prepare(std::move(prepare)) {
  // Only the address is stored, so a leg must stay where it is for as long as the list is used.
  Legs().push_back(this);
}

const std::vector<const TourLeg*>& TourLeg::All() { return Legs(); }

void TourLeg::Run(AppConfig config, const std::function<void(const std::string&, Texture)>& take) const {
  if (_prepare) _prepare();
  Player player(std::move(config));
  std::set<std::string> missed(stops.begin(), stops.end());
  _play(player, [&](const std::string& stop) {
    // Nothing is erased for an unknown name or for a stop made twice, and both throw.
    if (missed.erase(stop) == 0) throw std::logic_error(stop + " is not among this leg's remaining stops");
    take(stop, player.Look());
  });
  if (!missed.empty()) throw std::runtime_error("the tour never reached " + *missed.begin());
}

}  // namespace boats
