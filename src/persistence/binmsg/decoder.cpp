/*
 * Reads a message by recursive descent: Read takes a tag, ReadPayload picks the reader for it, and
 * containers come back to Read for their items. All of them consume the same shrinking span, so
 * the order of the reads is the format itself. Short texts and finished records are also kept in
 * two lists, which later references index. Those lists must fill in exactly the order in which the
 * encoder numbers its texts and records.
 */
#include <algorithm>
#include <cstring>
#include <map>

#include "persistence/binmsg/format.h"
#include "persistence/binmsg/utf16.h"
#include "persistence/record.h"

namespace boats::BinMsg {
namespace {

using engine::Color;
using engine::Color32;
using engine::Quat;

// No count is believed: containers grow only as their items are read, every item takes at least one byte, and there
// are at most kMaxValues of them.
class Decoder {
 public:
  // The data must be longer than the header, which Decode checks. The header's counts were rounded
  // down, so one unit is added: 300 texts are stored as 1 and give room for (1 + 1) * 256 = 512.
  explicit Decoder(std::span<const std::uint8_t> data)
      : _rest(data.subspan(kHeaderSize)),
        _stringRoom((data[0] + 1) * kHeaderUnit),
        _objectRoom((data[1] + 1) * kHeaderUnit) {}

  Value Read() {
    CountValues(1);
    return ReadPayload(Byte());
  }

 private:
  template <class T>
  T Take() {
    // The check must precede the copy and the subspan, both of which need that many bytes to be
    // there.
    CheckRoomFor(sizeof(T));
    T value;
    // A payload may begin at any address, so it is copied out and not read through a cast pointer.
    std::memcpy(static_cast<void*>(&value), _rest.data(), sizeof(T));
    _rest = _rest.subspan(sizeof(T));
    return value;
  }

  std::uint8_t Byte() { return Take<std::uint8_t>(); }
  float Channel() { return static_cast<float>(Byte()) / 255; }

  // The sum runs over the whole message and never goes down, unlike the nesting depth.
  void CountValues(std::size_t values) {
    _values += values;
    if (_values > kMaxValues) throw Error("More values than a store holds");
  }

  // Takes a double so that a product of several lengths can be compared without overflowing first.
  void CheckRoomFor(double bytes) const {
    if (bytes > static_cast<double>(_rest.size())) throw Error("The data ends too early");
  }

  Value ReadPayload(std::uint8_t tag) {
    switch (tag) {
      case kTrue: return true;
      case kFalse: return false;
      case kByte: return Byte();
      case kChar: return Take<char16_t>();
      case kInt16: return Take<std::int16_t>();
      case kUInt16: return Take<std::uint16_t>();
      case kIntAsByte:
      case kIntAsShort:
      case kInt32: return ReadInt(tag);
      case kUIntAsShort: return std::uint32_t{Take<std::uint16_t>()};
      case kUInt32: return Take<std::uint32_t>();
      case kInt64: return Take<std::int64_t>();
      case kUInt64: return Take<std::uint64_t>();
      case kFloat: return Take<float>();
      case kDouble: return Take<double>();
      case kDate: return kEpoch + std::chrono::seconds(Take<std::uint32_t>());
      case kVector2: return Take<glm::vec2>();
      case kVector3: return Take<glm::vec3>();
      case kVector4: return Take<glm::vec4>();
      // The braces matter here and in the cases below that read several parts: they fix the
      // evaluation from left to right, which the arguments of an ordinary call do not have.
      case kColor: return Color{Channel(), Channel(), Channel(), Channel()};
      case kColor32: return Color32{Byte(), Byte(), Byte(), Byte()};
      case kRect: return Box2{Take<glm::vec2>(), Take<glm::vec2>()};
      case kBoundsOrRotation: return ReadBoundsOrRotation();
      case kRecordReference: return RecordAt(ReadSize());
      case kRecord: return ReadRecord();
      case kLongTextReference: return TextAt(Take<std::uint16_t>());
    }
    // This test must come before the next one, because the counted tags are also larger than
    // kShortTextReference.
    if (tag >= kAsciiText) return ReadCounted(tag);
    // Tag 29 followed by byte 5 is text (29 - 28) * 256 + 5 = 261.
    if (tag >= kShortTextReference) return TextAt((tag - kShortTextReference) << 8 | Byte());
    // Null, and a tag that has no meaning here, end up as null with no payload taken.
    return {};
  }

  // The byte form holds 0 to 255 and the short form is signed, so a small negative number comes as
  // a short.
  int ReadInt(std::uint8_t tag) {
    if (tag == kIntAsByte) return Byte();
    if (tag == kIntAsShort) return Take<std::int16_t>();
    if (tag == kInt32) return Take<std::int32_t>();
    throw Error("An int was expected");
  }

  std::size_t ReadSize() {
    const int size = ReadInt(Byte());
    if (size < 0) throw Error("A size is negative");
    return size;
  }

