/*
 * Checks the binary message format against bytes spelled out as hex text. Message puts an empty
 * header of six bytes before such text, and Hex turns what was encoded back into it, so that a
 * failure shows both sides in one notation. The first tests compare known values both ways; the
 * later ones feed in damaged, oversized or too deeply nested data and expect an error within
 * limits of time and memory. NodeType has to be called before a message that names its record type
 * can be read.
 */
#include "persistence/binmsg/bin_msg.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "persistence/record.h"

namespace boats {
namespace {

using Bytes = std::vector<std::uint8_t>;
using engine::Color;
using engine::Color32;

// Reads words up to the first that is not hex, so spacing does not matter and an empty text gives
// no bytes.
Bytes FromHex(const std::string& hex) {
  Bytes bytes;
  std::istringstream words(hex);
  for (int byte = 0; words >> std::hex >> byte;) bytes.push_back(static_cast<std::uint8_t>(byte));
  return bytes;
}

// A message with an empty header around the given value.
Bytes Message(const std::string& hex) { return FromHex("00 00 00 00 00 00 " + hex); }

std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  while (times-- > 0) repeated += text;
  return repeated;
}

std::string Hex(std::span<const std::uint8_t> bytes) { return fmt::format("{:02X}", fmt::join(bytes, " ")); }
Value ListOf(std::vector<Value> items) { return ValueSequence{SequenceKind::List, std::move(items)}; }
// Without sizes, the array has one dimension as long as its items. Arrays of more dimensions are
// spelled out as a ValueArray with its sizes.
Value ArrayOf(ValueType type, std::vector<Value> items) { return ValueArray{{type}, std::move(items)}; }

// The most address space that the process has taken at once: room that is reserved counts as much as room in use.
std::size_t PeakMemory() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The line gives kilobytes after its 7 characters of label. A result of 0 means that no such
    // line was found.
    if (line.starts_with("VmPeak:")) return std::stoull(line.substr(7)) * 1024;
  }
  return 0;
}

#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kLittleMemory = 256 << 20;  // The sanitizer holds freed memory back for a while.
#else
constexpr std::size_t kLittleMemory = 100 << 20;
#endif

// Registers the type at the first call alone and hands out the same one afterwards. Its names
// appear in the messages as 21 4C 21 54.
const RecordType& NodeType() {
  static const RecordType& type = RecordType::Register({"L", "T", {{"a", Value()}}});
  return type;
}

