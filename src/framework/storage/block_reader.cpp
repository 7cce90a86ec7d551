/*
 * Splits one line at a time into fields and hands them out in order through a shared index, which
 * moves on even when a field does not parse.
 */
#include "framework/storage/block_reader.h"

namespace framework {

bool BlockReader::ReadBlock() {
  const auto line = mReader ? ReadLine(*mReader) : std::nullopt;
  if (!line) return false;
  mBufferIndex = 0;
  mBuffer = line->empty() ? std::vector<std::string>() : Split(*line, mSeparator);
  return true;
}

bool BlockReader::TryReadString(std::string& theValue) {
  theValue.clear();
  if (Eob()) return false;
  theValue = mBuffer[mBufferIndex++];
  return true;
}

bool BlockReader::TryRead(engine::Vec2& theVector) {
  theVector = {};
  return TryRead(theVector.x) && TryRead(theVector.y);
}

bool BlockReader::TryRead(engine::Vec3& theVector) {
  // Reading stops at the first bad component: of the fields 1, x, 3 it takes two and leaves 3 for
  // the next read.
  theVector = {};
  return TryRead(theVector.x) && TryRead(theVector.y) && TryRead(theVector.z);
}

bool BlockReader::TryRead(std::vector<bool>& theArray) {
  // Packed bits cannot form a span, so they pass through bytes.
  std::vector<std::uint8_t> bytes(theArray.begin(), theArray.end());
  const bool read = TryRead(std::span(bytes));
  theArray.assign(bytes.begin(), bytes.end());
  return read;
}

}  // namespace framework