  Value ReadBoundsOrRotation() {
    switch (Byte()) {
      case kBounds: return Box3{Take<glm::vec3>(), Take<glm::vec3>()};
      case kRotation: {
        const auto parts = Take<glm::vec4>();
        // The four floats lie as x, y, z, w, but the constructor takes w first.
        return Quat(parts.w, parts.x, parts.y, parts.z);
      }
      default: return {};
    }
  }

  // Searches from the last form back for the first whose start is not above the low bits; the form
  // starting at 0 accepts whatever is left. Low bits 17 with a following byte 44 mean the form
  // starting at 16, so the count is (17 - 16) * 256 + 44 = 300.
  std::size_t ReadCount(int lowBits) {
    const auto form =
        std::find_if(kCountForms.rbegin(), kCountForms.rend(), [=](const CountForm& f) { return lowBits >= f.first; });
    std::size_t count = lowBits - form->first;
    for (int i = 0; i < form->extraBytes; ++i) count = count << 8 | Byte();
    return count;
  }

  Value ReadCounted(std::uint8_t tag) {
    const std::size_t count = ReadCount(tag & ~kKindMask);
    switch (tag & kKindMask) {
      case kAsciiText: return ReadText(count, &Decoder::AsciiUnit);
      case kWideText: return ReadText(count, &Decoder::WideUnit);
      case kArray: return ReadArray(count);
      case kList: return ValueSequence{SequenceKind::List, ReadItems(count, [this] { return Read(); })};
      case kTable: return ReadTable(count);
      default: return {};
    }
  }

  char16_t AsciiUnit() {
    const std::uint8_t byte = Byte();
    return byte < 0x80 ? byte : u'?';
  }

  // Gives one UTF-16 unit from one to three bytes. For E2 82 AC, the lead shifted by 12 is E2000,
  // of which the cast keeps 2000; with 80 and 2C from the other two bytes that makes 20AC.
  char16_t WideUnit() {
    const std::uint8_t lead = Byte();
    if (lead < 0x80) return lead;
    const int second = Byte() & 0x3F;
    return static_cast<char16_t>(lead < 0xE0 ? (lead & 0x3F) << 6 | second
                                             : lead << 12 | second << 6 | (Byte() & 0x3F));
  }

  // The count is in UTF-16 units, not in bytes.
  std::string ReadText(std::size_t count, char16_t (Decoder::*readUnit)()) {
    std::u16string units;
    while (units.size() < count) units += (this->*readUnit)();
    std::string text = ToUtf8(units);
    // This must stay the same condition as in the encoder's Write for texts. If one side kept a
    // text that the other skips, every later reference would name the wrong one.
    if (count > 0 && count <= kLongestInternedText && _strings.size() < kMaxInternedTexts) {
      if (_strings.size() == _stringRoom) throw Error("More texts than the header allows");
      _strings.push_back(text);
    }
    return text;
  }

  // Each reference makes a copy, so a long text costs as much as the values that would fill its room.
  Value TextAt(std::size_t index) {
    if (index >= _strings.size()) return {};
    CountValues(_strings[index].size() / sizeof(Value));
    return _strings[index];
  }

  Table ReadTable(std::size_t count) {
    const Nesting nesting(_depth);
    // An entry takes at least two bytes, one for the key's tag and one for the value's.
    CheckRoomFor(2.0 * static_cast<double>(count));
    Table table;
    for (std::size_t i = 0; i < count; ++i) {
      // The key gets a statement of its own so that it is surely read before its value.
      Value key = Read();
      table.Set(std::move(key), Read());
    }
    return table;
  }

  template <class ReadItem>
  std::vector<Value> ReadItems(std::size_t count, ReadItem readItem) {
    const Nesting nesting(_depth);
    CheckRoomFor(static_cast<double>(count));
    std::vector<Value> items;
    while (items.size() < count) items.push_back(readItem());
    return items;
  }

  Value ReadArray(std::size_t count) {
    const std::uint8_t marker = Byte();
    if (marker == kQueueMarker || marker == kStackMarker) {
      const SequenceKind kind = marker == kQueueMarker ? SequenceKind::Queue : SequenceKind::Stack;
      return ValueSequence{kind, ReadItems(count, [this] { return Read(); })};
    }
    // Markers 33 to 35 are ranks 2 to 4. 31 and 32 give 0 and 1 here and go on to ReadTypeCode as
    // the codes of named types, as do those from 48 up.
    const int rank = marker - kRankBase;
    if (rank > 1 && rank <= kMaxRank) return ReadGrid(count, rank);
    if (rank > kMaxRank && marker <= kLastReservedMarker) return {};
    const ElementType element = ReadTypeCode(marker);
    // The marker is tested and not the element type, since kIntAsByte and kIntAsShort also mean
    // Int32 but their items are read as full values.
    const bool bare = marker == kTrue || marker == kInt32 || IsPacked(marker);
    return ValueArray{element, ReadItems(count, [&] { return bare ? ReadBareItem(marker) : ReadFlatItem(element); })};
  }

