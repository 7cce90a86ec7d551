#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

// What the storable lists and the asset lists share.
namespace framework {

// An item that knows the list that it is in. `Parent` only tells lists apart.
struct IChild {
  const void* Parent = nullptr;
};

template <class TId>
struct IOwnerId {
  TId Id{};
};

template <class TItem>
class ItemList {
 public:
  using Item = std::shared_ptr<TItem>;

  int Count() const { return static_cast<int>(mItems.size()); }
  // Null outside the list.
  Item GetByIndex(int theIndex) const { return theIndex >= 0 && theIndex < Count() ? mItems[theIndex] : nullptr; }
  Item operator[](int theIndex) const { return GetByIndex(theIndex); }
  // Throws outside the list.
  void SetByIndex(int theIndex, Item theItem) { mItems.at(theIndex) = std::move(theItem); }
  bool Contains(const Item& theItem) const { return IndexOf(theItem) >= 0; }
  int IndexOf(const Item& theItem) const { return IndexOrNone(std::ranges::find(mItems, theItem)); }
  void CopyTo(std::span<Item> theArray, std::size_t theArrayIndex) const {
    if (theArrayIndex > theArray.size() || theArray.size() - theArrayIndex < mItems.size())
      throw std::out_of_range("the array is too short");
    std::ranges::copy(mItems, theArray.begin() + theArrayIndex);
  }
  auto begin() const { return mItems.begin(); }
  auto end() const { return mItems.end(); }

 protected:
  // Items point back at their list.
  ItemList() = default;
  ItemList(const ItemList&) = delete;
  ~ItemList() {
    for (const Item& item : mItems) {
      if (ParentOf(item) == Self()) SetParent(item, nullptr);
    }
  }

  static constexpr bool kHoldsChildren = std::is_base_of_v<IChild, TItem>;
  static const void* ParentOf(const Item& theItem) {
    if constexpr (kHoldsChildren) return theItem ? theItem->Parent : nullptr;
    return nullptr;
  }
  static void SetParent(const Item& theItem, const void* theParent) {
    if constexpr (kHoldsChildren) {
      if (theItem) theItem->Parent = theParent;
    }
  }
  int IndexOrNone(typename std::vector<Item>::const_iterator thePlace) const {
    return thePlace == mItems.end() ? -1 : static_cast<int>(thePlace - mItems.begin());
  }

  std::vector<Item> mItems;

 public:
  // What the Parent of its items holds.
  const void* Self() const { return this; }
};

// Adds the lookups of a list whose items are in the order of their ids.
template <class TId, class List>
class ById : public List {
 public:
  using List::List;
  using typename List::Item;

  // Null, or -1, for an id that the list lacks.
  virtual Item Get(const TId& theItemId) const { return this->GetByIndex(FindId(theItemId)); }
  // An int is a position, unless the ids are ints themselves.
  using List::operator[];
  Item operator[](TId theItemId) const { return Get(theItemId); }
  bool ContainsId(const TId& theItemId) const { return FindId(theItemId) >= 0; }
  int FindId(const TId& theItemId) const {
    const int place = PlaceOf(theItemId);
    return place < this->Count() && IdOf(this->mItems[place]) == theItemId ? place : -1;
  }
  void Sort() { std::ranges::stable_sort(this->mItems, {}, IdOf); }

 protected:
  int PlaceOf(const TId& theItemId) const {
    return static_cast<int>(std::ranges::lower_bound(this->mItems, theItemId, {}, IdOf) - this->mItems.begin());
  }

 private:
  static const TId& IdOf(const Item& theItem) { return theItem->Id; }
};

}  // namespace framework
