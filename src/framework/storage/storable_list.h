/*
 * Keeps items in order, calls SetParent as they come and go, and writes and reads them in one of
 * two formats. What is loaded goes in through Add, so its checks hold there too. In the flat
 * format ReadData builds the items itself; otherwise it only notes the count in mItemCount, and
 * Load then reads up to that many from the stream.
 */
#pragma once

#include "engine/core/log.h"
#include "framework/common/resettable.h"
#include "framework/storage/block_reader.h"
#include "framework/storage/block_writer.h"
#include "framework/storage/item_list.h"

namespace framework::storage {

// A list of records that stores itself: a count, then the items, all on one line (flat) or a line for each.
template <std::derived_from<DataBlock> TItem>
class List : public ItemList<TItem>, public DataBlock, public IResettable {
 public:
  using typename ItemList<TItem>::Item;
  using DataBlock::Load;
  using DataBlock::Save;

  explicit List(bool theFlatFormat = false) : mFlatFormat(theFlatFormat) {}

  bool IsReadOnly() const { return false; }

  // These refuse an item that is in a list already.
  virtual bool Add(const Item& theItem) { return Insert(this->Count(), theItem); }
  // An empty item, or one with a parent, gives false before the index is looked at; a bad index
  // throws. Count() itself is allowed and appends: with 3 items, 0 to 3 will do and 4 throws.
  virtual bool Insert(int theIndex, const Item& theItem) {
    if (!theItem || this->ParentOf(theItem)) return false;
    if (theIndex < 0 || theIndex > this->Count()) throw std::out_of_range("no such place in the list");
    mItems.insert(mItems.begin() + theIndex, theItem);
    this->SetParent(theItem, this->Self());
    return true;
  }

  // Unlike the others that take items out, it does not dispose of the item.
  virtual bool Remove(Item theItem) {
    const int index = this->IndexOf(theItem);
    if (index < 0 || !Owns(theItem)) return false;
    TakeOut(index);
    return true;
  }

  virtual void RemoveAt(int theIndex) {
    // This copy keeps the item alive once TakeOut has dropped the list's own pointer, so that
    // DisposeItem still has an item to work on.
    const Item item = this->GetByIndex(theIndex);
    if (!item) return;
    if (!Owns(item)) return engine::Log::Warning("List item have incorrect parent!");
    TakeOut(theIndex);
    DisposeItem(*item);
  }

  virtual void Clear() {
    DisposeItems();
    mItemCount = 0;
  }
  void Expose() override { mItemCount = 0; }
  void Dispose() override { DisposeItems(); }

  void WriteData(BlockWriter& theWriter) const override {
    theWriter.Write(this->Count());
    if (!mFlatFormat) return;
    for (const Item& item : mItems) item->WriteData(theWriter);
  }

  // Here and in Load a count is believed only as far as the data goes.
  void ReadData(BlockReader& theReader) override {
    while (!mItems.empty()) TakeOut(this->Count() - 1);
    mItemCount = theReader.ReadInt();
    // A count below zero makes no items, as the loop ends at once. With a count of 1000 and a
    // BufferLength() of 40, at most 40 are tried.
    const int count = mFlatFormat ? std::min(mItemCount, theReader.BufferLength()) : 0;
    for (int i = 0; i < count && !theReader.Eob(); ++i) AddLoaded([&](TItem& item) { item.ReadData(theReader); });
  }

  void Save(std::ostream& theWriter) const override {
    DataBlock::Save(theWriter);
    if (mFlatFormat) return;
    for (const Item& item : mItems) item->Save(theWriter);
  }

  void Load(std::istream& theReader) override {
    Clear();
    DataBlock::Load(theReader);
    const int count = mFlatFormat ? 0 : mItemCount;
    for (int i = 0; i < count && theReader.peek() != EOF; ++i) AddLoaded([&](TItem& item) { item.Load(theReader); });
  }

  // In that format, for this once.
  void Save(std::ostream& theWriter, bool theFlatFormat) const {
    InFormat(theFlatFormat, [&] { Save(theWriter); });
  }
  void Load(std::istream& theReader, bool theFlatFormat) {
    InFormat(theFlatFormat, [&] { Load(theReader); });
  }

 protected:
  using ItemList<TItem>::mItems;

  virtual void DisposeItem(TItem& theItem) {
    if constexpr (requires { theItem.Dispose(); }) theItem.Dispose();
  }
  virtual void BeforeLoadItem(TItem& /*theItem*/) {}

 private:
  // When kHoldsChildren is false the parent is not asked, and any item passes.
  bool Owns(const Item& theItem) const { return !this->kHoldsChildren || this->ParentOf(theItem) == this->Self(); }

  void TakeOut(int theIndex) {
    this->SetParent(mItems[theIndex], nullptr);
    mItems.erase(mItems.begin() + theIndex);
  }

  void DisposeItems() {
    // The list is emptied before the first item is disposed of, so a DisposeItem that looks at the
    // list or changes it does not disturb this loop.
    for (const Item& item : std::exchange(mItems, {})) {
      this->SetParent(item, nullptr);
      if (item) DisposeItem(*item);
    }
  }

  template <class Read>
  void AddLoaded(Read theRead) {
    const Item item = std::make_shared<TItem>();
    BeforeLoadItem(*item);
    theRead(*item);
    Add(item);
  }

  template <class Work>
  void InFormat(bool theFlatFormat, Work theWork) const {
    // The destructor puts the usual format back even when the work throws. The braces are filled
    // from left to right, and exchange hands over the old value as it sets the new one.
    struct Restore {
      ~Restore() { flag = usual; }
      bool& flag;
      bool usual;
    } restore{mFlatFormat, std::exchange(mFlatFormat, theFlatFormat)};
    theWork();
  }

  int mItemCount = 0;
  mutable bool mFlatFormat;
};

}  // namespace framework::storage
