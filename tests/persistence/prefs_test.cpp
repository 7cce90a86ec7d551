/*
 * Tests stores of settings on real files in a scratch folder: when a change reaches the disk,
 * which values and files are refused, and what is left after damage, a failed write or a killed
 * writer. The tests change a store and then load it afresh or read its file, since the store in
 * memory would not show what was saved. The flag beside a store's name chooses the cache folder
 * when true and the data folder when false. WarningWatch and LogWatch count what was logged, as
 * several rules are about reporting a fault just once.
 */
#include "persistence/prefs.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/scratch_folder.h"
#include "persistence/binmsg/bin_msg.h"
#include "persistence/record.h"
#include "support/log_watch.h"

namespace boats {
namespace {

using engine::Bytes;
using engine::ReadWholeFile;

// The warnings that are logged while it lives.
class WarningWatch {
 public:
  // The listener holds this object's address, so a watch must not be moved or copied. The
  // destructor takes the listener off before the list of warnings goes.
  WarningWatch() {
    _listener = engine::Log::AddListener([this](engine::LogType type, const std::string& message) {
      if (type == engine::LogType::Warning) _warnings.push_back(message);
    });
  }
  ~WarningWatch() { engine::Log::RemoveListener(_listener); }

  std::size_t CountWith(const std::string& part) const {
    return std::ranges::count_if(_warnings,
                                 [&](const std::string& warning) { return warning.find(part) != std::string::npos; });
  }
  std::size_t size() const { return _warnings.size(); }