TEST(BinMsg, WritesAndReadsEveryFormByteForByte) {
  const std::string one = "00 00 80 3F ";
  const std::string two = "00 00 00 40 ";
  // A tag comes first, and numbers have their lowest byte first. An int takes the shortest form
  // that holds it: 255 is 07 FF, while 256 and -1 need two bytes after 08. A 64-bit integer keeps
  // its eight bytes unless Narrowest has shortened it. Texts beyond ASCII are counted in UTF-16
  // units, so the boat is a pair of three bytes each after 42. A text that comes again is a
  // reference: the second "a" is 1C 00.
  const std::vector<std::pair<Value, std::string>> cases = {
      {Value(), "00"},
      {false, "02"},
      {std::uint8_t{7}, "03 07"},
      {u'é', "04 E9 00"},
      {std::int16_t{-2}, "05 FE FF"},
      {std::uint16_t{2}, "06 02 00"},
      {255, "07 FF"},
      {256, "08 00 01"},
      {-1, "08 FF FF"},
      {32768, "09 00 80 00 00"},
      {65535u, "0A FF FF"},
      {65536u, "0B 00 00 01 00"},
      {std::int64_t{-2}, "0C FE FF FF FF FF FF FF FF"},
      {Narrowest(std::int64_t{2147483647}), "09 FF FF FF 7F"},
      {Narrowest(std::int64_t{2222164800}), "0C 40 8B 73 84 00 00 00 00"},
      {std::uint64_t{1}, "0D 01 00 00 00 00 00 00 00"},
      {1.0f, "0E " + one},
      {1.0, "0F 00 00 00 00 00 00 F0 3F"},
      {DateTime(std::chrono::seconds(315532800 + 258)), "10 02 01 00 00"},
      {DateTime(std::chrono::seconds(315532800 + 4294967295)), "10 FF FF FF FF"},
      {glm::vec2(1, 2), "11 " + one + two},
      {glm::vec3(1, 2, 2), "12 " + one + two + two},
      {glm::vec4(1, 2, 2, 1), "13 " + one + two + two + one},
      {Color{1, 128 / 255.0f, 0, 1}, "14 FF 80 00 FF"},
      {Color32{1, 2, 3, 4}, "15 01 02 03 04"},
      {Box2{{1, 1}, {1, 2}}, "16 " + one + one + one + two},
      {Box3{glm::vec3(1), glm::vec3(2)}, "17 00 " + Repeat(one, 3) + Repeat(two, 3)},
      {engine::Quat(2, 1, 1, 1), "17 01 " + Repeat(one, 3) + two},
      {ListOf({"", ""}), "82 20 20"},
      {"é€", "42 C3 A9 E2 82 AC"},
      {"\U0001F6A4", "42 ED A0 BD ED BA A4"},
      {Table{}, "C0"},
      {Table{{"a", true}, {1, "a"}}, "C2 21 61 01 07 01 1C 00"},
      {ValueSequence{SequenceKind::Queue, {1, 2}}, "62 27 07 01 07 02"},
      {ValueSequence{SequenceKind::Stack, {1, 2, 3}}, "63 28 07 01 07 02 07 03"},
      {ArrayOf(ValueType::Any, {1, Value()}), "62 00 07 01 00"},
      {ArrayOf(ValueType::Bool, {true, false}), "62 01 01 02"},
      {ArrayOf(ValueType::Byte, {std::uint8_t{9}}), "61 03 09"},
      {ArrayOf(ValueType::Int32, {1, -1}), "62 09 07 01 08 FF FF"},
      {ArrayOf(ValueType::UInt32, {1u}), "61 0B 0A 01 00"},
      {ArrayOf(ValueType::Float, {1.0f}), "61 0E " + one},
      {ArrayOf(ValueType::Vector2, {glm::vec2(1)}), "61 11 " + Repeat(one, 2)},
      {ArrayOf(ValueType::Vector3, {glm::vec3(1)}), "61 12 " + Repeat(one, 3)},
      {ArrayOf(ValueType::Vector4, {glm::vec4(1)}), "61 13 13 " + Repeat(one, 4)},
      {ArrayOf(ValueType::Color, {Color{1, 0, 0, 1}}), "61 14 FF 00 00 FF"},
      {ArrayOf(ValueType::Color32, {Color32{1, 2, 3, 4}}), "61 15 01 02 03 04"},
      {ArrayOf(ValueType::Bounds, {Box3{glm::vec3(1), glm::vec3(1)}}), "61 17 00 17 00 " + Repeat(one, 6)},
      {ArrayOf(ValueType::Rotation, {engine::Quat(1, 1, 1, 1)}), "61 17 01 17 01 " + Repeat(one, 4)},
      {ArrayOf(ValueType::Text, {"ab", "ab", Value()}), "63 30 22 61 62 1C 00 00"},
      {ArrayOf(ValueType::Table, {Table{}}), "61 31 C0"},
      {ValueArray{{ValueType::Float}, {1.0f, 2.0f}, {1, 2}}, "61 21 07 02 0E 0E " + one + "0E " + two},
      {ValueArray{{ValueType::List}, {}, {2, 3, 0, 5}}, "62 23 07 03 07 00 07 05 34"},
      {ValueArray{{ValueType::Int32, {1}}, {ArrayOf(ValueType::Int32, {4})}}, "61 38 09 61 09 07 04"},
      {ValueArray{{ValueType::Named, {}, &NodeType()}, {Value()}}, "61 1F 21 4C 21 54 00"},
  };
  for (const auto& [value, hex] : cases) {
    // Both directions are held against the listed bytes, since a mistake that writer and reader
    // shared would pass a mere round trip.
    EXPECT_EQ(Hex(BinMsg::Encode(value)), Hex(Message(hex)));
    EXPECT_TRUE(BinMsg::Decode(Message(hex)) == value) << hex;
  }
}

TEST(BinMsg, CountsTakeOneToFourBytes) {
  // Up to 15 the tag holds the count. Then its low bits hold the top of the count and the rest
  // follows, highest byte first: 2046 is 0x7FE, so 37 FE. 2047 already takes the next longer form.
  const std::pair<std::size_t, std::string> cases[] = {
      {15, "2F 78"}, {16, "30 10"}, {2046, "37 FE"}, {2047, "38 07 FF"}, {262143, "3B FF FF"}, {262144, "3C 04 00 00"}};
  for (const auto& [count, hex] : cases) {
    const Value text = std::string(count, 'x');
    const Bytes bytes = BinMsg::Encode(text);
    EXPECT_EQ(Hex(std::span(bytes).first(Message(hex).size())), Hex(Message(hex)));
    EXPECT_TRUE(BinMsg::Decode(bytes) == text) << count;
  }
}

