#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/files.h"
#include "persistence/binmsg/bin_msg.h"

namespace boats {

// A stored value is not of the type asked for.
struct PrefsCastError : std::runtime_error {
  PrefsCastError() : std::runtime_error("A stored value has another type") {}
};

// Nothing for null.
template <class T>
std::optional<T> CastStored(const Value& value) {
  if (value.IsNull()) return std::nullopt;
  if (!value.If<T>()) throw PrefsCastError();
  return *value.If<T>();
}

// Each store that is open is listed, so that all can be saved when the game must end at once. One that was moved from
// is left out, since its table is no longer its own.
class ListedStore {
 protected:
  ListedStore();
  ListedStore(ListedStore&& other);
  ListedStore& operator=(ListedStore&& other) noexcept;
  ~ListedStore();

  bool _movedFrom = false;
};

// One open store: a table that is read from its file once and written whole. A missing or damaged file gives an empty
// store; a damaged one, which is any file that is not empty and holds no table, is kept beside it as ".damaged" before
// it is first replaced. A file that is there but cannot be read gives an empty store that is never written. A write
// that fails returns false, and the old file stays whole and the store dirty. It is logged, unless the data folder's
// lock refused it, which the lock tells of itself.
class PrefsData : private ListedStore {
 public:
  // With an empty id the store never reaches the disk.
  PrefsData(std::string id, bool temporary);

  bool dirty = false;

  const Value& operator[](const std::string& key) const { return _data[key]; }
  bool HasKey(const std::string& key) const { return _data.Contains(key); }
  std::size_t size() const { return _data.size(); }

  // The default also stands in for a value of another type.
  template <class T>
  T Get(const std::string& key, T defaultValue) const {
    return _data[key].Or(std::move(defaultValue));
  }
  // Throws a PrefsCastError for a value of another type.
  template <class T>
  std::optional<T> Get(const std::string& key) const {
    return CastStored<T>(_data[key]);
  }

  // Stores the value and saves at once. A new key costs little more than the write, however large the table. This and
  // Put refuse a value that the file could not hold, with a logged error, and leave the store as it was.
  bool Set(const std::string& key, Value value);
  // These only mark the store dirty.
  void Put(Value key, Value value);
  void DeleteKey(const Value& key);
  void DeleteKeysOf(const Table& keys);
  // The `count` keys that were set first.
  void DeleteFirst(std::size_t count);
  void DeleteAll();
  void SetData(Table data);

  // Writes the file when the store is dirty.
  bool Save();

  // For changing the table in place; ask anew after each save.
  Table& GetData();
  const TableEntry* begin() const { return _data.begin(); }
  const TableEntry* end() const { return _data.end(); }

  // Saves every open store that is dirty.
  static void SaveEveryDirtyStore();

 private:
  // What the file held when the store was opened, and so what a save must do about it.
  enum class Found { kNothingToKeep, kDamage, kLeaveAlone };

  Table& Change();
  void Open(const engine::Bytes& bytes);
  bool MayReplaceFile();
  bool WriteFile(const TableEntry* added);

  std::string _id;
  bool _temporary;
  Table _data;
  std::optional<BinMsg::GrowingTable> _encoded;  // Of `_data`, until that changes otherwise than by growing.
  std::size_t _initialSize = 256;
  Found _found = Found::kNothingToKeep;
};

// Opens stores, and keeps the default one. A temporary store lives in the cache folder.
class Prefs {
 public:
  using Data = PrefsData;

  // A file larger than this is taken for damaged and is not read, since decoding one of many megabytes can hold the
  // game up for long and take gigabytes. The game's own stores stay under 64 KiB.
  static constexpr std::size_t kLargestFile = 4 << 20;

  // Each call gives an independent store; the one saved last wins.
  static Data Load(const std::string& id, bool temporary) { return Data(id, temporary); }

  static Data& defaultPrefs();
  // Reaches the file at the next Save.
  static void Set(const std::string& key, Value value) { defaultPrefs().Put(key, std::move(value)); }
  static const Value& Get(const std::string& key) { return defaultPrefs()[key]; }
  template <class T>
  static std::optional<T> Get(const std::string& key) {
    return defaultPrefs().Get<T>(key);
  }
  template <class T>
  static T Get(const std::string& key, T defaultValue) {
    return defaultPrefs().Get(key, std::move(defaultValue));
  }
  static bool HasKey(const std::string& key) { return defaultPrefs().HasKey(key); }
  static void DeleteKey(const std::string& key) { defaultPrefs().DeleteKey(key); }
  static void DeleteAll() { defaultPrefs().DeleteAll(); }
  static bool Save(bool force);

  // One value as a store's whole file.
  static bool Save(const std::string& id, const Value& value, bool temporary);
  template <class T>
  static std::optional<T> Load(const std::string& id, bool temporary) {
    return CastStored<T>(LoadValue(id, temporary));
  }

  static std::filesystem::path GetPath(const std::string& id, bool temporary);
  static bool Write(const std::string& id, const engine::Bytes& bytes, bool temporary);
  static std::optional<engine::Bytes> Read(const std::string& id, bool temporary);
  static void Remove(const std::string& id, bool temporary);

 private:
  static Value LoadValue(const std::string& id, bool temporary);
};

}  // namespace boats
