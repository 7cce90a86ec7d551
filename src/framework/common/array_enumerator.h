#pragma once

#include <span>

namespace framework {

// Walks the indexes from `theStartIndex` up to, but not including, `theCount`.
template <class T>
class ArrayEnumerator {
 public:
  ArrayEnumerator(std::span<const T> theArray, int theStartIndex, int theCount)
      : mArray(theArray), mStartIndex(theStartIndex), mCount(theCount), mIndex(theStartIndex - 1) {}

  bool MoveNext() { return mArray.data() && ++mIndex < mCount; }
  // The default value outside the walk or the array.
  T Current() const { return mIndex >= 0 && mIndex < mCount && mIndex < std::ssize(mArray) ? mArray[mIndex] : T(); }
  int Index() const { return mIndex; }
  void Reset() { mIndex = mStartIndex - 1; }
  void Dispose() { mArray = {}; }

 private:
  std::span<const T> mArray;
  int mStartIndex;
  int mCount;
  int mIndex;
};

}  // namespace framework
