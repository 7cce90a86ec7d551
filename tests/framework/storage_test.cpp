/*
 * Checks the text format of data blocks, the lists that store their items in it, and the small
 * utilities beside them. BlockWriter puts fields into a line split by tabs, and BlockReader takes
 * them back one by one, so reads must follow the order of the writes. The lists save and load
 * their items through the same WriteData and ReadData, which Entry implements here, and Entry also
 * counts its disposals to show when a list gives up an item for good.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "framework/common/array_enumerator.h"
#include "framework/storage/asset_list.h"
#include "framework/storage/sorted_list.h"

namespace framework {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

enum class Rig { Sloop, Ketch };
// The argument's value is unused: its type alone picks the names that belong to the enum.
constexpr auto MemberNames(Rig) { return std::array{std::pair{Rig::Sloop, "Sloop"}, std::pair{Rig::Ketch, "Ketch"}}; }

// Writes the name before the id, and must read them in that order. A list may dispose of it, and
// `disposals` tells how often.
template <class TId>
struct Entry : DataBlock, IChild, IOwnerId<TId> {
  void WriteData(BlockWriter& writer) const override { writer.Write(name) && writer.Write(this->Id); }
  void ReadData(BlockReader& reader) override { name = reader.ReadString(), reader.TryRead(this->Id); }
  void Dispose() { ++disposals; }

  std::string name;
  int disposals = 0;
};

template <class TId>
std::shared_ptr<Entry<TId>> NewEntry(TId id, std::string name = "") {
  const auto entry = std::make_shared<Entry<TId>>();
  entry->Id = id;
  entry->name = name;
  return entry;
}

template <class TId>
struct NumberedList : storage::SortedList<TId, Entry<TId>> {
  TId GetUniqueItemId() const override { return storage::SortedList<TId, Entry<TId>>::GetUniqueItemId(*this); }
  // Gives -1 for int and 65535 for an unsigned 16-bit id. An item that arrives with this id is
  // asking for a fresh one.
  TId GetInvalidItemId() const override { return static_cast<TId>(-1); }
};

struct NamedList : storage::SortedList<std::string, Entry<std::string>> {
  // Fresh ids fill a number into this pattern, and an empty id asks for one.
  std::string GetUniqueItemId() const override { return SortedList::GetUniqueItemId(*this, "item{0}"); }
  std::string GetInvalidItemId() const override { return ""; }
};

auto IdsOf(const auto& list) {
  std::vector<decltype(list.GetByIndex(0)->Id)> ids;
  for (const auto& item : list) ids.push_back(item->Id);
  return ids;
}

// Neither a child nor disposable.
struct Bare : DataBlock, IOwnerId<std::string> {};

}  // namespace

// Every member must compile, for both kinds of item.
template class ItemList<Bare>;
// These stand outside the unnamed namespace because an explicit instantiation is allowed only in a
// namespace that encloses its template.
template class ItemList<Entry<int>>;
template class storage::List<Bare>;
template class storage::List<Entry<int>>;
template class assets::List<Bare>;
template class ById<std::string, assets::List<Bare>>;
template class ById<int, storage::List<Entry<int>>>;
template class storage::SortedList<std::string, Bare>;
template class storage::SortedList<int, Entry<int>>;
template class ArrayEnumerator<std::string>;

namespace {

// Holds the first line of a text ready to be read field by field. The reader points at the stream
// beside it, so the stream must be declared first.
struct Line {
  explicit Line(std::string text) : stream(text) { reader.ReadBlock(); }
  std::istringstream stream;
  BlockReader reader{&stream, '\t'};
};

TEST(Blocks, EveryKindOfFieldRoundTripsAndAnAfternoonStaysOne) {
  const DateTime afternoon = sys_days(2020y / 5 / 1) + 15h + 30min;
  std::ostringstream text;
  BlockWriter writer(&text, '\t');
  writer.Write("a") && writer.Write(5) && writer.Write(2.5f) && writer.WriteArray(std::array{1, 2});
  writer.Write(true) && writer.Write(Rig::Ketch) && writer.Write(afternoon + 59s) &&
      writer.Write(engine::Vec2(1, -0.1f));
  writer.WriteBitArray({true, false}) && writer.WriteCollection(std::vector{*NewEntry(7, "x")}) && writer.WriteBlock();
  // A list of numbers is one field with commas, a vector takes a field for each coordinate, and a
  // collection is its count followed by the fields of its items: 1, x, 7. The time drops its 59
  // seconds and counts 24 hours.
  EXPECT_EQ(text.str(), "a\t5\t2.5\t1,2\tTrue\tKetch\t2020.05.01_15:30\t1\t-0.1\t1,0\t1\tx\t7\n");

  Line line(text.str());
  BlockReader& reader = line.reader;
  std::vector<int> numbers;
  std::vector<bool> bits{false, true, true};
  std::vector<Entry<int>> entries;
  EXPECT_EQ(reader.ReadString(), "a");
  // The 64-bit read gives 0 and leaves the field "5" in place for the next line.
  EXPECT_EQ(reader.Read<std::int64_t>(), 0);
  EXPECT_EQ(reader.Read<int>(), 5);
  EXPECT_EQ(reader.ReadDouble(), 2.5);
  EXPECT_TRUE(reader.TryRead(numbers) && reader.ReadBool());
  EXPECT_EQ(reader.ReadEnum<Rig>(), Rig::Ketch);
  EXPECT_EQ(reader.ReadDateTime(), afternoon);
  EXPECT_EQ(reader.ReadVector2(), engine::Vec2(1, -0.1f));
  EXPECT_TRUE(reader.TryRead(bits) && reader.TryRead(entries) && reader.Eob());
  EXPECT_THAT(numbers, ElementsAre(1, 2));
  // The text has only "1,0", so the third bit keeps the value it had before.
  EXPECT_THAT(bits, ElementsAre(true, false, true));
  EXPECT_EQ(entries.at(0).Id, 7);
}

TEST(Blocks, NumbersKeepTheirWholeRangeAndListsSkipWhatIsBeyondIt) {
  std::ostringstream text;
  BlockWriter writer(&text, '\t');
  writer.Write(std::uint8_t{255}) && writer.Write(UINT64_MAX) && writer.Write(engine::Vec3(1e-20f, 0.1f, 3));
  // Each line of the loop makes the same field, "7,256,,7", one for each type that reads it below.
  for (int i = 0; i < 3; ++i) writer.WriteFormat("{0},{1},,{0}", 7, 256);
  writer.WriteBlock();

  Line line(text.str());
  std::vector<std::uint8_t> bytes;
  std::vector<std::uint16_t> shorts;
  std::vector<std::string> words;
  EXPECT_EQ(line.reader.Read<std::uint8_t>(), 255);
  EXPECT_EQ(line.reader.ReadULong(), UINT64_MAX);
  EXPECT_EQ(line.reader.ReadVector3(), engine::Vec3(1e-20f, 0.1f, 3));
  EXPECT_TRUE(line.reader.TryRead(bytes) && line.reader.TryRead(shorts) && line.reader.TryRead(words));
  // 256 does not fit a byte and the empty part is no number, so both are skipped. Strings keep the
  // empty part.
  EXPECT_THAT(bytes, ElementsAre(7, 7));
  EXPECT_THAT(shorts, ElementsAre(7, 256, 7));
  EXPECT_THAT(words, ElementsAre("7", "256", "", "7"));
}

TEST(Blocks, WhatIsMissingOrDoesNotParseGivesDefaults) {
  // Spaces around the number and one sign are accepted. "\t4" starts with an empty field, and
  // 2147483648 is one more than an int can hold.
  for (const auto& [text, value] :
       {std::pair{" +12 ", 12}, {"-3", -3}, {"\t4", 0}, {"1.5", 0}, {"+-1", 0}, {"2147483648", 0}, {"\n", 0}}) {
    EXPECT_EQ(Line(text).reader.ReadInt(), value) << text;
  }
  EXPECT_EQ(Line("2020.05.01_03:30").reader.ReadDateTime(), sys_days(2020y / 5 / 1) + 3h + 30min);
  // A day that does not exist, an hour past 23, and parts without their leading zeros.
  for (const char* bad : {"2020.02.30_03:30", "2020.05.01_24:00", "2020.5.1_3:30"})
    EXPECT_EQ(Line(bad).reader.ReadDateTime(), kEarliestDate);

  Line line("1,x,3\t1,x,3\tYawl\tketch\tYawl");
  std::vector<int> growing{9};
  std::array fixed{7, 7, 7};
  Rig rig = Rig::Ketch;
  EXPECT_TRUE(line.reader.TryRead(growing) && line.reader.TryRead(std::span(fixed)) && line.reader.TryReadEnum(rig));
  // A vector loses its old content and closes up over the bad "x"; a fixed span keeps places, so
  // its middle 7 stays.
  EXPECT_THAT(growing, ElementsAre(1, 3));
  EXPECT_THAT(fixed, ElementsAre(1, 7, 3));
  // For TryReadEnum an unknown name still counts as read and gives the first member; ReadEnum
  // throws on one. Letter case does not matter to "ketch".
  EXPECT_EQ(rig, Rig::Sloop);
  EXPECT_EQ(line.reader.ReadEnum<Rig>(), Rig::Ketch);
  EXPECT_THROW(line.reader.ReadEnum<Rig>(), std::invalid_argument);
  // All five fields are used up, and only that makes TryReadEnum return false.
  EXPECT_FALSE(line.reader.TryReadEnum(rig));
}

TEST(StorableList, SavesFlatOrLineByLineAndBelievesACountOnlyAsFarAsTheDataGoes) {
  for (const auto& [flat, text] : {std::pair{true, "2\tx\t1\ty\t2\n"}, {false, "2\nx\t1\ny\t2\n"}}) {
    storage::List<Entry<int>> list(flat);
    // The digits run into the count, which now claims 2000000002 items. Loading must stop after
    // the two that are there.
    list.SetData(std::string("200000000") + text);
    EXPECT_THAT(IdsOf(list), ElementsAre(1, 2));
    EXPECT_EQ(list.GetData(), text);

    std::stringstream other;
    // The argument overrides the list's own layout for this call only: the stream differs from
    // `text`, but GetData afterwards gives `text` again.
    list.Save(other, !flat);
    list.Load(other, !flat);
    EXPECT_NE(other.str(), text);
    EXPECT_EQ(list.GetData(), text);
  }
}

TEST(StorableList, AnItemHasOneParentAndOnlyRemoveSparesItFromDisposal) {
  storage::List<Entry<int>> list, other;
  const auto item = NewEntry(1);
  EXPECT_TRUE(list.Add(item));
  // While the item has a parent, another list can neither add nor remove it.
  EXPECT_FALSE(other.Add(item) || other.Remove(item));
  EXPECT_TRUE(list.Remove(item) && other.Add(item));
  EXPECT_EQ(item->disposals, 0);
  // An index past the end is ignored. The two disposals counted below come from RemoveAt(0) and
  // Clear.
  other.RemoveAt(5);
  other.RemoveAt(0);
  EXPECT_TRUE(list.Add(item));
  list.Clear();
  EXPECT_EQ(item->disposals, 2);
  EXPECT_EQ(item->Parent, nullptr);
}

TEST(SortedList, FreshIdsAreUniqueAndTakeTheirPlaceInOrder) {
  NumberedList<int> ints;
  for (const int id : {0, 1, 7, -1, -1}) ints.Add(NewEntry(id));
  // The two items with -1 take the first gap, 2 and then 3, and are sorted in before 7.
  EXPECT_THAT(IdsOf(ints), ElementsAre(0, 1, 2, 3, 7));
  ints.SetData("3\na\t5\nb\t1\nc\t5\n");
  // The id 5 comes twice in the data, but no item is lost: one of the two gets the free id 2.
  EXPECT_THAT(IdsOf(ints), ElementsAre(1, 2, 5));
  EXPECT_EQ(ints[2]->name, "c");
  EXPECT_TRUE(ints.RemoveId(5) && !ints.RemoveId(5));

  NumberedList<std::uint16_t> shorts;
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(shorts.Add(NewEntry<std::uint16_t>(65533)));
  // The second 65533 was given another id. For the third none is left, as 65535 is the invalid id
  // of this type and the lower ones are not tried.
  EXPECT_FALSE(shorts.Add(NewEntry<std::uint16_t>(65533)));

  NamedList names;
  for (const char* id : {"item9", "", ""}) names.Add(NewEntry<std::string>(id));
  // The order is that of text, so "item10" comes before "item9". A number in brackets is an index
  // and a string is an id.
  EXPECT_THAT(IdsOf(names), ElementsAre("item10", "item11", "item9"));
  EXPECT_EQ(names[0], names["item10"]);
}

TEST(AssetList, AdoptsItsItemsWhenLoadedAndRefusesChanges) {
  const auto list = engine::DataAsset::Load<assets::SortedList<int, Entry<int>>>([](auto& asset) {
    // The items go into the field directly, past Add, so it is the load that must make the asset
    // their parent.
    asset._items = {NewEntry(8), NewEntry(3)};
  });
  list->Sort();
  // FindId gives an index: after sorting, 3 is at 0 and 8 at 1.
  EXPECT_EQ(list->FindId(8), 1);
  EXPECT_EQ(list->Get(3)->Parent, list->Self());
  EXPECT_THROW(list->RemoveAt(0), std::logic_error);
}

TEST(FrameworkUtils, TrailingNumbersDerivedTypesAndEnumeratorEnds) {
  for (const auto& [text, found, number] : {std::tuple{"abc12", true, 12},
                                            {"abc", false, 0},
                                            {"000", true, 0},
                                            {"a½1", false, 0},
                                            {"a99999999999", false, 0}}) {
    int value = -1;
    EXPECT_EQ(Utils::TryParseEnd(text, value), found) << text;
    // The number starts at -1, so a 0 here shows that failure resets it. 99999999999 is too large
    // for an int and fails as a whole.
    EXPECT_EQ(value, number) << text;
  }

  struct Child : DataBlock {};
  struct Grandchild : Child {};
  TypeRegistry::Add<Grandchild, Child>();
  TypeRegistry::Add<Child, DataBlock>();
  std::vector<std::type_index> types;
  // The limits 0, 0 keep the search to direct children. The second call has none and appends to
  // the list without clearing it, so Child appears twice.
  Utils::FillDerivedTypeList(typeid(DataBlock), types, 0, 0);
  Utils::FillDerivedTypeList(typeid(DataBlock), types);
  EXPECT_EQ(types, (std::vector<std::type_index>{typeid(Child), typeid(Child), typeid(Grandchild)}));

  Utils::Swap(types, 0, 2);
  EXPECT_EQ(types.front(), typeid(Grandchild));

  const int numbers[] = {10, 11, 12, 13, 14};
  // Walks from index 2 up to but not including 3, so 12 is its only element. Past the end, Current
  // falls back to 0.
  ArrayEnumerator<int> walk(numbers, 2, 3);
  EXPECT_TRUE(walk.MoveNext() && walk.Current() == 12);
  EXPECT_TRUE(!walk.MoveNext() && walk.Current() == 0);
}

}  // namespace
}  // namespace framework
