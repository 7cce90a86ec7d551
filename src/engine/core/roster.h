#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// The live components of one engine system, in build order. A component joins in OnEnable and must leave in OnDisable.
// Both are safe during ForEach; a newcomer is visited from the next pass on.
template <class T>
class Roster {
 public:
  void Add(T* member) {
    if (Entry* entry = Find(member->Serial())) {
      entry->member = member;
    } else {
      _newcomers.push_back({member->Serial(), member});
    }
  }

  void Remove(T* member) {
    if (Entry* entry = Find(member->Serial())) {
      entry->member = nullptr;
      _hasGaps = true;
    } else {
      std::erase_if(_newcomers, [&](const Entry& newcomer) { return newcomer.member == member; });
    }
  }

  // `visit` takes a T&.
  template <class F>
  void ForEach(F&& visit) {
    if (_passes == 0) Tidy();
    const Pass pass(_passes);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
      // Members lie all over the heap, so the next few are fetched while this one is visited.
      if (i + kLookAhead < _entries.size()) __builtin_prefetch(_entries[i + kLookAhead].member);
      if (T* member = _entries[i].member) visit(*member);
    }
  }

 private:
  static constexpr std::size_t kLookAhead = 4;

  struct Entry {
    std::uint64_t serial;
    T* member;
    bool operator<(const Entry& other) const { return serial < other.serial; }
    bool operator==(const Entry& other) const { return serial == other.serial; }
  };
  struct Pass {
    explicit Pass(int& passes) : passes(++passes) {}
    ~Pass() { --passes; }
    int& passes;
  };

  Entry* Find(std::uint64_t serial) {
    const auto found = std::lower_bound(_entries.begin(), _entries.end(), Entry{serial, nullptr});
    return found != _entries.end() && found->serial == serial ? &*found : nullptr;
  }

  void Tidy() {
    if (_hasGaps) std::erase_if(_entries, [](const Entry& entry) { return !entry.member; });
    _hasGaps = false;
    if (_newcomers.empty()) return;
    std::sort(_newcomers.begin(), _newcomers.end());
    const auto added =
        _entries.insert(_entries.end(), _newcomers.begin(), std::unique(_newcomers.begin(), _newcomers.end()));
    std::inplace_merge(_entries.begin(), added, _entries.end());
    _newcomers.clear();
  }

  std::vector<Entry> _entries;
  std::vector<Entry> _newcomers;
  int _passes = 0;
  bool _hasGaps = false;
};

}  // namespace engine
