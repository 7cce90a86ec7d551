#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "persistence/value.h"

// The tagged binary encoding of the preference files. format.h has the bytes.
namespace boats::BinMsg {

inline constexpr std::size_t AVG_SIZE = 6144;
// How many containers may stand inside one another.
inline constexpr int kMaxDepth = 64;

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws an Error for what could not be read back: a record that reaches itself, nesting beyond kMaxDepth, an array
// whose items do not match its shape or type, a date that its 32 bits of seconds since 1980 cannot hold. An
// enumeration's value is written as null.
std::vector<std::uint8_t> Encode(const Value& value, std::size_t estimateSize = AVG_SIZE);
std::vector<std::uint8_t> Encode(const Table& table, std::size_t estimateSize = AVG_SIZE);
// Throws as Encode does when an entry could not be written as one of a table's.
void CheckEntry(const Value& key, const Value& value);

class Encoder;

// A table's encoding that can take further entries at the cost of those alone. Its bytes are the ones that Encode
// gives.
class GrowingTable {
 public:
  // This and Append throw as Encode does; it is of no use after that.
  GrowingTable(const Table& table, std::size_t estimateSize);
  GrowingTable(GrowingTable&&) noexcept;
  GrowingTable& operator=(GrowingTable&&) noexcept;
  ~GrowingTable();

  // The key must be a new one.
  void Append(const Value& key, const Value& value);
  const std::vector<std::uint8_t>& Bytes() const;
  // A record is shared, so it may have changed since it was written.
  bool HoldsRecords() const;

 private:
  std::unique_ptr<Encoder> _encoder;
  std::size_t _size;
};

// Null for fewer than 7 bytes. Throws an Error for damaged data; any bytes at all are safe to hand in.
Value Decode(std::span<const std::uint8_t> data);

}  // namespace boats::BinMsg
