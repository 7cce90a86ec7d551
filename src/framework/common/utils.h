#pragma once

#include <algorithm>
#include <string_view>
#include <typeindex>
#include <vector>

namespace framework {

// The types that FillDerivedTypeList knows, in the order in which they were added.
class TypeRegistry {
 public:
  struct Entry {
    std::type_index Type;
    std::type_index Base;
    bool operator==(const Entry&) const = default;
  };

  template <class Type, class DirectBase>
  requires std::is_base_of_v<DirectBase, Type>
  static void Add() {
    const Entry entry{typeid(Type), typeid(DirectBase)};
    if (std::ranges::count(mEntries, entry) == 0) mEntries.push_back(entry);
  }
  static const std::vector<Entry>& Entries() { return mEntries; }

 private:
  static inline std::vector<Entry> mEntries;
};

namespace Utils {

// The number at the end of the text; false and 0 when there is none that fits an int.
bool TryParseEnd(std::string_view theString, int& theValue);
// Appends the registered subclasses, each followed by its own, down to `theMaxDepth` levels below the direct ones.
void FillDerivedTypeList(std::type_index theType, std::vector<std::type_index>& theList, int theDepth = 0,
                         int theMaxDepth = 5);

template <class List>
void Swap(List& theArray, std::size_t theFrom, std::size_t theTo) {
  std::swap(theArray.at(theFrom), theArray.at(theTo));
}

}  // namespace Utils
}  // namespace framework