 private:
  std::vector<std::string> _warnings;
  int _listener;
};

// Whether `check` holds when run by a user without privileges, in a child process.
bool AsUnprivilegedUser(const std::function<bool()>& check) {
  constexpr uid_t kNobody = 65534;
  const pid_t child = fork();
  if (child == 0) {
    // The user comes last: once the user id is given up, the process may no longer change its
    // groups.
    const bool dropped = setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
    // Ends the child without running the test framework's own exit. The exit status is all that
    // the parent learns, so changes in memory and failed expectations stay behind in the child.
    _exit(dropped && check() ? 0 : 1);
  }
  // If the wait fails, this value does not count as a normal exit, and the answer is false.
  int status = -1;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class PrefsTest : public testing::Test {
 protected:
  // The folder does not exist yet, so the first save has to make it.
  PrefsTest() { engine::Platform::UseDataFolder(folder.Path() / "not-yet-made"); }

  engine::ScratchFolder folder;
};

TEST_F(PrefsTest, SetWritesTheWholeFileAtOnceAndOtherChangesWaitForSave) {
  Prefs::Data store = Prefs::Load("a", false);
  EXPECT_TRUE(store.Set("a", true));
  // Six bytes of empty header, a table of one entry, the text "a", and true.
  EXPECT_EQ(ReadWholeFile(folder.Path() / "not-yet-made/prefs-a.txt"), Bytes({0, 0, 0, 0, 0, 0, 0xC1, 0x21, 0x61, 1}));
  // The cache has its own store of that name, which the data folder's must not touch.
  EXPECT_FALSE(Prefs::Load("a", true).HasKey("a"));

  store.DeleteAll();
  EXPECT_TRUE(Prefs::Load("a", false).HasKey("a"));
  store.Save();
  EXPECT_FALSE(Prefs::Load("a", false).HasKey("a"));
  // Emptying an empty store and deleting an absent key change nothing, so they must not call for a
  // save.
  store.DeleteAll();
  store.DeleteKey("a");
  EXPECT_FALSE(store.dirty);

  Prefs::Set("rated", true);
  // The shared Prefs::Set leaves the file alone until Prefs::Save, unlike Set on a store.
  EXPECT_FALSE(Prefs::Read("defaults", false));
  Prefs::Save(false);
  EXPECT_TRUE(Prefs::Load("defaults", false).Get("rated", false));
}

TEST_F(PrefsTest, AStoreThatGrowsKeyByKeyHasTheBytesOfOneWrittenWhole) {
  Prefs::Data store = Prefs::Load("a", false);
  Table same;
  // Makes the same change to the store and to a plain table, then compares the store's file with
  // that table encoded in one go.
  const auto set = [&](const std::string& key, const Value& value) {
    store.Set(key, value);
    same.Set(key, value);
    return Prefs::Read("a", false) == BinMsg::Encode(same);
  };
  // Each run of keys passes into a longer form of the count.
  for (const std::size_t start : {0, 2040}) {
    while (same.size() < start) same.Set(static_cast<int>(same.size()), std::to_string(same.size()));
    store.SetData(same);
    // Twenty keys from 0 pass 16 and twenty from 2040 pass 2047, where BinMsg's counts grow by a
    // byte. Adding to the end of the file alone would leave a wrong count at its start.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(set(fmt::format("key {}", same.size()), Table{{"event", i}}));
  }
  // The key is already in the file, so its entry has to be replaced rather than added again.
  EXPECT_TRUE(set("key 3", "replaced"));

  // This goes past the store's own methods. The next Set must notice it and not build on the old
  // bytes.
  store.GetData().Erase("key 4");
  same.Erase("key 4");
  EXPECT_TRUE(set("after a change in place", 1));

  const auto record = std::make_shared<Record>(RecordType::Register({"Tests", "Buoy", {{"rings", 0}}}));
  EXPECT_TRUE(set("record", record));
  // The store shares the record, so it changes without any call to the store, and the next save
  // must still write the new value.
  record->Set("rings", 3);
  EXPECT_TRUE(set("after a change to a record", 1));
}

TEST_F(PrefsTest, AValueThatCouldNotBeSavedIsRefusedSoThatTheOthersStillAre) {
  // The table is itself one level, so the loop makes one list fewer than the limit. One more list
  // around them is refused below.
  Value deepest;  // Inside the store's table, as deep as can be written.
  for (int depth = 1; depth < BinMsg::kMaxDepth; ++depth) deepest = ValueSequence{SequenceKind::List, {deepest}};
  const auto looped = std::make_shared<Record>(RecordType::Register({"Tests", "Ring", {{"next", Value()}}}));
  looped->Set("next", looped);
  const Value refused[] = {ValueArray{{ValueType::Text}, {"a", 1}}, ValueSequence{SequenceKind::List, {deepest}},
                           looped};
  const std::function<void(Prefs::Data&, const Value&)> ways[] = {
      [](Prefs::Data& store, const Value& value) { EXPECT_FALSE(store.Set("key", value)); },
      [](Prefs::Data& store, const Value& value) { store.Put("key", value); },
      [](Prefs::Data&, const Value& value) { Prefs::Set("key", value); },
  };

  // A reference to the shared store, since the last of the three ways writes to that one.
  Prefs::Data& store = Prefs::defaultPrefs();
  store.Set("key", "old");
  for (const auto& set : ways) {
    for (const Value& value : refused) {
      const LogWatch log;
      set(store, value);
      EXPECT_EQ(log.Errors().size(), 1u);
      // A refused value leaves no trace: if it stayed in the table, each later save of the other
      // keys would fail with it.
      EXPECT_FALSE(store.dirty);
      EXPECT_EQ(store.Get("key", std::string()), "old");
    }
  }
  EXPECT_TRUE(store.Set("deepest", deepest));
  const Prefs::Data saved = Prefs::Load("defaults", false);
  EXPECT_EQ(saved.Get("key", std::string()), "old");
  EXPECT_TRUE(saved["deepest"] == deepest);
  // Breaks the loop, or the record would keep itself alive.
  looped->Set("next", {});
}

TEST_F(PrefsTest, ATypedReadTakesOnlyItsExactType) {
  Prefs::Data store = Prefs::Load("", false);
  store.Set("flag", true);
  store.Set("long", std::int64_t{5});
  // With a default, a value of another type gives the default, even a 64-bit 5 that an int could
  // hold. Without one, an absent key gives nothing and a wrong type throws.
  EXPECT_EQ(store.Get("flag", 7), 7);
  EXPECT_EQ(store.Get("long", 7), 7);
  EXPECT_EQ(store.Get<int>("absent"), std::nullopt);
  EXPECT_THROW(store.Get<int>("flag"), PrefsCastError);
  EXPECT_FALSE(std::filesystem::exists(engine::Platform::persistentDataPath));
}

TEST_F(PrefsTest, ABadFileGivesAnEmptyStoreThatTheNextSaveReplaces) {
  Bytes cut = BinMsg::Encode(Table{{"a", 1}, {"b", "text"}});
  cut.pop_back();
  // In turn: no bytes, a table cut short, a number where the table should be, and lists nested far
  // too deep.
  for (const Bytes& bytes : {Bytes(), cut, BinMsg::Encode(Value(5)), Bytes(100000, 0x81)}) {
    Prefs::Write("a", bytes, false);
    Prefs::Data store = Prefs::Load("a", false);
    EXPECT_TRUE(store.GetData().empty());
    store.Set("a", 2);
    EXPECT_EQ(Prefs::Load("a", false).Get("a", 0), 2);
  }
}

TEST_F(PrefsTest, ADamagedFileIsKeptBesideTheStoreBeforeItIsFirstReplaced) {
  Bytes cut = BinMsg::Encode(Table{{"app-session", 7}, {"user_key", "abc"}});
  cut.pop_back();
  const std::filesystem::path file = Prefs::GetPath("a", false);
  const std::filesystem::path kept = file.string() + ".damaged";
  for (const Bytes& damaged : {cut, Bytes(100000, 0x81)}) {
    Prefs::Write("a", damaged, false);
    const WarningWatch warnings;
    Prefs::Data store = Prefs::Load("a", false);
    EXPECT_TRUE(store.GetData().empty());
    // Loading alone must not touch the damaged file; it is moved aside at the first save.
    EXPECT_EQ(ReadWholeFile(file), damaged);

    // Three saves, since a second one that moved the file aside again would replace the damaged
    // bytes with a good store.
    for (int session = 1; session <= 3; ++session) EXPECT_TRUE(store.Set("app-session", session));
    EXPECT_EQ(Prefs::Load("a", false).Get("app-session", 0), 3);
    EXPECT_EQ(ReadWholeFile(kept), damaged);
    EXPECT_EQ(warnings.CountWith(kept.filename().string()), 1u);
  }
  // This store loaded well, so its save leaves the kept copy alone. That copy is from the second
  // round, which took the place of the first.
  Prefs::Load("a", false).Set("app-session", 4);
  EXPECT_EQ(ReadWholeFile(kept), Bytes(100000, 0x81));

  // Where it cannot be kept, it is not replaced either.
  std::filesystem::remove(kept);
  // A folder that is not empty cannot be replaced by renaming a file over it.
  std::filesystem::create_directories(kept / "in the way");
  Prefs::Write("a", cut, false);
  EXPECT_FALSE(Prefs::Load("a", false).Set("app-session", 5));
  EXPECT_EQ(ReadWholeFile(file), cut);
}

// What a crash or a power cut leaves may still decode, but to something that is not a table.
TEST_F(PrefsTest, AFileThatIsNotEmptyAndHoldsNoTableIsKeptAsDamaged) {
  Table sessions;
  for (int session = 1; session <= 77; ++session)
    sessions.Set("session-" + std::to_string(session), std::string(260, 's'));
  Bytes zeroedStart = BinMsg::Encode(sessions);
  ASSERT_GT(zeroedStart.size(), 20000u);
  // This clears the header and the start of the table. The byte after the header is then 0, which
  // reads as null, so decoding succeeds without giving a table.
  std::fill_n(zeroedStart.begin(), 16, 0);
  const Bytes cases[] = {
      zeroedStart,
      Bytes(153, 0),
      BinMsg::Encode(Value("text")),
      BinMsg::Encode(Value(ValueSequence{SequenceKind::List, {1, 2}})),
      {0, 0, 0, 0, 0, 0, 26},  // A tag that nothing uses.
      {0, 0, 3},
  };
  const std::filesystem::path kept = Prefs::GetPath("a", false).string() + ".damaged";
  for (const Bytes& damaged : cases) {
    // Removed in each round, so that a copy kept from the case before cannot pass for this one.
    std::filesystem::remove(kept);
    Prefs::Write("a", damaged, false);
    const WarningWatch warnings;
    Prefs::Data store = Prefs::Load("a", false);
    EXPECT_TRUE(store.GetData().empty());
    EXPECT_TRUE(store.Set("app-session", 1));
    EXPECT_TRUE(store.Set("app-session", 2));
    EXPECT_EQ(ReadWholeFile(kept), damaged);
    EXPECT_EQ(Prefs::Load("a", false).Get("app-session", 0), 2);
    EXPECT_EQ(warnings.CountWith("damaged"), 2u) << "that it is damaged, and where it is kept";
  }
  // An empty file has nothing to keep.
  std::filesystem::remove(kept);
  Prefs::Write("a", {}, false);
  EXPECT_TRUE(Prefs::Load("a", false).Set("app-session", 1));
  EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST_F(PrefsTest, AFileLargerThanAnyStoreIsTakenForDamagedWithoutBeingRead) {
  const std::filesystem::path file = Prefs::GetPath("a", false);
  const auto tableOfSize = [](std::size_t size) {
    constexpr std::size_t kLong = 1 << 20;  // Long enough that its length is written as that of a text of megabytes.
    // Whatever is not the text itself: 6 bytes of header, 1 for the table, 5 for the key and 4 for
    // the count make 16. Taking them off hits the wanted size to the byte.
    const std::size_t frame = BinMsg::Encode(Table{{"text", std::string(kLong, 'x')}}).size() - kLong;
    return BinMsg::Encode(Table{{"text", std::string(size - frame, 'x')}});
  };
  // A file of exactly the largest size must still load; the first case below is one byte longer.
  Prefs::Write("a", tableOfSize(Prefs::kLargestFile), false);
  EXPECT_TRUE(Prefs::Load("a", false).HasKey("text"));

  const std::function<void()> enlarge[] = {
      [&] { Prefs::Write("a", tableOfSize(Prefs::kLargestFile + 1), false); },
      // To a terabyte, which the game could not hold.
      [&] { std::filesystem::resize_file(file, std::uintmax_t{1} << 40); },
  };
  for (const auto& makeLarger : enlarge) {
    makeLarger();
    const std::uintmax_t size = std::filesystem::file_size(file);
    Prefs::Data store = Prefs::Load("a", false);
    EXPECT_TRUE(store.GetData().empty());
    EXPECT_TRUE(store.Set("app-session", 1));
    // The kept file has its full size, a terabyte in the second case, so it must have been moved
    // and not read and copied.
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged"), size);
    EXPECT_EQ(Prefs::Load("a", false).Get("app-session", 0), 1);
  }
}

TEST_F(PrefsTest, AFileThatIsThereButCannotBeReadIsLeftAloneForTheRun) {
  std::filesystem::create_directories(engine::Platform::persistentDataPath);
  const auto file = [](const char* id) { return Prefs::GetPath(id, false); };
  // The link leads to a folder, so opening it as a file cannot give any bytes.
  std::filesystem::create_directory_symlink(folder.Path(), file("link"));
  // Root cannot read these either, and a pipe would hold up a reader that waited for a writer.
  std::filesystem::create_symlink(file("loop").filename(), file("loop"));
  ASSERT_EQ(mkfifo(file("pipe").c_str(), 0600), 0);
  std::ofstream(file("locked")) << "ours";
  std::filesystem::permissions(file("locked"), std::filesystem::perms::none);
  // The store starts empty and keeps the values in memory, but each Set reports failure, the store
  // stays dirty, and there is one warning for the load and the three saves together.
  const auto isLeftAlone = [](const char* id) {
    const WarningWatch warnings;
    Prefs::Data store = Prefs::Load(id, false);
    bool leftAlone = store.GetData().empty();
    for (int session = 1; session <= 3; ++session) leftAlone &= !store.Set("app-session", session);
    return leftAlone && store.Get("app-session", 0) == 3 && store.dirty && warnings.size() == 1;
  };
  for (const char* id : {"link", "loop", "pipe"}) EXPECT_TRUE(isLeftAlone(id)) << id;
  // Root reads a file whatever its permissions say, so it tries that as a user who cannot.
  std::filesystem::permissions(engine::Platform::persistentDataPath, std::filesystem::perms::all);
  // The folder was opened to everyone just before, so a refusal comes from the file's own
  // permissions and not from the folder's.
  EXPECT_TRUE(geteuid() == 0 ? AsUnprivilegedUser([&] { return isLeftAlone("locked"); }) : isLeftAlone("locked"));

  EXPECT_TRUE(std::filesystem::is_symlink(file("link")));
  EXPECT_TRUE(std::filesystem::is_fifo(file("pipe")));
  // Readable again, to show that the content is what it was.
  std::filesystem::permissions(file("locked"), std::filesystem::perms::owner_read);
  EXPECT_EQ(ReadWholeFile(file("locked")), Bytes({'o', 'u', 'r', 's'}));
}

TEST_F(PrefsTest, AFailedWriteIsReportedOnceAndLeavesTheOldFileWholeAndTheStoreDirty) {
  Prefs::Data store = Prefs::Load("a", false);
  store.Set("old", 1);
  const auto oldBytes = Prefs::Read("a", false);

  // To the writer, this limit is a disk that fills up midway.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Just the soft limit is lowered; it can be raised again as long as the hard one stays.
  const rlimit small = {1000, usual.rlim_max};
  // Unless it is ignored, this signal ends the process at the limit. Ignored, it lets the write
  // fail with an error that the store can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  const LogWatch log;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool written = store.Set("new", std::string(2000, 'x'));
  const bool writtenAgain = store.Set("new", std::string(3000, 'x'));
  // The limit holds for each file that the process writes, so it is lifted before anything else is
  // done.
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(written);
  EXPECT_FALSE(writtenAgain);
  EXPECT_EQ(log.Errors().size(), 1u) << "once while it keeps failing";
  EXPECT_EQ(Prefs::Read("a", false), oldBytes);
  // The value that could not be written has stayed in the store, so a plain Save now brings it to
  // disk.
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(Prefs::Load("a", false).HasKey("new"));

  setrlimit(RLIMIT_FSIZE, &small);
  EXPECT_FALSE(store.Set("new", std::string(4000, 'x')));
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(log.Errors().size(), 2u) << "again once a save came between";
}

// A cache only saves work, so a write that fails there is no error, and what it would keep stays in memory.
TEST_F(PrefsTest, ACacheThatBecomesUnwritableInPlayFailsNothingAndItsStoreStaysWhole) {
  const std::filesystem::path cache = engine::Platform::temporaryCachePath;
  Prefs::Data batch = Prefs::Load("batch", true);
  ASSERT_TRUE(batch.Set("first", 1));
  std::filesystem::remove_all(cache);
  // A plain file in place of the folder means that no file can be made in it, nor the folder made
  // again.
  std::ofstream(cache) << "";
  const LogWatch log;
  const WarningWatch warnings;
  EXPECT_FALSE(batch.Set("second", 2));
  EXPECT_FALSE(batch.Set("third", 3));
  EXPECT_TRUE(log.Errors().empty());
  // The warning comes once for the two failed writes.
  EXPECT_EQ(warnings.CountWith("Cannot write " + (cache / "prefs-batch.txt").string()), 1u);
  EXPECT_EQ(batch.Get("second", 0), 2);

  std::filesystem::remove(cache);
  // Both failed values are still in memory, and the save has to make the folder anew.
  EXPECT_TRUE(batch.Save());
  EXPECT_EQ(Prefs::Load("batch", true).Get("third", 0), 3);
}

TEST_F(PrefsTest, ARunThatKeepsItsCacheInMemoryWritesNoTemporaryStoreAnywhere) {
  engine::Platform::cacheInMemory = true;
  engine::Platform::UseDataFolder(folder.Path() / "data");
  // Reset at once so that later tests get a real cache. This run keeps its cache in memory all the
  // same, so UseDataFolder has to take the setting in when it is called.
  engine::Platform::cacheInMemory = false;
  // A path made from no folder would be one in the current folder.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  Prefs::Data batch = Prefs::Load("batch", true);
  // Counts as a success although no file is written, so callers need not know about the mode.
  EXPECT_TRUE(batch.Set("first", 1));
  EXPECT_TRUE(Prefs::Save("other-batch", Value(1), true));
  EXPECT_TRUE(Prefs::Load("kept", false).Set("first", 1));
  EXPECT_FALSE(Prefs::Read("batch", true));
  EXPECT_FALSE(Prefs::Load("batch", true).HasKey("first"));
  // Goes back before the scratch folder is removed, and before a failed expectation could end the
  // test inside it.
  std::filesystem::current_path(before);

  EXPECT_EQ(batch.Get("first", 0), 1);
  std::vector<std::string> made;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
    made.push_back(std::filesystem::relative(entry.path(), folder.Path()).string());
  }
  EXPECT_THAT(made, testing::UnorderedElementsAre("data", "data/prefs-kept.txt"));
}

TEST_F(PrefsTest, WhatStandsAtTheSideFileIsNeitherFollowedNorInTheWay) {
  const std::filesystem::path data = engine::Platform::persistentDataPath;
  const std::filesystem::path elsewhere = folder.Path() / "elsewhere.txt";
  std::ofstream(elsewhere) << "not ours";
  // A save writes to a side file with ".new" at the end first. A folder that is not empty stands
  // in that place here, and for the other store a link to a file outside.
  std::filesystem::create_directories(data / "prefs-folder.txt.new");
  std::ofstream(data / "prefs-folder.txt.new/inside") << "not ours";
  std::filesystem::create_symlink(elsewhere, data / "prefs-link.txt.new");

  for (const char* id : {"folder", "link"}) {
    Prefs::Data store = Prefs::Load(id, false);
    for (int session = 1; session <= 2; ++session) {
      EXPECT_TRUE(store.Set("app-session", session)) << id;
      EXPECT_EQ(Prefs::Load(id, false).Get("app-session", 0), session) << id;
    }
  }
  EXPECT_EQ(ReadWholeFile(elsewhere), Bytes({'n', 'o', 't', ' ', 'o', 'u', 'r', 's'}));
  // Had the save written through the link and then renamed it, the store's own name would now be a
  // link.
  EXPECT_FALSE(std::filesystem::is_symlink(data / "prefs-link.txt"));
}

TEST_F(PrefsTest, ASaveClearsTheSideFilesThatSavesLeaveAndNothingElse) {
  const std::filesystem::path data = engine::Platform::persistentDataPath;
  std::filesystem::create_directories(data);
  const std::filesystem::path elsewhere = folder.Path() / "elsewhere.txt";
  std::ofstream(elsewhere) << "not ours";
  // A save has only ever made the plain name with ".new", and that with a dash and six capitals or digits.
  const char* leftByKills[] = {"prefs-a.txt.new", "prefs-a.txt.new-Q7X2LM", "prefs-a.txt.new-ABCDEF",
                               "prefs-a.txt.new-123456"};
  // What a user or another program may have put there: six letters and digits of any other form, among others.
  const char* notOurs[] = {"prefs-a.txt.new-keepme",  "prefs-a.txt.new-Backup", "prefs-a.txt.new-2024v1",
                           "prefs-a.txt.new-Q7x2Lm",  "prefs-a.txt.newfile",    "prefs-a.txt.new-Q7X2L",
                           "prefs-a.txt.new-Q7X2LM7", "prefs-a.txt.new.Q7X2LM", "prefs-a.txt.new-Q7X_LM",
                           "prefs-ab.txt.new-Q7X2LM", "prefs-a.txt.new-"};
  for (const char* name : leftByKills) std::ofstream(data / name) << "cut short";
  for (const char* name : notOurs) std::ofstream(data / name) << "not ours";
  // This name and the next have the form that a save makes, but not the kind. The folder stays;
  // the link goes, while the file that it leads to is left as it was.
  std::filesystem::create_directory(data / "prefs-a.txt.new-F0LDER");
  std::filesystem::create_symlink(elsewhere, data / "prefs-a.txt.new-L1NKED");

  // A save of store "a" must clear what belongs to "a" and leave the side file of "ab".
  EXPECT_TRUE(Prefs::Load("a", false).Set("app-session", 1));
  for (const char* name : leftByKills) EXPECT_FALSE(std::filesystem::exists(data / name)) << name;
  for (const char* name : notOurs) EXPECT_TRUE(std::filesystem::exists(data / name)) << name;
  EXPECT_TRUE(std::filesystem::is_directory(data / "prefs-a.txt.new-F0LDER"));
  EXPECT_FALSE(std::filesystem::is_symlink(data / "prefs-a.txt.new-L1NKED"));
  EXPECT_EQ(ReadWholeFile(elsewhere), Bytes({'n', 'o', 't', ' ', 'o', 'u', 'r', 's'}));
}

TEST_F(PrefsTest, AKillAtAnyMomentLeavesTheOldContentOrTheNew) {
  // The versions differ in length and in each byte, so a file cut short or mixed from both equals
  // neither.
  const Bytes versions[] = {Bytes(300000, 1), Bytes(200000, 2)};
  Prefs::Write("a", versions[0], false);
  for (int round = 0; round < 40; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // In the child this loop has no end, so the child is in the midst of some write when it is
    // killed.
    for (unsigned turn = 1; writer == 0; ++turn) Prefs::Write("a", versions[turn % 2], false);
    // The wait grows from 1 to about 6.3 milliseconds over the rounds, so that the kills hit
    // different moments of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(1000 + 137 * round));
    kill(writer, SIGKILL);
    // Waits until the child is gone, so that it cannot still be writing while the file is read.
    waitpid(writer, nullptr, 0);
    const auto found = Prefs::Read("a", false);
    ASSERT_TRUE(found == versions[0] || found == versions[1]) << round;
  }
  // What the killed writers left is cleared by the next save.
  Prefs::Write("a", versions[0], false);
  const std::filesystem::directory_iterator files(engine::Platform::persistentDataPath);
  // Just the store's own file may be left, without any side file from the forty rounds.
  EXPECT_EQ(std::distance(begin(files), end(files)), 1);
}

}  // namespace
}  // namespace boats
