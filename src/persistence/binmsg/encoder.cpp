/*
 * Writes a value into one growing byte vector, with a Write overload for each type that calls the
 * others for whatever it contains. Texts and records get numbers as they are written, and a
 * repeated one becomes a reference to its number. The header's place is set aside at the start and
 * filled in last, when those numbers are known. A GrowingTable keeps its Encoder, and with it the
 * numbering, so later entries can refer to earlier ones. An Error leaves the bytes half written.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/text/utf8.h"
#include "persistence/binmsg/format.h"
#include "persistence/binmsg/utf16.h"
#include "persistence/record.h"

namespace boats::BinMsg {
namespace {

using engine::Color;
using engine::Color32;
using engine::Quat;

constexpr std::size_t kSpareRoom = 256;

// The cap keeps 65536 texts at 255; without it the quotient 256 would wrap to 0 in a byte.
std::uint8_t HeaderCount(std::size_t count) {
  return static_cast<std::uint8_t>(std::min<std::size_t>(count, 65535) / kHeaderUnit);
}

// The low 8 bits: a channel outside 0 to 1 wraps around.
std::uint8_t ChannelByte(float channel) {
  // 0.5 gives 127.5 and is cut to 127, and 1.5 gives 382.5, of which fmod leaves 126.5, so 126.
  // The fmod comes first because casting a float beyond an int's range is undefined.
  const float scaled = channel * 255;
  return std::isfinite(scaled) ? static_cast<std::uint8_t>(static_cast<int>(std::fmod(scaled, 256.0f))) : 0;
}

// The result is dereferenced unchecked, so every ValueType that can be an element needs a row in
// kTypeCodes.
std::uint8_t CodeOf(ValueType type) { return std::ranges::find(kTypeCodes, type, &TypeCodeRow::type)->code; }

void CheckShape(const ValueArray& array) {
  if (!std::ranges::all_of(array.items, [&](const Value& item) { return item.Fits(array.element); })) {
    throw Error("An array holds an item of another type");
  }
  if (array.lengths.empty()) return;
  double items = 1;
  // NaN equals nothing, so a negative length always fails the comparison below. Otherwise -2 and
  // -3 would pass for 6 items. The double keeps large products from overflowing.
  for (const int length : array.lengths) items *= length < 0 ? NAN : static_cast<double>(length);
  // A single length is refused because its marker would be 32, which the decoder takes for a named
  // type's code. One-dimensional arrays leave the lengths empty.
  if (array.lengths.size() == 1 || array.lengths.size() > kMaxRank ||
      items != static_cast<double>(array.items.size())) {
    throw Error("An array's shape cannot be written");
  }
}

const CountForm& FormOf(std::size_t count) {
  const auto form = std::ranges::find_if(kCountForms, [count](const CountForm& f) { return count <= f.largest; });
  if (form == kCountForms.end()) throw Error("Too many items");
  return *form;
}

// A table of 300 takes the form that starts at 16 with one extra byte: the tag is C0 + 16 + 1 = D1
// in hexadecimal, and then comes 2C, the low byte of 300. Writing through an iterator lets
// AppendEntry overwrite a count in place as well.
void WriteCount(std::output_iterator<std::uint8_t> auto out, Tag kind, std::size_t count) {
  const CountForm& form = FormOf(count);
  *out++ = static_cast<std::uint8_t>(kind + form.first + (count >> (8 * form.extraBytes)));
  for (int i = form.extraBytes - 1; i >= 0; --i) *out++ = static_cast<std::uint8_t>(count >> (8 * i));
}

}  // namespace

// Stands outside the unnamed namespace because bin_msg.h declares it for GrowingTable's pointer.
class Encoder {
 public:
  explicit Encoder(std::size_t estimateSize) {
    _data.reserve(std::max(estimateSize, kSpareRoom) + kSpareRoom);
    // The header's last four bytes stay zero.
    _data.resize(kHeaderSize);
  }

  template <class Root>
  Encoder& WriteRoot(const Root& root) {
    Write(root);
    FillHeader();
    return *this;
  }

  // An entry of the root table, which is one level deep.
  void WriteEntry(const Value& key, const Value& value) {
    // Matches the level that Write takes for a whole table, so an appended entry meets the same
    // depth limit.
    const Nesting nesting(_depth);
    Write(key);
    Write(value);
  }

  // The root is a table of `size` entries so far.
  void AppendEntry(const Value& key, const Value& value, std::size_t size) {
    // The entry can simply go at the end, because the root table is the last thing in the data.
    WriteEntry(key, value);
    const int oldBytes = 1 + FormOf(size).extraBytes;
    const int newBytes = 1 + FormOf(size + 1).extraBytes;
    // Going from 15 to 16 entries, the tag CF has to become the two bytes D0 10, so one byte is
    // inserted and the old tag then overwritten. Shifting the rest does no harm, since references
    // hold numbers and not positions.
    _data.insert(_data.begin() + kHeaderSize, newBytes - oldBytes, 0);
    WriteCount(_data.begin() + kHeaderSize, kTable, size + 1);
    FillHeader();
  }

  // Not const, so that Encode can move the bytes out.
  std::vector<std::uint8_t>& Bytes() { return _data; }
  bool HoldsRecords() const { return !_usedObjects.empty(); }

 private:
  void FillHeader() {
    _data[0] = HeaderCount(_usedStrings.size());
    _data[1] = HeaderCount(_usedObjects.size());
  }

  // Writes each argument with the full size of its type, so a computed number must first be cast
  // to the width that the format wants. A bare int would take four bytes.
  template <class... Payloads>
  void Put(const Payloads&... payloads) {
    (PutBytes(&payloads, sizeof(payloads)), ...);
  }

  void PutBytes(const void* bytes, std::size_t size) {
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    _data.insert(_data.end(), first, first + size);
  }

  void PutByte(std::size_t byte) { _data.push_back(static_cast<std::uint8_t>(byte)); }

  void PutCount(Tag kind, std::size_t count) { WriteCount(std::back_inserter(_data), kind, count); }

  void Write(const Value& value) {
    std::visit([this](const auto& held) { this->Write(held); }, value.Held());
  }

  void Write(std::monostate) { Put(kNull); }
  void Write(const EnumValue&) { Put(kNull); }
  void Write(bool value) { Put(value ? kTrue : kFalse); }
  void Write(std::uint8_t value) { Put(kByte, value); }
  void Write(char16_t value) { Put(kChar, value); }
  void Write(std::int16_t value) { Put(kInt16, value); }
  void Write(std::uint16_t value) { Put(kUInt16, value); }
  void Write(std::int64_t value) { Put(kInt64, value); }
  void Write(std::uint64_t value) { Put(kUInt64, value); }
  void Write(float value) { Put(kFloat, value); }
  void Write(double value) { Put(kDouble, value); }
  void Write(DateTime value) {
    const auto seconds = (value - kEpoch).count();
    // Checked before the cast, which would turn a date before 1980 into a late one without a word.
    if (!std::in_range<std::uint32_t>(seconds)) throw Error("A date before 1980 or after early 2116 cannot be written");
    Put(kDate, static_cast<std::uint32_t>(seconds));
  }
  void Write(glm::vec2 value) { Put(kVector2, value); }
  void Write(glm::vec3 value) { Put(kVector3, value); }
  void Write(glm::vec4 value) { Put(kVector4, value); }
  void Write(Color value) {
    Put(kColor, ChannelByte(value.r), ChannelByte(value.g), ChannelByte(value.b), ChannelByte(value.a));
  }
  void Write(Color32 value) { Put(kColor32, value.r, value.g, value.b, value.a); }
  void Write(const Box2& value) { Put(kRect, value.min, value.size); }
  void Write(const Box3& value) { Put(kBoundsOrRotation, kBounds, value.center, value.size); }
  void Write(const Quat& value) { Put(kBoundsOrRotation, kRotation, value.x, value.y, value.z, value.w); }

  // Takes the shortest form that holds the number: 200 needs two bytes with its tag, -1 needs
  // three as a short, and 40000 needs five, being above a short's 32767.
  void Write(int value) {
    if (std::in_range<std::uint8_t>(value)) return Put(kIntAsByte, static_cast<std::uint8_t>(value));
    if (std::in_range<std::int16_t>(value)) return Put(kIntAsShort, static_cast<std::int16_t>(value));
    Put(kInt32, value);
  }

  void Write(std::uint32_t value) {
    if (std::in_range<std::uint16_t>(value)) return Put(kUIntAsShort, static_cast<std::uint16_t>(value));
    Put(kUInt32, value);
  }

  void Write(const std::string& text) {
    if (const auto used = _usedStrings.find(text); used != _usedStrings.end()) return WriteTextReference(used->second);
    const std::u16string units = ToUtf16(text);
    const bool ascii = std::ranges::all_of(units, [](char16_t unit) { return unit < 0x80; });
    std::string bytes;
    // Each UTF-16 unit is encoded by itself, even half of a surrogate pair, because the count and
    // the decoder's WideUnit both go unit by unit.
    for (const char16_t unit : units) engine::AppendUtf8(bytes, unit);
    PutCount(ascii ? kAsciiText : kWideText, units.size());
    PutBytes(bytes.data(), bytes.size());
    // The decoder's ReadText repeats this condition, so change both together. The limit on their
    // number also keeps an index within the 16 bits of a long reference.
    if (!units.empty() && units.size() <= kLongestInternedText && _usedStrings.size() < kMaxInternedTexts) {
      _usedStrings.emplace(text, _usedStrings.size());
    }
  }

  // Index 700 becomes the bytes 30 and 188: 28 plus the high part 2, then 700 - 512. From 1024 on,
  // a reference takes three bytes.
  void WriteTextReference(std::size_t index) {
    if (index >= kShortTextReferences) return Put(kLongTextReference, static_cast<std::uint16_t>(index));
    PutByte(kShortTextReference + (index >> 8));
    PutByte(index);
  }

  void Write(const Table& table) {
    const Nesting nesting(_depth);
    PutCount(kTable, table.size());
    WriteEntries(table);
  }

  void WriteEntries(const Table& table) {
    for (const auto& [key, value] : table) {
      Write(key);
      Write(value);
    }
  }

  void Write(const ValueSequence& sequence) {
    const Nesting nesting(_depth);
    PutCount(sequence.kind == SequenceKind::List ? kList : kArray, sequence.items.size());
    // Queues and stacks share the array's tag, so only this marker tells them from arrays.
    if (sequence.kind != SequenceKind::List) Put(sequence.kind == SequenceKind::Queue ? kQueueMarker : kStackMarker);
    for (const Value& item : sequence.items) Write(item);
  }

  void Write(const ValueArray& array) {
    const Nesting nesting(_depth);
    CheckShape(array);
    const bool flat = array.lengths.empty();
    PutCount(kArray, flat ? array.items.size() : static_cast<std::size_t>(array.lengths[0]));
    // A grid of 2 by 3 has 2 as its count, then the marker 31 + 2 = 33, then the length 3 and the
    // type code.
    if (!flat) PutByte(kRankBase + array.lengths.size());
    for (std::size_t i = 1; i < array.lengths.size(); ++i) Write(array.lengths[i]);
    WriteTypeCode(array.element);
    // Grids and arrays of arrays write their items as full values with tags; Any leads WriteItem
    // to its default case for them.
    const bool plain = flat && array.element.arrayRanks.empty();
    for (const Value& item : array.items) WriteItem(item, plain ? array.element.type : ValueType::Any);
  }

  // The forms that have no room for a null write a zero in its place.
  void WriteItem(const Value& item, ValueType type) {
    switch (type) {
      // A bool's tag is its value and an int's tag tells its width, so these two keep their tags.
      // The packed types below drop them, and ReadBareItem relies on the same split.
      case ValueType::Bool: return Write(item.Or(false));
      case ValueType::Int32: return Write(item.Or(0));
      case ValueType::Byte: return WritePacked(item.Or<std::uint8_t>(0));
      case ValueType::Float: return WritePacked(item.Or(0.0f));
      case ValueType::Vector2: return WritePacked(item.Or(glm::vec2(0)));
      case ValueType::Vector3: return WritePacked(item.Or(glm::vec3(0)));
      case ValueType::Color: return WritePacked(item.Or(Color{0, 0, 0, 0}));
      case ValueType::Color32: return WritePacked(item.Or(Color32{0, 0, 0, 0}));
      default: return Write(item);
    }
  }

  template <class T>
  void WritePacked(const T& value) {
    // Kept as a position, since Write may reallocate the vector and leave an iterator dangling.
    // The erase assumes a tag of exactly one byte.
    const auto tagPosition = std::ssize(_data);
    Write(value);
    _data.erase(_data.begin() + tagPosition);
  }

  void WriteTypeCode(const ElementType& element) {
    for (const int rank : element.arrayRanks) {
      if (rank < 1 || rank > kMaxRank) throw Error("An array's rank cannot be written");
      PutByte(kArrayTypeBase + rank);
    }
    PutByte(CodeOf(element.type));
    if (element.type == ValueType::Bounds) Put(kBounds);
    if (element.type == ValueType::Rotation) Put(kRotation);
    if (element.type == ValueType::Named) WriteTypeName(element.named);
  }

  void WriteTypeName(const RecordType* type) {
    if (!type) throw Error("An array's element type has no name");
    // Both names go through the text overload, so they take numbers like other texts and are
    // mostly references when the type comes again.
    Write(type->library);
    Write(type->name);
  }

  void Write(const std::shared_ptr<Record>& record) {
    if (!record) return Put(kNull);
    // Records are matched by address and not by content, so those already written must stay alive
    // as long as entries are added.
    if (const auto used = _usedObjects.find(record.get()); used != _usedObjects.end()) {
      Put(kRecordReference);
      return Write(used->second);
    }
    // A finished record was caught above, so one that was begun before is still being written
    // further up the stack.
    if (!_begunObjects.insert(record.get()).second) throw Error("A record reaches itself");
    const Nesting nesting(_depth);
    Put(kRecord);
    WriteTypeName(&record->Type());
    Write(static_cast<int>(record->Fields().size()));
    WriteEntries(record->Fields());
    // Numbered after its fields, so the records inside have lower numbers, which is the order in
    // which the decoder lists them.
    _usedObjects.emplace(record.get(), static_cast<int>(_usedObjects.size()));
  }

  std::vector<std::uint8_t> _data;
  std::unordered_map<std::string, std::size_t, TextHash> _usedStrings;
  std::unordered_map<const Record*, int> _usedObjects;
  std::unordered_set<const Record*> _begunObjects;
  int _depth = 0;
};

std::vector<std::uint8_t> Encode(const Value& value, std::size_t estimateSize) {
  // The result is moved out before the temporary Encoder is destroyed at the end of the statement.
  return std::move(Encoder(estimateSize).WriteRoot(value).Bytes());
}

std::vector<std::uint8_t> Encode(const Table& table, std::size_t estimateSize) {
  return std::move(Encoder(estimateSize).WriteRoot(table).Bytes());
}

// The bytes are thrown away; only the errors matter.
void CheckEntry(const Value& key, const Value& value) { Encoder(0).WriteEntry(key, value); }

GrowingTable::GrowingTable(const Table& table, std::size_t estimateSize)
    : _encoder(std::make_unique<Encoder>(estimateSize)), _size(table.size()) {
  _encoder->WriteRoot(table);
}

// Defaulted here, where Encoder is a complete type, as the unique_ptr needs for deleting it. A
// moved-from table has no encoder and can only be assigned to or destroyed.
GrowingTable::GrowingTable(GrowingTable&&) noexcept = default;
GrowingTable& GrowingTable::operator=(GrowingTable&&) noexcept = default;
GrowingTable::~GrowingTable() = default;

// Passes the count from before this entry. Nothing looks for a duplicate key, which would simply
// be written a second time.
void GrowingTable::Append(const Value& key, const Value& value) { _encoder->AppendEntry(key, value, _size++); }
const std::vector<std::uint8_t>& GrowingTable::Bytes() const { return _encoder->Bytes(); }
bool GrowingTable::HoldsRecords() const { return _encoder->HoldsRecords(); }

}  // namespace boats::BinMsg
