/*
 * Checks file reading and copying, the localization table, asset bundles and the download queue
 * against real files in the game's data folder. The FrameworkFiles fixture writes there and reads
 * back by relative name, and Downloads adds a local server with a manager and a queue. Bundles and
 * downloads move on only when a test calls Update, so the tests loop on it and count the events
 * raised at the end.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include <fstream>
#include <thread>

#include "engine/platform/platform.h"
#include "engine/scene/data_resources.h"
#include "framework/downloads/download_queue.h"
#include "framework/io/asset_bundle_manager.h"
#include "framework/io/file_ex.h"
#include "framework/io/localization.h"
#include "framework/io/path_ex.h"
#include "support/stage.h"
#include "support/test_server.h"

namespace framework {
namespace {

using engine::Unowned;
using testing::ElementsAre;

struct FrameworkFiles : testing::Test {
  static std::string PathOf(const std::string& name) { return engine::Platform::persistentDataPath / name; }
  static void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(PathOf(name)).parent_path());
    *FileEx::OpenWrite(PathOf(name)) << text;
  }
  // Takes the relative name, not PathOf(name), so that OpenRead may also find it outside the data
  // folder. "none" stands for no file at all, which keeps it apart from an empty one.
  static std::string Read(const std::string& name) {
    const auto file = FileEx::OpenRead(name);
    return file ? std::string(std::istreambuf_iterator<char>(*file), {}) : "none";
  }

  boats::Stage stage;
};

TEST_F(FrameworkFiles, ReadingPrefersTheDataFolderThenTheAssetsThenTheResources) {
  engine::TextResources::Add("text/terms", "resource");
  // The resource was added without an extension, so both the backslash and ".csv" must be put
  // aside to find it.
  EXPECT_EQ(Read("text\\terms.csv"), "resource");
  // This name has the same stem as the resource, but the text "resource" holds no tab: one here
  // proves that an asset was found first.
  EXPECT_THAT(Read("text/terms.tsv"), testing::HasSubstr("\t"));
  Write("text/terms.tsv", "data");
  EXPECT_EQ(Read("text/terms.tsv"), "data");
  EXPECT_EQ(Read("text/other.tsv"), "none");
  EXPECT_EQ(PathEx::Combine("a\\b", "c", "d"), "a/b/c/d");
  // A second part that starts at the root replaces the first instead of being joined to it.
  EXPECT_EQ(PathEx::Combine2Fs("a", "/b"), "/b");
}

TEST_F(FrameworkFiles, CopyReportsEveryFailure) {
  // An empty file, and one that needs a second, partly filled pass of the copy buffer.
  for (const std::string& content : {std::string(), std::string(FileEx::sCopyBufferSize + 7, 'x')}) {
    Write("source", content);
    EXPECT_TRUE(FileEx::Copy("source", PathOf("copy")));
    EXPECT_TRUE(Read("copy") == content);
  }
  EXPECT_FALSE(FileEx::Copy("missing", PathOf("copy")));
  EXPECT_FALSE(FileEx::Copy("source", PathOf("no/folder")));
  // /dev/full opens but refuses the bytes as they are written, and /proc/self/mem opens but cannot
  // be read at its start, so these two fail after both files are open.
  EXPECT_FALSE(FileEx::Copy("source", "/dev/full"));
  EXPECT_FALSE(FileEx::Copy("/proc/self/mem", PathOf("copy")));
  // The source still holds the long text of the loop's second round. Copying it onto itself must
  // be refused before the target is emptied.
  EXPECT_FALSE(FileEx::Copy("source", PathOf("source")) || Read("source").empty());
}

TEST_F(FrameworkFiles, TheTableReadsOneLanguageInAnyLetterCase) {
  Write("table.txt",
        "\uFEFFid\tEnglish\tРусский\r\n\n  # a\tcomment\tline\rHello\tfirst\n  HELLO\ta<br>b "
        "\tпривет\nshort\tonly\nbare");
  Localization table;
  int changes = 0;
  table.Path = "table.txt";
  table.LanguageChanged.Add(Unowned(), [&] { ++changes; });
  table.SetLanguage("ENGLISH");
  // The later HELLO replaces Hello, its <br> becomes a line break and its trailing space stays. An
  // unknown key comes back in braces and an empty key as nothing: "a\nb " + "{Gone}" + "".
  EXPECT_EQ(table["hello"] + table["Gone"] + table[""], "a\nb {Gone}");
  // "hello" and "short" count; "bare" has no text in the English column.
  EXPECT_EQ(table.Count(), 2);
  table.SetLanguage("english");
  table.SetLanguage("русский");
  EXPECT_TRUE(table.Get("Hello") == "привет" && !table.Contains("short"));
  table.SetLanguage("Latin");
  // A language that the header lacks empties the table but keeps the old name and raises no event.
  // The two changes are to English and to Russian; "english" in other letters was no change.
  EXPECT_EQ(std::tuple(table.Language(), table.Count(), changes), std::tuple("русский", 0, 2));
}

TEST_F(FrameworkFiles, BundlesLoadOneAtATimeAndTakeTheirAssetsAlong) {
  const std::string big(1 << 20, 'w');
  Write("broken.zip", "PK nonsense");
  zip_t* archive = zip_open(PathOf("good.zip").c_str(), ZIP_CREATE, nullptr);
  // libzip does not copy this buffer and reads it only in zip_close, so `big` must live until
  // then.
  zip_file_add(archive, "sea/waves.txt", zip_source_buffer(archive, big.data(), big.size(), 0), 0);
  zip_close(archive);

  AssetBundleManager bundles;
  int loads = 0;
  bundles.LoadedEvent.Add(Unowned(), [&] { ++loads; });
  for (const char* name : {"good.zip", "broken.zip"}) {
    // A broken archive is accepted too and raises the event like a good one; its failure shows
    // only later, when Get finds no bundle.
    EXPECT_TRUE(bundles.Load(PathOf(name)));
    EXPECT_FALSE(bundles.Load(PathOf("other.zip")));
    while (bundles.IsLoad()) bundles.Update();
  }
  EXPECT_EQ(loads, 2);
  EXPECT_FALSE(bundles.Get(PathOf("broken.zip")) || bundles.Load(PathOf("good.zip")));
  const auto asset = bundles.Get(PathOf("good.zip"))->LoadAsset("sea/waves.txt");
  EXPECT_TRUE(asset->Bytes == big);
  // Upload drops the bundle together with what was loaded from it, which empties the asset's
  // handle.
  bundles.Upload(PathOf("good.zip"));
  EXPECT_FALSE(asset);
}

// Starts each test with "/a" queued and an old file at "b", so that a test can see whether "b" was
// replaced or removed. The queue holds a pointer to the manager and is declared after it, so it is
// destroyed first.
struct Downloads : FrameworkFiles {
  Downloads() {
    Write("b", "stale");
    queue.ProgressEvent.Add(Unowned(), [this] { progress.push_back(queue.Progress()); });
    queue.DoneEvent.Add(Unowned(), [this] { ++ends; });
    server.Answer("/a", {.body = "ahoy"});
    queue.Add(server.Url("/a"), PathOf("a"));
  }

  void RunQueue() {
    for (int tries = 0; tries < 20000 && ends == 0; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      stage.Frames();
      manager.Update(0);
    }
    // One more update after the end, so that a second DoneEvent would be counted.
    manager.Update(0);
  }

  boats::TestServer server;
  DownloadManager manager;
  DownloadQueue queue{&manager};
  std::vector<float> progress;
  int ends = 0;
};

TEST_F(Downloads, AQueueFetchesItsFilesDecodedWithOneProgress) {
  const unsigned char deflated[] = {0x78, 0x9C, 0x2B, 0x4E, 0x4D, 0x04, 0x00, 0x02, 0x87, 0x01, 0x3A};
  server.Answer("/b", {.body = std::string(std::begin(deflated), std::end(deflated)),
                       .headers = {{"Content-Encoding", "deflate"}, {"Content-Type", "application/octet-stream"}}});
  queue.Add(server.Url("/b"), PathOf("b"));
  EXPECT_TRUE(queue.Download());
  EXPECT_FALSE(queue.Download());
  RunQueue();
  EXPECT_EQ(std::tuple(ends, queue.IsFail(), Read("a"), Read("b")), std::tuple(1, false, "ahoy", "sea"));
  // One file of two gives 0.5, both give 1.
  EXPECT_THAT(progress, ElementsAre(0.5f, 1));
  EXPECT_EQ(server.Requests().at(0).headers.at("User-Agent"), "runscope/0.1");
}

TEST_F(Downloads, AnItemThatFailsOrCannotStartEndsTheQueueOnceAndLeavesNoFile) {
  // The first address has no answer set up on the server, the second is empty and cannot start.
  // Either way the old "b" is gone and "c", queued behind it, is never fetched.
  for (const std::string& url : {server.Url("/missing"), std::string()}) {
    Write("b", "stale");
    // RunQueue stops at once unless this is zero.
    ends = 0;
    queue.Clear();
    queue.Add(server.Url("/a"), PathOf("a"));
    queue.Add(url, PathOf("b"));
    queue.Add(server.Url("/a"), PathOf("c"));
    EXPECT_TRUE(queue.Download());
    RunQueue();
    EXPECT_EQ(std::tuple(ends, queue.IsFail(), Read("b"), Read("c")), std::tuple(1, true, "none", "none"));
  }
}

TEST_F(Downloads, AbortedLoadersEndAtTheNextUpdate) {
  server.Hold();
  queue.Download();
  manager.AbortAll();
  EXPECT_EQ(ends, 0);
  // Aborting raises nothing by itself: the first update reports the end and the second must not
  // repeat it.
  manager.Update(0);
  manager.Update(0);
  EXPECT_TRUE(ends == 1 && queue.IsFail());
}

}  // namespace
}  // namespace framework
