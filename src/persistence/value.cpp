/*
 * Compares, hashes and type-checks the values of the preference stores, and keeps tables of them
 * in insertion order. Lookups in a table go through IndexOf, which scans small tables and uses a
 * hash index for larger ones. That index is filled lazily during searches and cleared by each
 * removal, so positions in it never go stale. Hashing and key comparison recurse through nested
 * containers and must agree: whatever SameKey accepts, HashKey has to hash alike. Plain == is
 * stricter than SameKey about NaN.
 */
#include "persistence/value.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstring>
#include <random>
#include <utility>

#include "persistence/record.h"

namespace boats {
namespace {

// Up to this size IndexOf compares keys one after another and needs no index; the 33rd entry
// brings the index into use.
constexpr std::size_t kLargestUnindexedTable = 32;

// Spreads the bits of a number over all of them, one for one.
std::uint64_t Scramble(std::uint64_t bits) {
  // A shift folded in by xor and a multiplication by an odd number can both be undone in 64 bits,
  // so no two inputs share a result.
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

// Chosen anew for each run, so that a file cannot be made whose keys all fall in one place.
std::uint64_t HashSecret() {
  // random_device yields 32 bits a draw, so two draws fill the 64. The static is set once and must
  // stay the same for the whole run, or the positions already indexed could no longer be found.
  static const std::uint64_t secret = (std::uint64_t{std::random_device()()} << 32) | std::random_device()();
  return secret;
}

// The two arguments are treated differently, so chaining calls makes the result depend on the
// order of the items.
std::size_t Mix(std::size_t seed, std::size_t hash) { return Scramble(seed ^ Scramble(hash + HashSecret())); }

// SipHash-1-3 under the run's secret. std::hash of a text cannot serve: whatever its seed, a file can hold texts that
// it hashes alike, since a difference in the top bit of a block passes its steps unchanged and one in a later block
// cancels it.
std::uint64_t HashText(std::string_view text) {
  const std::uint64_t k0 = HashSecret();
  const std::uint64_t k1 = Scramble(k0);
  std::uint64_t v0 = k0 ^ 0x736f6d6570736575, v1 = k1 ^ 0x646f72616e646f6d;
  std::uint64_t v2 = k0 ^ 0x6c7967656e657261, v3 = k1 ^ 0x7465646279746573;
  const auto round = [&] {
    v0 += v1, v1 = std::rotl(v1, 13) ^ v0, v0 = std::rotl(v0, 32);
    v2 += v3, v3 = std::rotl(v3, 16) ^ v2;
    v0 += v3, v3 = std::rotl(v3, 21) ^ v0;
    v2 += v1, v1 = std::rotl(v1, 17) ^ v2, v2 = std::rotl(v2, 32);
  };
  const auto take = [&](std::uint64_t block) { v3 ^= block, round(), v0 ^= block; };
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    // Copied with memcpy because the text need not be aligned for a 64-bit read.
    std::uint64_t block;
    std::memcpy(&block, text.data() + at, sizeof block);
    take(block);
  }
  // The last block holds the up to 7 bytes left over, with the low byte of the length on top. For
  // "abc" it is 0x0300000000636261. The cast to uint8_t keeps bytes from 0x80 up from being
  // sign-extended over their neighbours.
  std::uint64_t last = std::uint64_t{text.size()} << 56;
  for (std::size_t i = 0; at + i < text.size(); ++i) last |= std::uint64_t{std::uint8_t(text[at + i])} << (8 * i);
  take(last);
  // Marks the end of the input before the three closing rounds, where each block had only one.
  v2 ^= 0xff;
  for (int i = 0; i < 3; ++i) round();
  return v0 ^ v1 ^ v2 ^ v3;
}

// Equal numbers hash alike, so 0 and -0 meet; every NaN hashes alike too, as SameKey takes them for one key.
template <std::floating_point T>
std::size_t HashNumber(T number) {
  if (std::isnan(number)) return 0x7fc00000;
  return std::hash<T>{}(number == 0 ? T(0) : number);
}

std::size_t HashNumbers(std::initializer_list<float> numbers) {
  std::size_t hash = numbers.size();
  for (const float number : numbers) hash = Mix(hash, HashNumber(number));
  return hash;
}

std::size_t HashItems(const std::vector<Value>& items) {
  std::size_t hash = items.size();
  // Recurses through HashKey, so nested lists and tables are hashed by their content.
  for (const Value& item : items) hash = Mix(hash, HashKey(item));
  return hash;
}

// The order of the entries does not count, as it does not for ==.
std::size_t HashTable(const Table& table) {
  std::size_t hash = table.size();
  // A sum comes out the same in whatever order the entries are added. Mixing each key with its own
  // value first means that swapping the values of two keys still changes the result.
  for (const auto& [key, value] : table) hash += Mix(HashKey(key), HashKey(value));
  return hash;
}

// By what == compares, so that equal values hash alike.
template <class T>
std::size_t HashContent(const T& held) {
  if constexpr (std::is_floating_point_v<T>) {
    return HashNumber(held);
  } else if constexpr (std::is_same_v<T, glm::vec2>) {
    return HashNumbers({held.x, held.y});
  } else if constexpr (std::is_same_v<T, glm::vec3>) {
    return HashNumbers({held.x, held.y, held.z});
  } else if constexpr (std::is_same_v<T, glm::vec4> || std::is_same_v<T, engine::Quat>) {
    return HashNumbers({held.x, held.y, held.z, held.w});
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    return HashNumbers({held.r, held.g, held.b, held.a});
  } else if constexpr (std::is_same_v<T, engine::Color32>) {
    // Packs the channels side by side: 1, 2, 3, 4 become 0x01020304.
    return std::size_t{held.r} << 24 | std::size_t{held.g} << 16 | std::size_t{held.b} << 8 | held.a;
  } else if constexpr (std::is_same_v<T, Box2>) {
    return HashNumbers({held.min.x, held.min.y, held.size.x, held.size.y});
  } else if constexpr (std::is_same_v<T, Box3>) {
    return Mix(HashContent(held.center), HashContent(held.size));
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return std::hash<std::int64_t>{}(held.time_since_epoch().count());
  } else if constexpr (std::is_same_v<T, EnumValue>) {
    return Mix(held.type.hash_code(), static_cast<std::size_t>(held.number));
  } else if constexpr (std::is_same_v<T, ValueSequence>) {
    // The kind goes in as well, as a list and a queue with the same items are different keys.
    return Mix(static_cast<std::size_t>(held.kind), HashItems(held.items));
  } else if constexpr (std::is_same_v<T, ValueArray>) {
    // The element type is left out of the hash. Arrays that differ only in it collide, and
    // SameContent then tells them apart.
    std::size_t hash = HashItems(held.items);
    for (const int length : held.lengths) hash = Mix(hash, static_cast<std::size_t>(length));
    return hash;
  } else if constexpr (std::is_same_v<T, Table>) {
    return HashTable(held);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return HashText(held);
  } else {
    // For a Record this hashes the pointer, not the fields, which matches its comparison by
    // identity.
    return std::hash<T>{}(held);
  }
}

bool SameNumbers(std::initializer_list<float> a, std::initializer_list<float> b) {
  return std::ranges::equal(a, b, [](float x, float y) { return x == y || (std::isnan(x) && std::isnan(y)); });
}

bool SameItems(const std::vector<Value>& a, const std::vector<Value>& b) { return std::ranges::equal(a, b, SameKey); }

bool SameTable(const Table& a, const Table& b) {
  // Keys are unique within a table, so with equal sizes, finding each entry of one in the other is
  // enough; there is no need to check the other way round.
  return a.size() == b.size() && std::ranges::all_of(a, [&](const TableEntry& entry) {
           const Value* match = b.Find(entry.key);
           return match && SameKey(*match, entry.value);
         });
}

// ==, but with a NaN that matches any NaN, so that a table keyed by them keeps one place for them.
template <class T>
bool SameContent(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else if constexpr (std::is_same_v<T, glm::vec2>) {
    return SameNumbers({a.x, a.y}, {b.x, b.y});
  } else if constexpr (std::is_same_v<T, glm::vec3>) {
    return SameNumbers({a.x, a.y, a.z}, {b.x, b.y, b.z});
  } else if constexpr (std::is_same_v<T, glm::vec4> || std::is_same_v<T, engine::Quat>) {
    return SameNumbers({a.x, a.y, a.z, a.w}, {b.x, b.y, b.z, b.w});
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    return SameNumbers({a.r, a.g, a.b, a.a}, {b.r, b.g, b.b, b.a});
  } else if constexpr (std::is_same_v<T, Box2>) {
    return SameContent(a.min, b.min) && SameContent(a.size, b.size);
  } else if constexpr (std::is_same_v<T, Box3>) {
    return SameContent(a.center, b.center) && SameContent(a.size, b.size);
  } else if constexpr (std::is_same_v<T, ValueSequence>) {
    return a.kind == b.kind && SameItems(a.items, b.items);
  } else if constexpr (std::is_same_v<T, ValueArray>) {
    return a.element == b.element && a.lengths == b.lengths && SameItems(a.items, b.items);
  } else if constexpr (std::is_same_v<T, Table>) {
    return SameTable(a, b);
  } else {
    // Records end up here and compare by pointer: two records with equal content are still
    // different keys.
    return a == b;
  }
}

bool IsSequence(const Value& value, SequenceKind kind) {
  return value.If<ValueSequence>() && value.If<ValueSequence>()->kind == kind;
}

bool IsArrayOfRank(const Value& value, int rank) {
  const ValueArray* array = value.If<ValueArray>();
  // Rank 1 leaves `lengths` empty, hence the lower bound of 1; lengths of {2, 3} give rank 2.
  return array && std::max<int>(1, static_cast<int>(array->lengths.size())) == rank;
}

bool IsOfNamedType(const Value& value, const RecordType* type) {
  const auto* record = value.If<std::shared_ptr<Record>>();
  // An empty record pointer does not fit. An enumeration fits whatever the named type is, since an
  // EnumValue carries no RecordType to compare.
  return record ? *record && &(*record)->Type() == type : value.If<EnumValue>() != nullptr;
}

}  // namespace

std::size_t TextHash::operator()(std::string_view text) const { return HashText(text); }

std::size_t HashKey(const Value& value) {
  // The held type is not hashed, so an int 5 and a 64-bit 5 may collide; SameKey separates them.
  // The outer Scramble matters for numbers, which std::hash may return unchanged.
  return Scramble(HashSecret() ^ std::visit([](const auto& held) { return HashContent(held); }, value.Held()));
}

bool SameKey(const Value& a, const Value& b) {
  // Values of different types are never the same key, not even an int 1 and a 64-bit 1. The check
  // also ensures that get_if below finds a T in `b` and does not return null.
  if (a.Held().index() != b.Held().index()) return false;
  return std::visit([&]<class T>(const T& held) { return SameContent(held, *std::get_if<T>(&b.Held())); }, a.Held());
}

bool Value::operator==(const Value& other) const { return _held == other._held; }

std::optional<std::int64_t> WideInteger(const Value& value) {
  if (const int* number = value.If<int>()) return *number;
  if (const std::int64_t* number = value.If<std::int64_t>()) return *number;
  // An unsigned number above the signed 64-bit maximum would turn negative in the cast, so it
  // gives nothing instead.
  if (const std::uint64_t* number = value.If<std::uint64_t>(); number && std::in_range<std::int64_t>(*number)) {
    return static_cast<std::int64_t>(*number);
  }
  return std::nullopt;
}

bool Value::Fits(const ElementType& element) const {
  if (IsNull()) return true;
  // Must come before the switch, because for nested arrays `type` describes the innermost element.
  // Only the outermost rank is compared: ranks {1, 2} ask for an array of rank 1 here.
  if (!element.arrayRanks.empty()) return IsArrayOfRank(*this, element.arrayRanks.front());
  switch (element.type) {
    case ValueType::Any: return true;
    case ValueType::Table: return If<Table>();
    case ValueType::List: return IsSequence(*this, SequenceKind::List);
    case ValueType::Queue: return IsSequence(*this, SequenceKind::Queue);
    case ValueType::Stack: return IsSequence(*this, SequenceKind::Stack);
    case ValueType::Named: return IsOfNamedType(*this, element.named);
    default:
      // From Bool to Text, the types are numbered as the variant's alternatives.
      static_assert(std::is_same_v<std::variant_alternative_t<std::size_t(ValueType::Text), Variant>, std::string>);
      // Any and the null alternative both take number 0, which lines up the rest: Int32 and int
      // are both 6.
      return _held.index() == static_cast<std::size_t>(element.type);
  }
}

// Defaulted here because Value is still incomplete where the header declares the struct.
bool ValueSequence::operator==(const ValueSequence&) const = default;

bool ValueArray::operator==(const ValueArray&) const = default;

ValueArray ValueArray::OfTexts(const std::vector<std::string>& texts) {
  return {{ValueType::Text}, {texts.begin(), texts.end()}};
}

Table::Table() = default;
Table::Table(const Table&) = default;
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(const Table&) = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::~Table() = default;

Table::Table(std::initializer_list<TableEntry> entries) {
  // Goes through Set, so for a repeated key the last value wins but the first position stays.
  for (const auto& [key, value] : entries) Set(key, value);
}

std::optional<std::size_t> Table::IndexOf(const Value& key) const {
  if (size() <= kLargestUnindexedTable) {
    const auto entry = std::ranges::find_if(_entries, [&](const TableEntry& entry) { return SameKey(entry.key, key); });
    if (entry == _entries.end()) return std::nullopt;
    return static_cast<std::size_t>(entry - _entries.begin());
  }
  // Indexes only what was appended since the last search: with 33 positions known and 40 entries,
  // it adds 33 to 39. This relies on new entries going to the end and on removals clearing the
  // index. It also means that a const search can write to `_positions`.
  for (std::size_t i = _positions.size(); i < size(); ++i) _positions.emplace(HashKey(_entries[i].key), i);
  for (auto [match, last] = _positions.equal_range(HashKey(key)); match != last; ++match) {
    // Different keys may share a hash, so each candidate is compared in full.
    if (SameKey(_entries[match->second].key, key)) return match->second;
  }
  return std::nullopt;
}

const Value* Table::Find(const Value& key) const {
  const std::optional<std::size_t> index = IndexOf(key);
  return index ? &_entries[*index].value : nullptr;
}

// The cast is sound because this overload runs on a table that is not const. It exposes the value
// but not the key, which must not change once it is indexed.
Value* Table::Find(const Value& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

const Value& Table::operator[](const Value& key) const {
  // Static, so that the reference returned for an absent key stays valid after the call.
  static const Value kNull;
  const Value* value = Find(key);
  return value ? *value : kNull;
}

void Table::Set(Value key, Value value) {
  // Overwriting keeps the entry's place, so the index stays right. A new entry needs no indexing
  // here, as the next search in a large table catches up.
  if (Value* present = Find(key)) {
    *present = std::move(value);
  } else {
    _entries.push_back({std::move(key), std::move(value)});
  }
}

void Table::SetIfAbsent(Value key, Value value) {
  if (!Contains(key)) _entries.push_back({std::move(key), std::move(value)});
}

void Table::Erase(const Value& key) {
  const std::optional<std::size_t> index = IndexOf(key);
  if (!index) return;
  _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(*index));
  // The entries after the erased one have moved down by one, so their stored positions are wrong;
  // the next search in a large table rebuilds them all.
  _positions.clear();
}

void Table::EraseKeysOf(const Table& keys) {
  std::erase_if(_entries, [&](const TableEntry& entry) { return keys.Contains(entry.key); });
  _positions.clear();
}

void Table::EraseFirst(std::size_t count) {
  // The count is capped at the size, so a larger one empties the table.
  _entries.erase(_entries.begin(), _entries.begin() + static_cast<std::ptrdiff_t>(std::min(count, size())));
  _positions.clear();
}

std::size_t Table::size() const { return _entries.size(); }
bool Table::empty() const { return _entries.empty(); }
const TableEntry* Table::begin() const { return _entries.data(); }
const TableEntry* Table::end() const { return _entries.data() + _entries.size(); }

// Ignores the order of entries. Keys match by SameKey but values by ==, so a table that holds a
// NaN as a value is not equal even to itself.
bool Table::operator==(const Table& other) const {
  return size() == other.size() && std::ranges::all_of(_entries, [&](const TableEntry& entry) {
           const Value* match = other.Find(entry.key);
           return match && *match == entry.value;
         });
}

}  // namespace boats