  // The form in which int arrays are written has no room for a null and writes 0, so an int array that comes in another
  // form takes 0 for a null too, and is written again as it was read.
  Value ReadFlatItem(const ElementType& element) {
    Value item = ReadElement(element);
    return item.IsNull() && element == ElementType{ValueType::Int32} ? Value(0) : item;
  }

  // An item of the array forms that do not read their items as values; each still counts as one.
  Value ReadBareItem(std::uint8_t marker) {
    CountValues(1);
    if (marker == kTrue) return Byte() == kTrue;
    if (marker == kInt32) return ReadInt(Byte());
    return ReadPayload(marker);
  }

  ValueArray ReadGrid(std::size_t firstLength, int rank) {
    std::vector<int> lengths = {static_cast<int>(firstLength)};
    while (std::ssize(lengths) < rank) lengths.push_back(static_cast<int>(ReadSize()));
    const ElementType element = ReadTypeCode(Byte());
    double count = 1;  // The product of four ints fits no integer.
    for (const int length : lengths) count *= length;
    // Has to come before the cast below: once the count is no larger than the remaining bytes, it
    // surely fits a size_t. A length of 0 gives an empty grid.
    CheckRoomFor(count);
    return {element, ReadItems(static_cast<std::size_t>(count), [&] { return ReadElement(element); }), lengths};
  }

  Value ReadElement(const ElementType& element) {
    Value value = Read();
    if (!value.Fits(element)) throw Error("An array holds an item of another type");
    return value;
  }

  ElementType ReadTypeCode(std::uint8_t code) {
    ElementType element;
    // Each code from 56 to 59 adds one array level, outermost first. The codes 57, 56, 9 mean
    // elements that are two-dimensional arrays of one-dimensional arrays of ints.
    for (; code > kArrayTypeBase && code <= kArrayTypeBase + kMaxRank; code = Byte()) {
      if (element.arrayRanks.size() == kMaxDepth) throw Error("Nested too deeply");
      element.arrayRanks.push_back(code - kArrayTypeBase);
    }
    const auto row = std::ranges::find(kTypeCodes, code, &TypeCodeRow::code);
    if (row == std::end(kTypeCodes)) throw Error("Unknown element type");
    element.type = row->type;
    if (element.type == ValueType::Named) element.named = &ReadTypeName();
    // Bounds and rotations share a code, and the search above stops at the row for bounds, so the
    // next byte decides.
    if (code == kBoundsOrRotation) {
      const std::uint8_t which = Byte();
      if (which > kRotation) throw Error("Unknown element type");
      element.type = which == kBounds ? ValueType::Bounds : ValueType::Rotation;
    }
    return element;
  }

  const RecordType& ReadTypeName() {
    // A name is read as a full value, which could itself be an array with a named type. Without a
    // level counted here, that recursion would have no limit.
    const Nesting nesting(_depth);
    const auto library = Read().Or<std::string>("");
    const auto name = Read().Or<std::string>("");
    // Types are remembered by name alone, so the library counts only when a name is first met.
    const RecordType*& type = _types[name];
    if (!type) type = RecordType::Find(library, name);
    if (!type) throw Error("Unknown type");
    return *type;
  }

  Value ReadRecord() {
    const auto record = std::make_shared<Record>(ReadTypeName());
    const Nesting nesting(_depth);
    for (std::size_t fields = ReadSize(); fields > 0; --fields) {
      const Value name = Read();
      if (!record->Set(name, Read())) throw Error("Unknown field");
    }
    // The encoder sets no limit on records, while the header can announce room for 65536 at most,
    // so the room grows where that for texts would throw.
    if (_objects.size() == _objectRoom) _objectRoom *= 2;
    // A record is numbered only after its fields, so the records inside it come first, just as the
    // encoder numbers them.
    _objects.push_back(record);
    return record;
  }

  Value RecordAt(std::size_t index) const {
    // Between the records read so far and the room, an index gives null; only one beyond the room
    // throws.
    if (index >= _objectRoom) throw Error("No such record");
    return index < _objects.size() ? Value(_objects[index]) : Value();
  }

  std::span<const std::uint8_t> _rest;
  std::size_t _stringRoom;
  std::size_t _objectRoom;
  std::vector<std::string> _strings;
  std::vector<std::shared_ptr<Record>> _objects;
  std::map<std::string, const RecordType*> _types;
  int _depth = 0;
  std::size_t _values = 0;
};

}  // namespace

// Bytes left over after the root value are ignored.
Value Decode(std::span<const std::uint8_t> data) { return data.size() > kHeaderSize ? Decoder(data).Read() : Value(); }

}  // namespace boats::BinMsg