TEST(BinMsg, InternsShortTextsUntilTheTableIsFull) {
  // The text of 256 is too long to be numbered, so that of 255 gets number 0 and each number after
  // it stands at its own index. The table is full after 65535.
  std::vector<Value> texts = {std::string(256, 'x'), std::string(255, 'x')};
  for (int index = 1; index <= 65536; ++index) texts.emplace_back(std::to_string(index));
  texts.insert(texts.end(), {std::string(255, 'x'), "300", "1024", "65535", "65536"});
  const Bytes bytes = BinMsg::Encode(ListOf(texts));
  // A first byte of 0 has no room for 257 texts, as a refused case below shows; a full table needs
  // its highest value.
  EXPECT_EQ(bytes[0], 255);
  // The references are 0, then 300 as 0x12C with its 1 added to the tag, then 1024 and 65535 in
  // two bytes after 1B. "65536" found no room and is spelled out again.
  EXPECT_EQ(Hex(std::span(bytes).last(16)), "1C 00 1D 2C 1B 00 04 1B FF FF 25 36 35 35 33 36");
  EXPECT_TRUE(BinMsg::Decode(bytes) == ListOf(texts));
}

TEST(BinMsg, RecordsAreNumberedAsTheyFinishAndKeepTheirIdentity) {
  const auto inner = std::make_shared<Record>(NodeType());
  const auto outer = std::make_shared<Record>(NodeType());
  outer->Set("a", inner);
  const Bytes bytes = BinMsg::Encode(ListOf({outer, inner, outer}));
  // The inner record ends before the outer one that holds it, so it is number 0 and the outer is
  // number 1. The last two items are then the references 18 07 00 and 18 07 01.
  EXPECT_EQ(Hex(bytes), Hex(Message("83 19 21 4C 21 54 07 01 21 61 19 1C 00 1C 01 07 01 1C 02 00 18 07 00 18 07 01")));

  const auto items = BinMsg::Decode(bytes).Or(ValueSequence{}).items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_TRUE(items[0] == items[2]);
  EXPECT_TRUE((*items[0].If<std::shared_ptr<Record>>())->Fields()["a"] == items[1]);

  inner->Set("a", outer);
  // A record gets its number once it is finished, so one that contains itself has nothing to refer
  // to.
  EXPECT_THROW(BinMsg::Encode(outer), BinMsg::Error);
  // Breaks the loop, or the two records would keep each other alive.
  inner->Set("a", {});
}

TEST(BinMsg, ReadsFormsThatItNeverWrites) {
  // Unused tags and references to a text or record that is not there read as null, which makes the
  // list of seven. A key that comes twice keeps its last value, and a null among ints reads as 0.
  const std::vector<std::pair<std::string, Value>> cases = {
      {"", Value()},
      {"87 1A A3 E1 61 25 17 02 1C 05 18 07 05", ListOf(std::vector<Value>(7))},
      {"C2 21 61 07 01 1C 00 07 02", Table{{"a", 2}}},
      {"61 07 07 05", ArrayOf(ValueType::Int32, {5})},
      {"61 01 09", ArrayOf(ValueType::Bool, {false})},
      {"63 07 00 07 05 08 FF FF", ArrayOf(ValueType::Int32, {0, 5, -1})},
  };
  for (const auto& [hex, value] : cases) EXPECT_TRUE(BinMsg::Decode(Message(hex)) == value) << hex;
}

TEST(BinMsg, WritesWhatItReadsSoThatItReadsTheSameAgain) {
  const std::string cases[] = {
      // Two keys that differ only where an int array holds a null.
      "00 FF 1B 00 00 00 C6 63 07 00 07 00 00 00 63 07 00 00 00 00 00 00 00 01 80 00 80 00",
  };
  for (const std::string& hex : cases) {
    // The first reading may merge the two keys, as the null becomes 0. What is written then need
    // not match the input, but it must no longer change.
    const Bytes written = BinMsg::Encode(BinMsg::Decode(FromHex(hex)));
    EXPECT_EQ(Hex(BinMsg::Encode(BinMsg::Decode(written))), Hex(written)) << hex;
  }
}

