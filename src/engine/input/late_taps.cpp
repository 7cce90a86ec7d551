#include "engine/input/late_taps.h"

#include <map>
#include <optional>

namespace engine::Input {
namespace {

struct WaitingTap {
  std::int64_t source;
  std::size_t down;
  std::size_t end;  // The Up, or the loss that cancels it and stays.
};

// Follows each finger through the queue as `Apply` would: a Down of a finger that is down already does nothing.
std::vector<WaitingTap> WaitingTaps(const std::deque<Report>& reports, std::span<const std::int64_t> shown) {
  std::vector<WaitingTap> taps;
  std::map<std::int64_t, std::optional<std::size_t>> downAt;  // Empty for a finger that is shown.
  for (const std::int64_t source : shown) downAt[source] = std::nullopt;
  const auto end = [&](std::int64_t source, std::optional<std::size_t> down, std::size_t at) {
    if (down) taps.push_back({source, *down, at});
  };
  for (std::size_t i = 0; i < reports.size(); ++i) {
    const Report& report = reports[i];
    if (report.kind == Report::Kind::Down) downAt.try_emplace(report.source, i);
    if (report.kind == Report::Kind::Up && downAt.contains(report.source)) {
      end(report.source, downAt[report.source], i);
      downAt.erase(report.source);
    }
    if (report.kind == Report::Kind::AllLost) {
      for (const auto& [source, down] : downAt) end(source, down, i);
      downAt.clear();
    }
  }
  return taps;
}

// Nothing but moves of fingers comes after it.
bool IsLast(const std::deque<Report>& reports, std::size_t end) {
  return std::all_of(reports.begin() + static_cast<std::ptrdiff_t>(end) + 1, reports.end(),
                     [](const Report& report) { return report.kind == Report::Kind::Move; });
}

// Nothing but moves comes before it, so its Down shows in this frame.
bool IsFirst(const std::deque<Report>& reports, std::size_t down) {
  return std::all_of(reports.begin(), reports.begin() + static_cast<std::ptrdiff_t>(down),
                     [](const Report& report) { return report.kind == Report::Kind::Move; });
}

}  // namespace

void DropLateTaps(std::deque<Report>& reports, std::span<const std::int64_t> shown, LatestDowns latest) {
  std::vector<bool> dropped(reports.size());
  for (const WaitingTap& tap : WaitingTaps(reports, shown)) {
    const Clock::time_point latestDown = IsFirst(reports, tap.down) ? latest.first : latest.behind;
    if (reports[tap.down].arrival >= latestDown || IsLast(reports, tap.end)) continue;
    for (std::size_t i = tap.down; i <= tap.end; ++i) {
      dropped[i] = dropped[i] || (reports[i].source == tap.source && reports[i].kind != Report::Kind::AllLost);
    }
  }
  if (std::ranges::find(dropped, true) == dropped.end()) return;
  std::deque<Report> kept;
  for (std::size_t i = 0; i < reports.size(); ++i) {
    if (!dropped[i]) kept.push_back(reports[i]);
  }
  reports = std::move(kept);
}

}  // namespace engine::Input
