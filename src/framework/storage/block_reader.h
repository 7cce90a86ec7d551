#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

#include "engine/core/math.h"
#include "framework/storage/data_block.h"
#include "framework/storage/field_text.h"

namespace framework {

// Takes the fields of one line at a time. A field that is missing or does not parse gives the default value. The
// stream must outlive it.
class BlockReader {
 public:
  BlockReader(std::istream* theReader, char theSeparator) : mSeparator(theSeparator), mReader(theReader) {}

  // False at the end of the stream. An empty line is a block without fields.
  bool ReadBlock();
  bool Eob() const { return mBufferIndex >= BufferLength(); }
  int BufferLength() const { return static_cast<int>(mBuffer.size()); }
  void Dispose() { *this = {nullptr, mSeparator}; }

  bool TryReadString(std::string& theValue);
  template <class T>
  requires requires(T& value) { ParseField("", value); }
  bool TryRead(T& theValue) {
    theValue = {};
    if constexpr (std::is_same_v<T, DateTime>) theValue = kEarliestDate;
    std::string field;
    return TryReadString(field) && ParseField(field, theValue);
  }
  bool TryRead(engine::Vec2& theVector);
  bool TryRead(engine::Vec3& theVector);

  // An array field. A vector takes the parts that parse; a span or bit array keeps its length, and its value wherever a
  // part is missing or does not parse.
  template <class T>
  bool TryRead(std::vector<T>& theList) {
    if (Eob()) return false;
    theList.clear();
    for (const std::string& part : NextParts()) {
      if (T value{}; ParseField(part, value)) theList.push_back(value);
    }
    return true;
  }
  template <class T, std::size_t Size>
  bool TryRead(std::span<T, Size> theArray) {
    if (Eob()) return false;
    const std::vector<std::string> parts = NextParts();
    for (std::size_t i = 0; i < std::min(parts.size(), theArray.size()); ++i) ParseField(parts[i], theArray[i]);
    return true;
  }
  bool TryRead(std::vector<bool>& theArray);

  // What WriteCollection wrote. False when the line ends early.
  template <std::derived_from<DataBlock> T>
  bool TryRead(std::vector<T>& theCollection) {
    theCollection.clear();
    int count = 0;
    if (!TryRead(count)) return false;
    for (int i = 0; i < count; ++i) {
      if (Eob() || i >= BufferLength()) return false;
      theCollection.emplace_back().ReadData(*this);
    }
    return true;
  }

  // False only when no field is left; a name that is no member gives the default.
  template <NamedEnum T>
  bool TryReadEnum(T& theValue) {
    theValue = {};
    if (Eob()) return false;
    ParseMember(ReadString(), false, theValue);
    return true;
  }
  // In any letter case; a name that is no member throws.
  template <NamedEnum T>
  T ReadEnum() {
    T value{};
    if (!Eob() && !ParseMember(ReadString(), true, value)) throw std::invalid_argument("the field names no member");
    return value;
  }

  std::string ReadString() { return Next<std::string>(); }
  bool ReadBool() { return Next<bool>(); }
  std::uint8_t ReadByte() { return Next<std::uint8_t>(); }
  std::int16_t ReadShort() { return Next<std::int16_t>(); }
  std::uint16_t ReadUShort() { return Next<std::uint16_t>(); }
  std::int32_t ReadInt() { return Next<std::int32_t>(); }
  std::uint32_t ReadUInt() { return Next<std::uint32_t>(); }
  std::int64_t ReadLong() { return Next<std::int64_t>(); }
  std::uint64_t ReadULong() { return Next<std::uint64_t>(); }
  float ReadFloat() { return Next<float>(); }
  double ReadDouble() { return Next<double>(); }
  DateTime ReadDateTime() { return Next<DateTime>(); }
  engine::Vec2 ReadVector2() { return Next<engine::Vec2>(); }
  engine::Vec3 ReadVector3() { return Next<engine::Vec3>(); }

  // Reads bools, bytes and integers of 16 and 32 bits; for any other type it takes no field.
  template <class T>
  T Read() {
    if constexpr (std::is_integral_v<T> && sizeof(T) <= 4 && (sizeof(T) > 1 || std::is_unsigned_v<T>)) {
      return Next<T>();
    } else {
      return T();
    }
  }

 private:
  template <class T>
  T Next() {
    T value{};
    if (TryRead(value) || std::is_same_v<T, DateTime>) return value;
    return T{};
  }
  std::vector<std::string> NextParts() { return Split(ReadString(), DataBlock::ArraySeparator); }

  char mSeparator;
  std::istream* mReader;
  std::vector<std::string> mBuffer;
  int mBufferIndex = 0;
};

}  // namespace framework
