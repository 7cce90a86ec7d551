#pragma once

#include <limits>

#include "framework/common/utils.h"
#include "framework/storage/storable_list.h"

namespace framework::storage {

// A storable list in the order of its items' ids, which it keeps unique. A concrete list says which id is invalid, and
// makes fresh ones with the static GetUniqueItemId for its kind of id.
template <class TId, std::derived_from<IOwnerId<TId>> TItem>
class SortedList : public ById<TId, List<TItem>> {
 public:
  using Base = ById<TId, List<TItem>>;
  using Base::Base;
  using Base::Load;
  using typename Base::Item;

  virtual TId GetUniqueItemId() const = 0;
  virtual TId GetInvalidItemId() const = 0;

  // Gives a fresh id to an item whose own is invalid or taken. False when none is left.
  virtual bool CorrectId(TItem& theItem) const {
    if (theItem.Id == GetInvalidItemId() || this->ContainsId(theItem.Id)) theItem.Id = GetUniqueItemId();
    return theItem.Id != GetInvalidItemId();
  }

  bool Add(const Item& theItem) override {
    return theItem && !this->ParentOf(theItem) && CorrectId(*theItem) &&
           this->Insert(this->PlaceOf(theItem->Id), theItem);
  }

  bool RemoveId(const TId& theItemId) {
    const int index = this->FindId(theItemId);
    this->RemoveAt(index);
    return index >= 0;
  }

  void Load(std::istream& theReader) override {
    Base::Load(theReader);
    this->Sort();
  }

  // The first free id after Count - 1 when an item has that id, or else from 0.
  static TId GetUniqueItemId(const SortedList& theContainer) requires std::same_as<TId, std::int32_t> {
    return theContainer.FirstFreeIdAfter(theContainer.Get(theContainer.Count() - 1));
  }

  // The first free id after the last item's.
  static TId GetUniqueItemId(const SortedList& theContainer) requires std::same_as<TId, std::uint16_t> {
    return theContainer.FirstFreeIdAfter(theContainer.GetByIndex(theContainer.Count() - 1));
  }

  // `theFormat`, such as "item{0}", filled with the first free number from the one that ends the last item's id.
  static TId GetUniqueItemId(const SortedList& theList,
                             const std::string& theFormat) requires std::same_as<TId, std::string> {
    int first = 0;
    if (const Item last = theList.GetByIndex(theList.Count() - 1)) Utils::TryParseEnd(last->Id, first);
    // More tries than items can fail only when the format ignores the number.
    for (std::int64_t tries = 0; tries <= theList.Count(); ++tries) {
      const std::string candidate = fmt::format(fmt::runtime(theFormat), first + tries);
      if (!theList.ContainsId(candidate)) return candidate;
    }
    return theList.GetInvalidItemId();
  }

 private:
  TId FirstFreeIdAfter(const Item& theItem) const requires std::integral<TId> {
    for (TId id = theItem ? static_cast<TId>(theItem->Id + 1) : 0; id < std::numeric_limits<TId>::max(); ++id) {
      if (!this->ContainsId(id)) return id;
    }
    return GetInvalidItemId();
  }
};

}  // namespace framework::storage
