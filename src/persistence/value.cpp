#include "persistence/value.h"

#include <algorithm>
#include <utility>

#include "persistence/record.h"

namespace boats {
namespace {

constexpr std::size_t kLargestUnindexedTable = 32;

std::size_t Hash(const Value& value) {
  return std::visit(
      []<class T>(const T& held) -> std::size_t {
        if constexpr (std::is_default_constructible_v<std::hash<T>>) return std::hash<T>{}(held);
        return 0;
      },
      value.Held());
}

bool IsSequence(const Value& value, SequenceKind kind) {
  return value.If<ValueSequence>() && value.If<ValueSequence>()->kind == kind;
}

bool IsArrayOfRank(const Value& value, int rank) {
  const ValueArray* array = value.If<ValueArray>();
  return array && std::max<int>(1, static_cast<int>(array->lengths.size())) == rank;
}

bool IsOfNamedType(const Value& value, const RecordType* type) {
  const auto* record = value.If<std::shared_ptr<Record>>();
  return record ? *record && &(*record)->Type() == type : value.If<EnumValue>() != nullptr;
}

}  // namespace

bool Value::operator==(const Value& other) const { return _held == other._held; }

bool Value::Fits(const ElementType& element) const {
  if (IsNull()) return true;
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
      return _held.index() == static_cast<std::size_t>(element.type);
  }
}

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
  for (const auto& [key, value] : entries) Set(key, value);
}

const Value* Table::Find(const Value& key) const {
  if (size() <= kLargestUnindexedTable) {
    const TableEntry* entry = std::ranges::find(*this, key, &TableEntry::key);
    return entry == end() ? nullptr : &entry->value;
  }
  for (std::size_t i = _positions.size(); i < size(); ++i) _positions.emplace(Hash(_entries[i].key), i);
  for (auto [match, last] = _positions.equal_range(Hash(key)); match != last; ++match) {
    if (_entries[match->second].key == key) return &_entries[match->second].value;
  }
  return nullptr;
}

Value* Table::Find(const Value& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

const Value& Table::operator[](const Value& key) const {
  static const Value kNull;
  const Value* value = Find(key);
  return value ? *value : kNull;
}

void Table::Set(Value key, Value value) {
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
  const auto entry = std::ranges::find(_entries, key, &TableEntry::key);
  if (entry == _entries.end()) return;
  _entries.erase(entry);
  _positions.clear();
}

void Table::EraseKeysOf(const Table& keys) {
  std::erase_if(_entries, [&](const TableEntry& entry) { return keys.Contains(entry.key); });
  _positions.clear();
}

std::size_t Table::size() const { return _entries.size(); }
bool Table::empty() const { return _entries.empty(); }
const TableEntry* Table::begin() const { return _entries.data(); }
const TableEntry* Table::end() const { return _entries.data() + _entries.size(); }

bool Table::operator==(const Table& other) const {
  return size() == other.size() && std::ranges::all_of(_entries, [&](const TableEntry& entry) {
           const Value* match = other.Find(entry.key);
           return match && *match == entry.value;
         });
}

}  // namespace boats
