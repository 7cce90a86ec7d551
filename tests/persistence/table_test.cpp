#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <unordered_map>
#include <unordered_set>

#include "persistence/binmsg/format.h"

namespace boats {
namespace {

using Bytes = std::vector<std::uint8_t>;
using engine::Color;
using engine::Color32;
using engine::Quat;

// A file keeps 2^18 values, the root among them, so this many keys, each with a value, fill it.
constexpr int kKeysAtTheLimit = (1 << 17) - 1;

struct KeyKind {
  const char* name;
  std::function<Value(int)> make;  // A different key for each number.
  int count = kKeysAtTheLimit;
};

Value ListOf(std::vector<Value> items) { return ValueSequence{SequenceKind::List, std::move(items)}; }

// As the file keeps it: in a byte.
float Channel(int i) { return (float(i & 255) + 0.5f) / 255; }

float Number(int i) { return static_cast<float>(i) * 0.25f - 1000; }

const std::vector<KeyKind>& KeyKinds() {
  static const std::vector<KeyKind> kinds = {
      {"int", [](int i) { return Value(i * 7919); }},
      {"int64", [](int i) { return Value(std::int64_t{i} << 40); }},
      {"uint64", [](int i) { return Value(std::uint64_t(i) * 0x9E3779B97F4A7C15u); }},
      {"uint32", [](int i) { return Value(std::uint32_t(i) << 14); }},
      {"uint16", [](int i) { return Value(std::uint16_t(i)); }, 1 << 16},
      {"char", [](int i) { return Value(char16_t(i)); }, 1 << 16},
      {"float", [](int i) { return Value(Number(i)); }},
      {"double", [](int i) { return Value(double(i) * 1e-3); }},
      {"date", [](int i) { return Value(BinMsg::kEpoch + std::chrono::seconds(i * 60)); }},
      {"vector2", [](int i) { return Value(glm::vec2(Number(i), 0)); }},
      {"vector3", [](int i) { return Value(glm::vec3(0, 1, Number(i))); }},
      {"vector4", [](int i) { return Value(glm::vec4(1, Number(i), 0, 0)); }},
      {"rotation", [](int i) { return Value(Quat(1, 0, Number(i), 0)); }},
      {"colour",
       [](int i) {
         return Value(Color{Channel(i), Channel(i >> 8), Channel(i >> 16), 1});
       }},
      {"colour32",
       [](int i) {
         return Value(Color32{std::uint8_t(i), std::uint8_t(i >> 8), std::uint8_t(i >> 16), 9});
       }},
      {"rectangle",
       [](int i) {
         return Value(Box2{{0, Number(i)}, {1, 1}});
       }},
      {"bounds",
       [](int i) {
         return Value(Box3{{0, 0, 0}, {Number(i), 1, 1}});
       }},
      {"text", [](int i) { return Value(std::to_string(i)); }},
      // Containers count their items as values too.
      {"list", [](int i) { return ListOf({i}); }, 80000},
      {"array",
       [](int i) {
         return Value(ValueArray{{ValueType::Int32}, {i}});
       },
       80000},
      {"table",
       [](int i) {
         return Value(Table{{i, true}});
       },
       60000},
  };
  return kinds;
}

// A table file with the keys, each mapped to null, written out by hand so that keys that are alike stay apart.
Bytes TableFile(int count, const std::function<Value(int)>& key) {
  Bytes file = {0,
                0,
                0,
                0,
                0,
                0,
                std::uint8_t(BinMsg::kTable | (24 + (count >> 16))),
                std::uint8_t(count >> 8),
                std::uint8_t(count)};
  for (int i = 0; i < count; ++i) {
    const Bytes encoded = BinMsg::Encode(key(i));
    file.insert(file.end(), encoded.begin() + 6, encoded.end());
    file.push_back(BinMsg::kNull);
  }
  return file;
}

TEST(Table, KeysOfEveryKindHashByWhatTheyHold) {
  for (const KeyKind& kind : KeyKinds()) {
    std::unordered_set<std::size_t> hashes;
    for (int i = 0; i < kind.count; ++i) hashes.insert(HashKey(kind.make(i)));
    EXPECT_GT(hashes.size(), kind.count * 0.99) << kind.name;
  }
}

TEST(Table, KeysThatAreEqualTakeOnePlaceAndNaNsTakeOneBetweenThem) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float otherNan = -std::nanf("7");
  const std::pair<Value, Value> alike[] = {
      {0.0f, -0.0f},
      {0.0, -0.0},
      {nan, otherNan},
      {std::numeric_limits<double>::quiet_NaN(), -std::nan("3")},
      {glm::vec2(nan, 1), glm::vec2(otherNan, 1)},
      {glm::vec3(0, -0.0f, nan), glm::vec3(-0.0f, 0, otherNan)},
      {Quat(nan, 0, 0, 0), Quat(otherNan, 0, 0, 0)},
      {Color{nan, 0, 0, 1}, Color{otherNan, -0.0f, 0, 1}},
      {Box3{{nan, 0, 0}, {}}, Box3{{otherNan, 0, 0}, {}}},
      {ListOf({1, nan}), ListOf({1, otherNan})},
      {Table{{"a", 1}, {"b", nan}}, Table{{"b", otherNan}, {"a", 1}}},
  };
  // A small table searches its keys one by one, a large one by their hashes: both must agree.
  for (const int others : {0, 100}) {
    for (const auto& [first, second] : alike) {
      Table table;
      for (int i = 0; i < others; ++i) table.Set(i, i);
      table.Set(first, 1);
      table.Set(second, 2);
      EXPECT_EQ(table.size(), others + 1u);
      EXPECT_TRUE(table[first] == 2);
      table.Erase(first);
      EXPECT_EQ(table.size(), std::size_t(others));
    }
  }
  EXPECT_EQ((Table{{1, 1}, {1u, 1}, {1.0f, 1}, {ListOf({1}), 1}, {ListOf({1.0f}), 1}}).size(), 5u);
}

// Reading a table costs each key one look among those of the same hash, so a hostile file of equal hashes is slow.
TEST(Table, AFileAtTheLimitsOfAnyKindOfKeyReadsInTimeThatFollowsItsSize) {
  // Texts are written by Encode below, as they are interned past the room that this header gives.
  std::vector<KeyKind> kinds = KeyKinds();
  std::erase_if(kinds, [](const KeyKind& kind) { return std::string_view(kind.name) == "text"; });
  // Each NaN replaces the one before, as in a table keyed by their bits.
  kinds.push_back({"NaN", [](int i) { return Value(std::nanf(std::to_string(i).c_str())); }});
  kinds.push_back({"NaN vector", [](int i) { return Value(glm::vec2(std::nanf(""), float(i % 3))); }});
  const std::map<std::string_view, std::size_t> fewer = {{"NaN", 1}, {"NaN vector", 3}};
  for (const KeyKind& kind : kinds) {
    const Bytes file = TableFile(kind.count, kind.make);
    const auto start = std::chrono::steady_clock::now();
    const Value read = BinMsg::Decode(file);
    // Far below the minutes that reading took when every key of such a kind shared one hash.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << kind.name;
    const auto few = fewer.find(kind.name);
    EXPECT_EQ(read.If<Table>()->size(), few == fewer.end() ? std::size_t(kind.count) : few->second) << kind.name;
  }
  Table texts;
  for (int i = 0; i < kKeysAtTheLimit; ++i) texts.Set(std::to_string(i), Value());
  EXPECT_EQ(BinMsg::Decode(BinMsg::Encode(texts)).If<Table>()->size(), texts.size());
}

// A hash that anyone can work out lets a file choose keys that all land in one bucket of the table's index.
TEST(Table, KeysChosenToShareABucketReadInTimeThatFollowsTheirSize) {
  std::unordered_multimap<std::size_t, std::size_t> index;
  for (int i = 0; i < kKeysAtTheLimit; ++i) index.emplace(i, i);
  const auto buckets = static_cast<std::int64_t>(index.bucket_count());
  const Bytes file = TableFile(kKeysAtTheLimit, [&](int i) { return Value(i * buckets); });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(BinMsg::Decode(file).If<Table>()->size(), std::size_t(kKeysAtTheLimit));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

// Texts whose std::hash agree, whatever its seed: a difference in the top bit of one block of 8 bytes passes its steps
// unchanged and the same difference in a later block cancels it, so texts that take the second block of an even number
// of pairs all hash alike. Empty where the library hashes otherwise.
std::vector<std::string> TextsOfOneStdHash(int pairs, int count) {
  using Word = std::uint64_t;
  constexpr Word kMul = (Word{0xc6a4a793} << 32) + 0x5bd1e995;
  const auto inverse = [](Word a) {
    Word x = a;
    for (int i = 0; i < 6; ++i) x *= 2 - a * x;
    return x;
  };
  const auto shiftMix = [](Word v) { return v ^ (v >> 47); };
  const auto step = [&](Word block) { return shiftMix(block * kMul) * kMul; };
  const auto unstep = [&](Word mixed) { return shiftMix(mixed * inverse(kMul)) * inverse(kMul); };
  const auto isAscii = [](Word block) { return (block & 0x8080808080808080) == 0; };
  std::mt19937_64 random(21);
  std::vector<std::pair<Word, Word>> blocks;
  while (static_cast<int>(blocks.size()) < pairs) {
    const Word first = random() & 0x7f7f7f7f7f7f7f7f;
    const Word second = unstep(step(first) ^ Word{1} << 63);
    if (isAscii(second)) blocks.emplace_back(first, second);
  }
  std::vector<std::string> texts;
  for (Word choice = 0; static_cast<int>(texts.size()) < count; ++choice) {
    if (std::popcount(choice) % 2 != 0) continue;
    std::string text;
    for (int i = 0; i < pairs; ++i) {
      const Word block = (choice >> i & 1) ? blocks[i].second : blocks[i].first;
      text.append(reinterpret_cast<const char*>(&block), sizeof block);
    }
    texts.push_back(std::move(text));
  }
  const std::size_t hash = std::hash<std::string>{}(texts[0]);
  if (!std::ranges::all_of(texts, [&](const std::string& text) { return std::hash<std::string>{}(text) == hash; }))
    return {};
  return texts;
}

// Such texts, 30,000 of 128 bytes, fill a file within its limits, and reading it took a quarter of a minute.
TEST(Table, TextsThatTheLibrarysHashCannotTellApartHashApart) {
  const std::vector<std::string> texts = TextsOfOneStdHash(16, 30000);
  if (texts.empty()) GTEST_SKIP() << "this library's std::hash is not the one that these texts are made for";
  std::unordered_set<std::size_t> hashes;
  for (const std::string& text : texts) hashes.insert(HashKey(text));
  EXPECT_GT(hashes.size(), texts.size() * 0.99);
  // They stay alike in a list, whose hash is made of its items'.
  hashes.clear();
  for (const std::string& text : texts) hashes.insert(HashKey(ListOf({text})));
  EXPECT_GT(hashes.size(), texts.size() * 0.99);
}

// A file of texts that the library's hash cannot tell apart against one of ordinary texts of the same length, each
// read and written again, both timed in this test so that a busy machine slows both. Alike, they took seconds.
TEST(Table, TextsThatTheLibrarysHashCannotTellApartReadAndWriteAsFastAsOthers) {
  constexpr int kTexts = 30000;
  const std::vector<std::string> alike = TextsOfOneStdHash(16, kTexts);
  if (alike.empty()) GTEST_SKIP() << "this library's std::hash is not the one that these texts are made for";
  std::mt19937 random(7);
  std::vector<std::string> ordinary;
  for (int i = 0; i < kTexts; ++i) {
    ordinary.emplace_back(alike[0].size(), ' ');
    for (char& letter : ordinary.back()) letter = static_cast<char>(random() % 0x80);
  }
  const auto roundTrip = [](const std::vector<std::string>& texts) {
    Bytes file = TableFile(static_cast<int>(texts.size()), [&](int i) { return Value(texts[i]); });
    file[0] = 0xff;  // Room for every text.
    const auto start = std::chrono::steady_clock::now();
    const Value read = BinMsg::Decode(file);
    EXPECT_EQ(read.If<Table>()->size(), texts.size());
    EXPECT_EQ(BinMsg::Encode(read).size(), file.size());
    return std::chrono::steady_clock::now() - start;
  };
  const auto ordinaryTime = roundTrip(ordinary);
  EXPECT_LT(roundTrip(alike), 10 * ordinaryTime + std::chrono::seconds(1))
      << "ordinary texts took " << std::chrono::duration_cast<std::chrono::milliseconds>(ordinaryTime).count() << " ms";
}

}  // namespace
}  // namespace boats
