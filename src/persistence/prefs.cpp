#include "persistence/prefs.h"

#include <set>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/platform.h"
#include "engine/render/gpu/lost_display.h"

namespace boats {
namespace {

using engine::Bytes;
namespace Log = engine::Log;
using engine::Platform;

constexpr std::size_t kRoomToGrow = 32;

void WarnDamaged(const std::string& id, const std::string& reason) {
  Log::Warning("The store \"{}\" is damaged and starts empty: {}", id, reason);
}

// Nothing when the bytes do not decode.
std::optional<Value> TryDecode(const std::string& id, const Bytes& bytes) {
  try {
    return BinMsg::Decode(bytes);
  } catch (const BinMsg::Error& error) {
    WarnDamaged(id, error.what());
    return std::nullopt;
  }
}

// Moves the file aside, over the one kept before. The reason when it is still in place.
std::error_code KeepDamagedFile(const std::string& id, const std::filesystem::path& path) {
  const std::string kept = path.filename().string() + ".damaged";
  const std::error_code error = engine::RenameFile(path, kept);
  if (!error) {
    Log::Warning("The damaged file of the store \"{}\" is kept as {}", id, (path.parent_path() / kept).string());
  } else if (error == std::errc::no_such_file_or_directory) {
    return {};
  } else if (!engine::FolderLock::IsRefusal(error)) {
    Log::Warning("Cannot keep the damaged file of the store \"{}\", so it is left alone: {}", id, error.message());
  }
  return error;
}

// Never destroyed, since the default store, which is static too, leaves it as the program ends.
std::vector<ListedStore*>& OpenStores() {
  static auto& stores = *new std::vector<ListedStore*>;
  return stores;
}

void List(ListedStore* store) {
  // A display that goes away ends the game at once, with what was set since the last save still unsaved.
  [[maybe_unused]] static const bool saveBeforeALostDisplay = [] {
    engine::BeforeEndingForALostDisplay(&PrefsData::SaveEveryDirtyStore);
    return true;
  }();
  OpenStores().push_back(store);
}

// Without an id, or in the cache of a run that keeps its cache in memory, a store never reaches the disk.
bool HasFile(const std::string& id, bool temporary) {
  return !id.empty() && !(temporary && Platform::temporaryCachePath.empty());
}

bool EncodeAndWrite(const std::string& id, bool temporary, const auto& encode) {
  try {
    return Prefs::Write(id, encode(), temporary);
  } catch (const BinMsg::Error& error) {
    Log::Error("Cannot encode the store \"{}\": {}", id, error.what());
    return false;
  }
}

// A value that cannot be written would fail every later save of the store, and so keep the others from the disk.
bool CanStore(const std::string& id, const Value& key, const Value& value) {
  try {
    BinMsg::CheckEntry(key, value);
    return true;
  } catch (const BinMsg::Error& error) {
    Log::Error("The store \"{}\" refuses a value that it could not save: {}", id, error.what());
    return false;
  }
}

}  // namespace

ListedStore::ListedStore() { List(this); }
ListedStore::ListedStore(ListedStore&& other) : ListedStore() { other._movedFrom = true; }
ListedStore::~ListedStore() { std::erase(OpenStores(), this); }

ListedStore& ListedStore::operator=(ListedStore&& other) noexcept {
  if (&other != this) {
    _movedFrom = false;
    other._movedFrom = true;
  }
  return *this;
}

void PrefsData::SaveEveryDirtyStore() {
  // A copy, since what a save logs may open another store.
  for (ListedStore* listed : std::vector(OpenStores())) {
    auto* store = static_cast<PrefsData*>(listed);
    if (!store->_movedFrom) store->Save();
  }
}

PrefsData::PrefsData(std::string id, bool temporary) : _id(std::move(id)), _temporary(temporary) {
  if (!HasFile(_id, _temporary)) return;
  std::error_code error;
  if (const auto bytes = engine::ReadWholeFile(Prefs::GetPath(_id, _temporary), Prefs::kLargestFile, error)) {
    Open(*bytes);
  } else if (error == std::errc::file_too_large) {
    WarnDamaged(_id, fmt::format("its file holds more than {} bytes", Prefs::kLargestFile));
    _found = Found::kDamage;
  } else if (error != std::errc::no_such_file_or_directory) {
    Log::Warning("Cannot read the store \"{}\", so it starts empty and its file is left alone: {}", _id,
                 error.message());
    _found = Found::kLeaveAlone;
  }
}

void PrefsData::Open(const Bytes& bytes) {
  _initialSize = bytes.size();
  // What a crash or a power cut leaves may still decode, to null or a text, and is kept all the same.
  if (bytes.empty()) return;
  std::optional<Value> root = TryDecode(_id, bytes);
  if (root && root->If<Table>()) {
    _data = std::move(*root->If<Table>());
    return;
  }
  if (root) WarnDamaged(_id, "its file holds no table");
  _found = Found::kDamage;
}

bool PrefsData::Set(const std::string& key, Value value) {
  if (!CanStore(_id, key, value)) return false;
  if (!_encoded || HasKey(key)) {
    Change().Set(key, std::move(value));
    return Save();
  }
  _data.Set(key, std::move(value));
  return WriteFile(_data.end() - 1);
}

void PrefsData::Put(Value key, Value value) {
  if (CanStore(_id, key, value)) Change().Set(std::move(key), std::move(value));
}

void PrefsData::DeleteKey(const Value& key) {
  if (!_data.empty()) Change().Erase(key);
}

void PrefsData::DeleteFirst(std::size_t count) {
  if (count > 0 && !_data.empty()) Change().EraseFirst(count);
}

void PrefsData::DeleteKeysOf(const Table& keys) {
  if (!_data.empty() && !keys.empty()) Change().EraseKeysOf(keys);
}

void PrefsData::DeleteAll() { SetData({}); }

void PrefsData::SetData(Table data) {
  if (!_data.empty() || !data.empty()) Change() = std::move(data);
}

bool PrefsData::Save() { return !dirty || WriteFile(nullptr); }

Table& PrefsData::GetData() {
  _encoded.reset();
  return _data;
}

Table& PrefsData::Change() {
  dirty = true;
  return GetData();
}

bool PrefsData::MayReplaceFile() {
  if (_found == Found::kDamage) {
    // A folder that is locked against this copy may be unlocked later, and then the file is still to be kept.
    const std::error_code error = KeepDamagedFile(_id, Prefs::GetPath(_id, _temporary));
    if (!engine::FolderLock::IsRefusal(error)) _found = error ? Found::kLeaveAlone : Found::kNothingToKeep;
  }
  return _found == Found::kNothingToKeep;
}

bool PrefsData::WriteFile(const TableEntry* added) {
  if (!MayReplaceFile()) return false;
  dirty = !EncodeAndWrite(_id, _temporary, [&]() -> const Bytes& {
    if (added) {
      _encoded->Append(added->key, added->value);
    } else {
      _encoded.emplace(_data, _initialSize + kRoomToGrow);
    }
    return _encoded->Bytes();
  });
  if (dirty || _encoded->HoldsRecords()) _encoded.reset();
  return !dirty;
}

Prefs::Data& Prefs::defaultPrefs() {
  static std::optional<Data> store;
  static std::filesystem::path folder;
  // A process that runs the game more than once may give each run a folder of its own.
  if (!store || folder != Platform::persistentDataPath) {
    folder = Platform::persistentDataPath;
    store = Load("defaults", false);
  }
  return *store;
}

bool Prefs::Save(bool force) {
  if (force) defaultPrefs().dirty = true;
  return defaultPrefs().Save();
}

bool Prefs::Save(const std::string& id, const Value& value, bool temporary) {
  return EncodeAndWrite(id, temporary, [&] { return BinMsg::Encode(value); });
}

Value Prefs::LoadValue(const std::string& id, bool temporary) {
  return TryDecode(id, Read(id, temporary).value_or(Bytes())).value_or(Value());
}

std::filesystem::path Prefs::GetPath(const std::string& id, bool temporary) {
  const std::filesystem::path& folder = temporary ? Platform::temporaryCachePath : Platform::persistentDataPath;
  return folder / (id.empty() ? "prefs.txt" : "prefs-" + id + ".txt");
}

bool Prefs::Write(const std::string& id, const Bytes& bytes, bool temporary) {
  if (!HasFile(id, temporary)) return true;
  // Storage that is full or read-only fails every save: that is said once, until a save succeeds again.
  static std::set<std::filesystem::path> failing;
  const std::filesystem::path path = GetPath(id, temporary);
  // The batch in the cache folder is made again from the queue every few seconds.
  const auto durability = temporary ? engine::Durability::kCache : engine::Durability::kOnDisk;
  const std::error_code error = engine::ReplaceFile(path, bytes, durability);
  if (!error) {
    failing.erase(path);
  } else if (!engine::FolderLock::IsRefusal(error) && failing.insert(path).second) {
    // What a cache held is made again, so the game loses nothing there.
    Log::Write(temporary ? engine::LogType::Warning : engine::LogType::Error,
               fmt::format("Cannot write {}: {}", path.string(), error.message()));
  }
  return !error;
}

std::optional<Bytes> Prefs::Read(const std::string& id, bool temporary) {
  if (!HasFile(id, temporary)) return std::nullopt;
  return engine::ReadWholeFile(GetPath(id, temporary));
}

void Prefs::Remove(const std::string& id, bool temporary) {
  if (!HasFile(id, temporary)) return;
  const std::error_code error = engine::RemoveFile(GetPath(id, temporary));
  if (error && error != std::errc::no_such_file_or_directory && !engine::FolderLock::IsRefusal(error)) {
    Log::Error("Cannot remove the store \"{}\": {}", id, error.message());
  }
}

}  // namespace boats
