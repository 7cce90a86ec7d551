#pragma once

#include <ostream>
#include <utility>

#include "engine/core/math.h"
#include "framework/storage/data_block.h"
#include "framework/storage/field_text.h"

namespace framework {

// Gathers the fields of one line. The stream must outlive it.
class BlockWriter {
 public:
  BlockWriter(std::ostream* theWriter, char theSeparator) : mSeparator(theSeparator), mWriter(theWriter) {}

  template <class T>
  bool Write(const T& theValue) {
    if (mCount++ > 0) mBuffer += mSeparator;
    mBuffer += ToFieldText(theValue);
    return true;
  }
  bool Write(engine::Vec2 theVector) { return Write(theVector.x) && Write(theVector.y); }
  bool Write(engine::Vec3 theVector) { return Write(engine::Vec2(theVector)) && Write(theVector.z); }

  template <class... Params>
  bool WriteFormat(fmt::format_string<Params...> theFormat, Params&&... theParams) {
    return Write(fmt::format(theFormat, std::forward<Params>(theParams)...));
  }

  // One field.
  template <class Range>
  bool WriteArray(const Range& theArray) {
    std::vector<std::string> parts;
    for (const auto& element : theArray) parts.push_back(ToFieldText(element));
    return WriteFormat("{}", fmt::join(parts, std::string(1, DataBlock::ArraySeparator)));
  }
  bool WriteBitArray(const std::vector<bool>& theArray) {
    return WriteArray(std::vector<int>(theArray.begin(), theArray.end()));
  }

  // A count, then each record's fields.
  template <class Records>
  bool WriteCollection(const Records& theCollection) {
    Write(std::size(theCollection));
    for (const DataBlock& record : theCollection) record.WriteData(*this);
    return true;
  }

  // Writes the line and starts the next. False without a stream, or when it fails.
  bool WriteBlock() {
    if (!mWriter) return false;
    *mWriter << std::exchange(mBuffer, {}) << '\n';
    mCount = 0;
    return mWriter->good();
  }

  void Dispose() { *this = {nullptr, mSeparator}; }

 private:
  char mSeparator;
  std::ostream* mWriter;
  std::string mBuffer;
  int mCount = 0;
};

}  // namespace framework