TEST(BinMsg, RefusesDamagedAndHostileData) {
  // Without the type, the case of the unknown field would fail for its type instead.
  NodeType();
  // The sizes that wrap are 2 and three times 2^30, together 2^91, which is 0 in 64 bits; a check
  // on the product alone would let them through.
  const std::string cases[] = {
      "C1 21 61 09 00",                  // Cut inside a value.
      "61 1A 00",                        // Unknown element type.
      "61 30 07 01",                     // An int among texts.
      "19 21 4C 21 55 07 00",            // Unknown record type.
      "19 21 4C 21 54 07 01 21 62 00",   // Unknown field.
      "18 08 00 01",                     // A record beyond the table's room.
      "91 01 " + Repeat("21 61 ", 257),  // More texts than the header allows.
      "3F FF FF FF",
      "7F FF FF FF 03",
      "9F FF FF FF",
      "DF FF FF FF",                                   // Counts that the bytes cannot hold.
      "62 23 " + Repeat("09 00 00 00 40 ", 3) + "00",  // A size that wraps around to 0.
      "61 21 08 FF FF 00",                             // A negative length.
      Repeat("81 ", 200000) + "00",                    // Deep lists,
      Repeat("C1 00 ", 200000) + "00",                 // tables,
      Repeat("19 ", 200000),                           // type names
      "60 " + Repeat("38 ", 200000) + "00",            // and type codes.
  };
  for (const std::string& hex : cases) EXPECT_THROW(BinMsg::Decode(Message(hex)), BinMsg::Error) << hex.substr(0, 40);
}

TEST(BinMsg, RefusesHugeCountsAndEndlessValuesQuicklyAndInLittleMemory) {
  std::vector<Bytes> cases = {
      Message("9F FF FF FF 00"),                                   // A list of 67 million,
      Message("5F FF FF FF 41"),                                   // a text as long,
      Message("7F FF FF FF 22 09 FF FF FF 7F 09 FF FF FF 7F 00"),  // an array of more than 10^26 items.
  };
  // Whole lists of two million nulls, bytes and ints.
  const std::pair<std::string, Bytes> longCases[] = {
      {"9C 20 00 00", {0}}, {"7C 20 00 00 03", {0}}, {"7C 20 00 00 09", {7, 0}}};
  // These counts are true and each item is there, so comparing the count with the bytes left
  // cannot refuse them.
  for (const auto& [start, item] : longCases) {
    cases.push_back(Message(start));
    for (int i = 0; i < 0x200000; ++i) cases.back().insert(cases.back().end(), item.begin(), item.end());
  }
  // A list of 200,000 copies of one text of 255 wide characters, each copy a reference of two bytes.
  cases.push_back(Message("9C 03 0D 40 50 FF" + Repeat(" E0 A0 80", 255)));
  // About 400 KB of message would unfold into 200,000 texts of 765 bytes, some 153 MB.
  for (int i = 1; i < 200000; ++i) cases.back().insert(cases.back().end(), {0x1C, 0});
  // Measured after the messages are built, so that their own bytes are not held against the
  // reader.
  const std::size_t memoryBefore = PeakMemory();
  ASSERT_GT(memoryBefore, 0u);
  const auto start = std::chrono::steady_clock::now();
  for (const Bytes& bytes : cases)
    EXPECT_THROW(BinMsg::Decode(bytes), BinMsg::Error) << Hex(std::span(bytes).first(12));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_LT(PeakMemory() - memoryBefore, kLittleMemory);
}

TEST(BinMsg, NeverWritesWhatItCouldNotReadBack) {
  Value nested;
  // The loop makes exactly as many lists as may be nested, so that one more around them is
  // refused.
  for (int depth = 0; depth < BinMsg::kMaxDepth; ++depth) nested = ListOf({nested});
  EXPECT_TRUE(BinMsg::Decode(BinMsg::Encode(nested)) == nested);
  EXPECT_THROW(BinMsg::Encode(ListOf({nested})), BinMsg::Error);
  EXPECT_THROW(BinMsg::Encode(ArrayOf(ValueType::Text, {1})), BinMsg::Error);
  // Sizes of 2 by 2 call for four items, not one.
  EXPECT_THROW(BinMsg::Encode(ValueArray{{}, {1}, {2, 2}}), BinMsg::Error);
  // Dates are seconds since 1980 in 32 bits, which end in February 2116.
  for (const auto day : {std::chrono::year(1979) / 12 / 31, std::chrono::year(2116) / 3 / 1}) {
    EXPECT_THROW(BinMsg::Encode(DateTime(std::chrono::sys_days(day))), BinMsg::Error);
  }
}

TEST(BinMsg, FreesALongChainOfRecordsWithoutOverflowingTheStack) {
  auto last = std::make_shared<Record>(NodeType());
  const std::weak_ptr<Record> first = last;
  // Each record holds the one before it. If each freed the next from within its own destructor,
  // the calls would nest 200,000 deep.
  for (int i = 0; i < 200000; ++i) {
    const auto next = std::make_shared<Record>(NodeType());
    next->Set("a", last);
    last = next;
  }
  last.reset();
  // The first record is the far end of the chain, so its end shows that the whole chain was freed.
  EXPECT_TRUE(first.expired());
}

}  // namespace
}  // namespace boats
