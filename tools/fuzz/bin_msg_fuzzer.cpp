// Any bytes must decode or be refused, and what decodes must survive being written and read again.

#include <cstdlib>

#include "persistence/binmsg/bin_msg.h"
#include "persistence/record.h"

using namespace boats;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Names this short are soon found by chance.
  RecordType::Register({"L", "T", {{"a", 0}, {"b", Value()}}});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> written;
  try {
    // Encoding may refuse too: a chain of back-references can be deeper than it looked.
    written = BinMsg::Encode(BinMsg::Decode({data, size}));
  } catch (const BinMsg::Error&) {
    return 0;
  }
  if (BinMsg::Encode(BinMsg::Decode(written)) != written) std::abort();
  return 0;
}
