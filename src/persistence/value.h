#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

// What a preference store can hold. Containers are copied with their content; only a Record has an identity.
namespace boats {

class Value;
class Record;
struct RecordType;
struct TableEntry;

using DateTime = std::chrono::sys_seconds;

struct Box2 {
  glm::vec2 min{};
  glm::vec2 size{};
  bool operator==(const Box2&) const = default;
};

struct Box3 {
  glm::vec3 center{};
  glm::vec3 size{};
  bool operator==(const Box3&) const = default;
};

// A value of any enumeration. It lasts for the run: the file format writes it as null.
struct EnumValue {
  std::type_index type;
  int number;
  bool operator==(const EnumValue&) const = default;
};

enum class SequenceKind { List, Queue, Stack };

// A queue has its front first, a stack its bottom.
struct ValueSequence {
  SequenceKind kind = SequenceKind::List;
  std::vector<Value> items;
  bool operator==(const ValueSequence&) const;
};

enum class ValueType {
  Any,
  Bool,
  Byte,
  Char,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Double,
  Date,
  Vector2,
  Vector3,
  Vector4,
  Color,
  Color32,
  Rect,
  Bounds,
  Rotation,
  Text,
  Table,
  List,
  Queue,
  Stack,
  Named
};

struct ElementType {
  ValueType type = ValueType::Any;
  // For elements that are arrays themselves: the rank of each level, outermost first. `type` is then the innermost.
  std::vector<int> arrayRanks = {};
  const RecordType* named = nullptr;  // For ValueType::Named; lives for the whole run.
  bool operator==(const ElementType&) const = default;
};

struct ValueArray {
  ElementType element;
  std::vector<Value> items;  // The last index varies fastest.
  // The length of each dimension of an array of rank 2 to 4; empty for rank 1.
  std::vector<int> lengths = {};

  static ValueArray OfTexts(const std::vector<std::string>& texts);
  bool operator==(const ValueArray&) const;
};

// How a table matches its keys: by ==, except that a NaN matches any NaN, so that such keys take one place, as they
// would in a table keyed by their bits. Equal keys hash alike, and the hash of a key differs from run to run.
bool SameKey(const Value& a, const Value& b);
std::size_t HashKey(const Value& key);

// For texts that a file gives: unlike std::hash, it cannot be made to hash texts alike. It differs from run to run.
struct TextHash {
  std::size_t operator()(std::string_view text) const;
};

// Keys to values, in the order in which the keys were first set.
class Table {
 public:
  Table();
  Table(std::initializer_list<TableEntry> entries);
  // Out of line, where TableEntry is complete.
  Table(const Table&);
  Table(Table&&) noexcept;
  Table& operator=(const Table&);
  Table& operator=(Table&&) noexcept;
  ~Table();

  // Null when absent. The pointer holds until the table next changes.
  const Value* Find(const Value& key) const;
  Value* Find(const Value& key);
  bool Contains(const Value& key) const { return Find(key) != nullptr; }
  // The null value when absent.
  const Value& operator[](const Value& key) const;

  void Set(Value key, Value value);
  // Like Set, but a key that is there keeps its value.
  void SetIfAbsent(Value key, Value value);
  void Erase(const Value& key);
  // In one pass, where erasing them one by one would move every later entry each time.
  void EraseKeysOf(const Table& keys);
  // The `count` entries that were set first, in one step.
  void EraseFirst(std::size_t count);

  std::size_t size() const;
  bool empty() const;
  const TableEntry* begin() const;
  const TableEntry* end() const;
  bool operator==(const Table& other) const;

 private:
  std::optional<std::size_t> IndexOf(const Value& key) const;

  std::vector<TableEntry> _entries;
  // Hash of a key to its position. Only large tables have it, and a search first brings it up to date.
  mutable std::unordered_multimap<std::size_t, std::size_t> _positions;
};

template <class T, class Variant>
inline constexpr bool kIsAlternative = false;
template <class T, class... Alternatives>
inline constexpr bool kIsAlternative<T, std::variant<Alternatives...>> = (std::is_same_v<T, Alternatives> || ...);

class Value {
 public:
  using Variant = std::variant<std::monostate, bool, std::uint8_t, char16_t, std::int16_t, std::uint16_t, int,
                               std::uint32_t, std::int64_t, std::uint64_t, float, double, DateTime, glm::vec2,
                               glm::vec3, glm::vec4, engine::Color, engine::Color32, Box2, Box3, engine::Quat,
                               std::string, EnumValue, ValueSequence, ValueArray, Table, std::shared_ptr<Record>>;

  Value() = default;
  Value(const char* text) : _held(std::string(text)) {}
  Value(std::string_view text) : _held(std::string(text)) {}
  template <class T>
  requires std::is_enum_v<T> Value(T value) : _held(EnumValue{typeid(T), static_cast<int>(value)}) {}
  template <class T>
  requires kIsAlternative<T, Variant> Value(T value) : _held(std::in_place_type<T>, std::move(value)) {}

  bool IsNull() const { return _held.index() == 0; }
  const Variant& Held() const { return _held; }

  // Null unless the value has exactly that type.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&_held);
  }
  template <class T>
  T* If() {
    return std::get_if<T>(&_held);
  }

  // The value when it has exactly that type, else the fallback.
  template <class T>
  T Or(T fallback) const {
    if constexpr (std::is_enum_v<T>) {
      const EnumValue* value = If<EnumValue>();
      return value && value->type == typeid(T) ? static_cast<T>(value->number) : fallback;
    } else {
      return If<T>() ? *If<T>() : std::move(fallback);
    }
  }

  // Whether it may stand in an array of such elements. Null may stand anywhere.
  bool Fits(const ElementType& element) const;

  bool operator==(const Value& other) const;

 private:
  Variant _held;
};

struct TableEntry {
  Value key;
  Value value;
};

// A whole number that may outgrow 32 bits, such as a time in seconds, as the stores keep it: an int while it fits, in
// the bytes that the files have always held, and in 64 bits beyond.
template <std::integral Integer>
requires kIsAlternative<Integer, Value::Variant> Value Narrowest(Integer number) {
  return std::in_range<int>(number) ? Value(static_cast<int>(number)) : Value(number);
}
// Such a number, held as an int or in 64 bits; nothing for any other value, or for one beyond 64 signed bits.
std::optional<std::int64_t> WideInteger(const Value& value);

}  // namespace boats
