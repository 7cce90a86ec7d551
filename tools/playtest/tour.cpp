/*
 * Runs, each in its own process, the legs of the tour that hold a wanted stop, and saves a picture
 * for each such stop.
 */
#include "support/tour.h"

#include "commands.h"

namespace boats::playtest {

int Tour(const AppConfig& config, const std::filesystem::path& folder, const std::vector<std::string>& stops) {
  const auto wanted = [&](const std::string& stop) { return stops.empty() || std::ranges::count(stops, stop) > 0; };
  const auto save = [&](const std::string& stop, Texture picture) {
    if (!wanted(stop)) return;
    const std::filesystem::path file = folder / (stop + ".png");
    if (!picture.SavePng(file)) throw std::runtime_error("cannot write " + file.string());
    fmt::print("{}\n", file.string());
  };

  // Whatever no leg claims is left over, and a misspelt stop is refused before anything is played
  // or written.
  std::set<std::string> unknown(stops.begin(), stops.end());
  std::vector<std::function<void()>> jobs;
  for (const TourLeg* leg : TourLeg::All()) {
    for (const std::string& stop : leg->stops) unknown.erase(stop);
    // A leg is played whole even for one stop; `save` drops the other pictures. `leg` is copied
    // because the loop moves on before the job runs.
    if (std::ranges::any_of(leg->stops, wanted)) jobs.push_back([&, leg] { leg->Run(config, save); });
  }
  if (!unknown.empty()) throw std::invalid_argument("the tour has no stop " + *unknown.begin());
  std::filesystem::create_directories(folder);
  return RunApart(jobs) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace boats::playtest
