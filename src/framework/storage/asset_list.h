#pragma once

#include "engine/scene/data_resources.h"
#include "framework/storage/item_list.h"

namespace framework::assets {

// A list that is filled when its asset loads, and that nobody adds to or takes from.
template <class TItem>
class List : public ItemList<TItem>, public engine::DataAsset {
 public:
  using typename ItemList<TItem>::Item;

  // The stored field, for DataAsset::Load.
  std::vector<Item>& _items = this->mItems;

  bool IsReadOnly() const { return true; }
  void Add(const Item&) { Refuse(); }
  void Insert(int, const Item&) { Refuse(); }
  void Remove(const Item&) { Refuse(); }
  void RemoveAt(int) { Refuse(); }
  void Clear() { Refuse(); }

  void OnAfterDeserialize() override {
    for (const Item& item : _items) {
      if (!this->ParentOf(item)) this->SetParent(item, this->Self());
    }
  }

 private:
  [[noreturn]] static void Refuse() { throw std::logic_error("changing an asset list is not implemented"); }
};

template <class TId, std::derived_from<IOwnerId<TId>> TItem>
using SortedList = ById<TId, List<TItem>>;

}  // namespace framework::assets
