#pragma once

#include <array>
#include <bit>
#include <chrono>
#include <cstdint>

#include "persistence/binmsg/bin_msg.h"

// A message is a header and one value. The header's first two bytes are the numbers of interned texts and of records,
// each divided by 256. A value is a tag and its payload, with numbers low byte first.
namespace boats::BinMsg {

static_assert(std::endian::native == std::endian::little, "Payloads are copied as they lie in memory");

inline constexpr std::size_t kHeaderSize = 6;
inline constexpr std::size_t kHeaderUnit = 256;
inline constexpr std::size_t kLongestInternedText = 255;
inline constexpr std::size_t kMaxInternedTexts = 65536;
inline constexpr std::size_t kShortTextReferences = 1024;
inline constexpr int kMaxRank = 4;
// Far more than the game's stores hold, in which every value takes a byte or more, and a text read again through a
// reference counts as many values as would fill its room. A file of more is damaged or hostile.
inline constexpr std::size_t kMaxValues = 1 << 18;
inline constexpr DateTime kEpoch = std::chrono::sys_days(std::chrono::year(1980) / 1 / 1);

enum Tag : std::uint8_t {
  kNull = 0,
  kTrue = 1,
  kFalse = 2,
  kByte = 3,
  kChar = 4,
  kInt16 = 5,
  kUInt16 = 6,
  kIntAsByte = 7,
  kIntAsShort = 8,
  kInt32 = 9,
  kUIntAsShort = 10,
  kUInt32 = 11,
  kInt64 = 12,
  kUInt64 = 13,
  kFloat = 14,
  kDouble = 15,
  kDate = 16,
  kVector2 = 17,
  kVector3 = 18,
  kVector4 = 19,
  kColor = 20,
  kColor32 = 21,
  kRect = 22,
  kBoundsOrRotation = 23,
  kRecordReference = 24,
  kRecord = 25,
  kLongTextReference = 27,
  kShortTextReference = 28,  // To 31: the low two bits are the index's high ones.

  // The counted kinds: three bits of kind, and five that begin the count.
  kAsciiText = 0x20,
  kWideText = 0x40,
  kArray = 0x60,
  kList = 0x80,
  kTable = 0xC0,
  kKindMask = 0xE0,
};

enum SubTag : std::uint8_t { kBounds = 0, kRotation = 1 };

// A count is the tag's low bits less `first`, followed by `extraBytes` bytes, high to low.
struct CountForm {
  std::uint8_t first;
  int extraBytes;
  std::size_t largest;
};
inline constexpr std::array<CountForm, 4> kCountForms = {
    {{0, 0, 15}, {16, 1, 2046}, {24, 2, 262143}, {28, 3, 67108863}}};

// What follows an array's count, unless it is the type code of a one-dimensional array's elements.
enum Marker : std::uint8_t {
  kRankBase = 31,  // Plus a rank of 2 to 4.
  kQueueMarker = 39,
  kStackMarker = 40,
  kLastReservedMarker = 47,
};

enum TypeCode : std::uint8_t {
  kNamedType = 31,  // The library's name and the type's follow.
  kOtherNamedType = 32,
  kArrayTypeBase = 55,  // Plus the rank; the code of its elements follows.
};

struct TypeCodeRow {
  ValueType type;
  std::uint8_t code;
};
// A type is written with its first row.
inline constexpr TypeCodeRow kTypeCodes[] = {
    {ValueType::Any, 0},
    {ValueType::Bool, kTrue},
    {ValueType::Byte, kByte},
    {ValueType::Char, kChar},
    {ValueType::Int16, kInt16},
    {ValueType::UInt16, kUInt16},
    {ValueType::Int32, kInt32},
    {ValueType::Int32, kIntAsByte},
    {ValueType::Int32, kIntAsShort},
    {ValueType::UInt32, kUInt32},
    {ValueType::UInt32, kUIntAsShort},
    {ValueType::Int64, kInt64},
    {ValueType::UInt64, kUInt64},
    {ValueType::Float, kFloat},
    {ValueType::Double, kDouble},
    {ValueType::Date, kDate},
    {ValueType::Vector2, kVector2},
    {ValueType::Vector3, kVector3},
    {ValueType::Vector4, kVector4},
    {ValueType::Color, kColor},
    {ValueType::Color32, kColor32},
    {ValueType::Rect, kRect},
    {ValueType::Bounds, kBoundsOrRotation},
    {ValueType::Rotation, kBoundsOrRotation},
    {ValueType::Text, 48},
    {ValueType::Table, 49},
    {ValueType::List, 52},
    {ValueType::Queue, 60},
    {ValueType::Stack, 61},
    {ValueType::Named, kNamedType},
    {ValueType::Named, kOtherNamedType},
};

// One-dimensional arrays of these hold payloads without tags.
inline bool IsPacked(std::uint8_t code) {
  return code == kByte || code == kFloat || code == kVector2 || code == kVector3 || code == kColor || code == kColor32;
}

// Counts one level of nesting for as long as it lives.
class Nesting {
 public:
  explicit Nesting(int& depth) : _depth(depth) {
    if (_depth == kMaxDepth) throw Error("Nested too deeply");
    ++_depth;
  }
  Nesting(const Nesting&) = delete;
  ~Nesting() { --_depth; }

 private:
  int& _depth;
};

}  // namespace boats::BinMsg
