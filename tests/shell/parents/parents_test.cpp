/*
 * Tests what concerns the parents: consent, the gate, outward links, rating, mail and banners.
 * Maker provides the test server and records the addresses that the game opens, and AwaitNetwork
 * waits for what depends on the server. Tests prepare banners before Start, because the menu asks
 * for them when it opens, and they use Hold and Release to decide when replies arrive. The later
 * tests send bad lists and pictures and measure memory, the longest frame and what is left in
 * BannerLoader::banners.
 */
#include "content/parents/parents.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <fstream>

#include "common/constants_boat.h"
#include "common/settings.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "engine/render/art/bitmap.h"
#include "persistence/user_preferences.h"
#include "ride/road/boats_garrage.h"
#include "shell/parents/banner_loader.h"
#include "shell/parents/internet_checker.h"
#include "shell/parents/mail.h"
#include "shell/parents/rate_manager.h"
#include "support/analytics_queue.h"
#include "support/hostile_pictures.h"
#include "support/outdoor_steps.h"
#include "support/parent_steps.h"
#include "support/ride_steps.h"

namespace boats {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

bool Shows(std::string_view name) { return bool(FindObject(name)); }

// Linux lists each open descriptor of the process in this folder, so the entries that lead to a
// socket are the connections it holds.
int OpenSockets() {
  return std::ranges::count_if(std::filesystem::directory_iterator("/proc/self/fd"),
                               [](const auto& entry) { return entry.is_socket(); });
}

TEST(DefaultBuild, HasNoOutwardLinkAndOpensNoConnection) {
  // The game is told that it has a network, so its silence cannot be put down to being offline.
  Device::forcedReachability = NetworkReachability::ViaLocalNetwork;
  Platform::urlOpener = [](const std::string& url) {
    ADD_FAILURE() << url;
    return false;
  };
  const int socketsBefore = OpenSockets();
  Player player;
  // Compared after each frame and not just at the end, so a connection that is closed again later
  // is noticed too.
  player.afterFrame = [&] { ASSERT_EQ(OpenSockets(), socketsBefore); };
  UserPreferences::Instance()->SetSession(2);
  player.Wait(1.5f);
  // With a store address set, the logo gives way to the star in this session and has scale 0;
  // without one it must stay.
  EXPECT_EQ(FindObject("Logo").LocalScale().x, 1);
  TapAndSettle(player, "TermsButton");
  EXPECT_TRUE(Shows("TermsView"));
  TapAndSettle(player, "CloseButton");
  player.ReachMainMenu();
  TapAndSettle(player, "ParentsButton");
  AnswerGate(player, true);
  player.Wait(12);
  EXPECT_TRUE(Shows("ForParents") && !Shows("Link") && !Shows("RateStar") && !Shows("Banners"));
  // RTLD_NOLOAD loads nothing and gives a handle only if the library is already in the process, so
  // null means that nothing has pulled it in.
  EXPECT_EQ(dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD), nullptr) << "the network library slows every start";
}

TEST(Consent, BlocksTheMenuUntilAcceptedAndThenStaysAway) {
  Maker maker;
  const ScratchFolder data;
  for (const bool firstRun : {true, false}) {
    // Both runs share one data folder, so the second finds the acceptance that the first has
    // stored.
    Player player({.dataFolder = data.Path()});
    player.Wait(1);
    ASSERT_EQ(Shows("Consent"), firstRun);
    if (!firstRun) break;
    TapAndSettle(player, "ParentsButton");
    TapAndSettle(player, "PrivacyButton");
    // The tap on ParentsButton must not reach the menu behind the question.
    EXPECT_FALSE(Shows("ParentGate"));
    // Offline, the same button shows the text within the game, so the list of opened addresses
    // still holds only the one from before.
    Device::forcedReachability = NetworkReachability::NotReachable;
    TapAndSettle(player, "PrivacyButton");
    EXPECT_TRUE(Shows("PrivacyView"));
    EXPECT_THAT(maker.opened, ElementsAre("https://maker.example/privacy"));
    TapAndSettle(player, "CloseButton");
    player.ReachMainMenu();
  }
}

TEST(Probe, OnlyA204InTimeCountsAsConnected) {
  using enum ConnectionStatus;
  Maker maker;
  Stage stage;
  for (const auto& [reply, status] :
       {std::pair{204, CONNECTED}, {200, WALLED_GARDEN}, {500, ERROR}, {0, NO_DNS_CONNECTION}}) {
    // A reply of 0 stands for silence: the server holds its answers, so the probe has to run out
    // of time. It comes last because nothing releases the server again.
    reply == 0 ? maker.server.Hold() : maker.server.Answer("/internet", {reply});
    std::string calls;
    for (int i = 0; i < 2; ++i) {
      // The second check starts while the first is under way, and both callers must be answered:
      // "yy" when connected, otherwise "nn". A 200 is no success, as the login page of a public
      // network answers so too.
      InternetChecker::Instance()->InternetCheckRunAction({Unowned(), [&] { calls += 'y'; }},
                                                          {Unowned(), [&] { calls += 'n'; }});
    }
    AwaitNetwork(stage, "both checks", [&] { return calls.size() == 2; });
    EXPECT_EQ(calls, status == CONNECTED ? "yy" : "nn");
    EXPECT_EQ(InternetChecker::Status, status);
  }
}

TEST(Store, OnlyAnAddressThatWasHandedOnMarksTheGameAsRated) {
  Stage stage;
  const auto preferences = UserPreferences::Instance();
  // The third address meets an opener that would take it, so only its scheme can be the reason
  // that the game is not marked as rated.
  for (const auto& [address, openerTakesIt, rated] : {std::tuple{"https://store.example/boats", true, true},
                                                      {"https://store.example/boats", false, false},
                                                      {"ftp://store.example/boats", true, false}}) {
    Settings::Current().storeUrl = address;
    Platform::urlOpener = [&](const std::string&) { return openerTakesIt; };
    preferences->SetIsRated(false);
    RateManager::GoToStore();
    EXPECT_EQ(preferences->IsRated(), rated) << address << (openerTakesIt ? " taken" : " refused");
  }
  // The opener refers to a variable of the loop, which is gone by now, and both settings are
  // shared by the whole process.
  Platform::urlOpener = nullptr;
  Settings::Current() = {};
}

TEST(ContactMail, EscapesAllButTheUnreservedCharacters) {
  MailMessage message("a@b.example");
  message.SetSubject("Q&A? é~");
  message.SetBody("App: Boats\nVersion: 1.2 (Android OS 10)\n");
  // A bare & in the subject would begin a new field of the address. The é becomes its two UTF-8
  // bytes, %C3%A9, a space becomes %20, and ~ stays as it is.
  EXPECT_EQ(message.GetMailRequest(),
            "mailto:a@b.example?subject=Q%26A%3F%20%C3%A9~&body=App%3A%20Boats%0AVersion%3A%201.2%20%28Android%20OS%"
            "2010%29%0A");
}

// The main menu of a second session, with every address set.
struct Parents : testing::Test {
  void Start() {
    player.emplace();
    // The session is set after the player exists but before the menu opens, since the menu's
    // rating star depends on it.
    UserPreferences::Instance()->SetSession(2);
    player->ReachMainMenu();
    player->Wait(1);
  }
  void Tap(const Spot& spot) { TapAndSettle(*player, spot); }
  void AwaitOpened(std::size_t count) {
    // Compares for equality, so `count` is the total since the test began and not the number of
    // new addresses.
    AwaitNetwork(*player, "the browser", [&] { return maker.opened.size() == count; });
    player->Wait(0.6f);
  }
  // Lets the downloads that are under way end, whatever their outcome.
  void AwaitRequests(std::size_t count) {
    AwaitNetwork(*player, "the requests", [&] { return maker.server.Requests().size() >= count; });
    // The server's count tells that requests have arrived, not that their replies have been dealt
    // with, so two more seconds follow.
    const float until = Time::Now() + 2;
    AwaitNetwork(*player, "the replies", [=] { return Time::Now() > until; });
  }

  // Members are destroyed in reverse order, so the server outlives the player that talks to it.
  // The optional lets a test set up answers and settings before the player exists.
  Maker maker;
  std::optional<Player> player;
};

TEST_F(Parents, ThePageOpensOnlyThroughTheGateAndItsLinksOnlyAfterTheProbe) {
  Start();
  Tap("ParentsButton");
  AnswerGate(*player, false);
  EXPECT_FALSE(Shows("ForParents"));
  Tap("ParentsButton");
  AnswerGate(*player, true);
  Tap("TermsButton");
  AwaitOpened(1);

  // From here on the probe finds a network that is not really open, so the next link must end in
  // an alert.
  maker.server.Answer("/internet", {200});
  Tap("PrivacyButton");
  AwaitNetwork(*player, "the alert", [] { return Shows("ConnectionAlert"); });
  player->Wait(0.6f);
  Tap("OkButton");
  Tap("ContactButton");
  // The privacy address is missing because the probe stopped it. The letter went out under the
  // same reply, so mail does not depend on the probe.
  EXPECT_THAT(
      maker.opened,
      ElementsAre("https://maker.example/terms",
                  testing::StartsWith("mailto:help@maker.example?subject=Boats&body=App%3A%20Boats%0AVersion")));
  EXPECT_FALSE(Shows("ForParents"));
}

TEST_F(Parents, TheFirstMenusStarLeadsThroughTheGateToTheStoreOnce) {
  Start();
  EXPECT_EQ(FindObject("Logo").LocalScale().x, 0);
  Tap("RateStar");
  Tap("YesButton");
  // The first yes says that the game is liked, the second agrees to rate it.
  Tap("YesButton");
  AnswerGate(*player, false);
  EXPECT_FALSE(UserPreferences::Instance()->IsRated());
  // A wrong answer at the gate leaves the second question standing, so one yes leads back to the
  // gate.
  Tap("YesButton");
  AnswerGate(*player, true);
  AwaitOpened(1);
  player->Wait(1);
  EXPECT_THAT(maker.opened, ElementsAre("https://store.example/boats"));
  EXPECT_TRUE(UserPreferences::Instance()->IsRated() && !Shows("RatePopup") &&
              !FindObject("RateStar").Child(0).ActiveSelf());
  EXPECT_EQ(FindObject("Logo").LocalScale().x, 1);
  // Asking through the star does not count towards the askings after a road.
  EXPECT_EQ(UserPreferences::Instance()->RateShowCount(), 0);
}

TEST_F(Parents, TheStarAlsoAsksOutdoors) {
  Start();
  Tap("PlayButton");
  AwaitGarage(*player);
  Tap("RateStar");
  EXPECT_TRUE(Shows("RatePopup"));
}

TEST_F(Parents, TheRateLinkAsksNoSecondGateAndEachStepIsCounted) {
  Settings::Current().analyticsHost = maker.server.Host();
  Start();
  Tap("ParentsButton");
  AnswerGate(*player, true);
  Tap("RateButton");
  AwaitOpened(1);
  EXPECT_THAT(maker.opened, ElementsAre("https://store.example/boats"));
  const std::vector<std::string> steps{"tapon_settings_button", "tapon_ads_parentgatetrue",
                                       "rate_single_popup_parent_gate", "settings_open", "rate_rateapp"};
  std::vector<std::string> sent = QueuedEventNames();
  // Other events may come in between, so they are dropped first. What remains must match in order
  // and number, so a step that is sent twice fails as well.
  std::erase_if(sent, [&](const std::string& name) { return std::ranges::count(steps, name) == 0; });
  EXPECT_EQ(sent, steps);
}

TEST_F(Parents, NotLikingTheGameEndsTheAskingAndOffersALetterBehindTheGate) {
  Start();
  Tap("RateStar");
  Tap("NoButton");
  // This yes accepts the offer to write a letter, and nothing may open before the gate is passed.
  Tap("YesButton");
  EXPECT_THAT(maker.opened, IsEmpty());
  AnswerGate(*player, true);
  EXPECT_THAT(maker.opened, ElementsAre(testing::StartsWith("mailto:")));
  player->JumpTo(ConstantsBoat::mainMenuScene);
  EXPECT_FALSE(UserPreferences::Instance()->LikeApp() || FindObject("RateStar").Child(0).ActiveSelf());
}

TEST_F(Parents, AfterARoadItAsksOnceHoweverManyMenusCameBeforeUntilDeclined) {
  Start();
  // Further menus before the ride must not use up the question that comes after a road.
  for (int i = 0; i < 2; ++i) player->JumpTo(ConstantsBoat::mainMenuScene);
  StartRide(*player);
  for (int road = 1; road <= 2; ++road) {
    // Raising the event by hand spares the test from sailing a whole road.
    BoatsGarrage::onBoatsReLoaded.Raise();
    player->Wait(0.6f);
    EXPECT_EQ(UserPreferences::Instance()->RateShowCount(), road);
    Tap("YesButton");
    // Closing the question leaves it to come back after the next road, while a no ends it, so the
    // third road must stay silent.
    road == 1 ? Tap("CloseButton") : Tap("NoButton");
  }
  BoatsGarrage::onBoatsReLoaded.Raise();
  EXPECT_FALSE(Shows("RatePopup"));
}

TEST_F(Parents, ABannerIsStoredAsItCameAndOpensBehindTheGate) {
  maker.server.Answer("/ships.png", {.body = PngOf("popups/goodbye")});
  maker.OfferBanners({{"/ships.png", "https://maker.example/ships"}});
  Start();
  AwaitNetwork(*player, "the banner", [] { return Shows("Banner"); });
  // The size on disk equals that of the served file, as the picture is kept without being encoded
  // again.
  EXPECT_EQ(std::filesystem::file_size(Platform::persistentDataPath / "banner_0.png"), PngOf("popups/goodbye").size());
  Tap("Banner");
  EXPECT_THAT(maker.opened, IsEmpty());
  AnswerGate(*player, true);
  AwaitOpened(1);
  EXPECT_THAT(maker.opened, ElementsAre("https://maker.example/ships"));

  player->JumpTo(ConstantsBoat::mainMenuScene);
  AwaitNetwork(*player, "the stored banner", [] { return Shows("Banner"); });
  Device::forcedReachability = NetworkReachability::NotReachable;
  Tap("Banner");
  // Offline the alert comes in place of the gate, so no parent solves it for a link that cannot
  // open.
  EXPECT_TRUE(Shows("ConnectionAlert") && !Shows("ParentGate"));
}

TEST_F(Parents, BadPicturesAndForeignAddressesNeverBecomeBanners) {
  const std::string good = PngOf("popups/goodbye");
  maker.server.Answer("/good.png", {.body = good});
  maker.server.Answer("/broken.png", {.body = "no picture"});
  // A valid picture followed by 5 MiB of spaces, so that only its size can be the reason to refuse
  // it.
  maker.server.Answer("/huge.png", {.body = good + std::string(5 << 20, ' ')});
  const std::string link = "https://maker.example";
  maker.OfferBanners({{"/broken.png", link},
                      {"/huge.png", link},
                      {"file:///etc/passwd", link},
                      {maker.server.Host() + "/good.png", link},
                      {"/good.png", "mailto:x@y.example"}});
  Start();
  AwaitNetwork(*player, "the good picture",
               [] { return BannerLoader::banners.size() == 5 && BannerLoader::banners[4].isDownloaded; });
  // The good picture may be there before the others are judged, so they get time to end before
  // their slots are looked at.
  AwaitRequests(4);
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_FALSE(BannerLoader::banners[slot].isDownloaded || exists(BannerLoader::banners[slot].localImagePath))
        << slot;
  }
  player->JumpTo(ConstantsBoat::mainMenuScene);
  // The fifth picture did arrive, but its link is a mail address, so it must not be shown either.
  EXPECT_FALSE(Shows("Banner"));
}

// What the process holds now and at most since the last call, in MiB.
std::pair<int, int> MemoryNowAndAtPeak() {
  std::map<std::string, int> fields;
  std::ifstream status("/proc/self/status");
  for (std::string name; status >> name;) {
    // The first word of each line is its name. For the two wanted ones the number behind it is
    // read, in kB, and the rest of the line is skipped.
    if (name == "VmRSS:" || name == "VmHWM:") status >> fields[name];
    status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  // Writing 5 here makes Linux reset the peak to the present use, so the next call reports only
  // the peak reached since this one. The temporary stream is closed, and so written, at the end of
  // the statement.
  std::ofstream("/proc/self/clear_refs") << "5";
  return {fields["VmRSS:"] / 1024, fields["VmHWM:"] / 1024};
}

TEST_F(Parents, APictureThatInflatesToGigabytesTakesNoMoreMemoryThanItsPixels) {
  maker.server.Answer("/bomb.png", {.body = ExplodingPng(kLargestDecodedSide, std::size_t{1} << 30)});
  maker.OfferBanners({{"/bomb.png", "https://maker.example/bomb"}});
  // The picture is held back until the menu is up, so that the loading of the scene counts towards
  // the starting value and not towards the picture.
  maker.server.Hold();
  Start();
  // This call also resets the peak, so it has to come right before the release.
  const int before = MemoryNowAndAtPeak().first;
  maker.server.Release();
  AwaitNetwork(*player, "the banner", [] { return Shows("Banner"); });
  // Its pixels are 16 MiB; the whole of its data would be a thousand.
  EXPECT_LT(MemoryNowAndAtPeak().second - before, 256) << "MiB";
}

TEST_F(Parents, APictureOfEndlessScansHoldsNoFrameUpAndIsRefused) {
  maker.server.Answer("/scans.jpg", {.body = JpegOfEndlessScans(kLargestDecodedSide, 10'000)});
  maker.OfferBanners({{"/scans.jpg", "https://maker.example/scans"}});
  maker.server.Hold();
  Start();
  auto last = std::chrono::steady_clock::now();
  std::chrono::duration<float> longest{};
  // Measures the real time between the ends of two frames; decoding on the main thread would show
  // up as one long gap.
  player->afterFrame = [&] {
    const auto now = std::chrono::steady_clock::now();
    longest = std::max<std::chrono::duration<float>>(longest, now - last);
    last = now;
  };
  bool refused = false;
  // Listening starts before the release, so the message cannot be missed.
  const int listener = Log::AddListener(
      [&](LogType, const std::string& message) { refused |= message == "Banner 0 has no picture that can be shown"; });
  maker.server.Release();
  AwaitNetwork(*player, "the picture's fate",
               [&] { return refused || (!BannerLoader::banners.empty() && BannerLoader::banners[0].isDownloaded); });
  // The listener refers to a local variable, so it must be gone before the test returns.
  Log::RemoveListener(listener);
  ASSERT_EQ(BannerLoader::banners.size(), 1u);
  EXPECT_FALSE(BannerLoader::banners[0].isDownloaded || exists(BannerLoader::banners[0].localImagePath));
  // Decoding it in a frame took half a minute.
  EXPECT_LT(longest.count(), 5) << "seconds in a frame";
}

// The scene's banner, on a server that takes requests and answers none until it is released.
class BannerRequests : public testing::Test {
 protected:
  static constexpr float kTimeOut = 0.5f;

  void Start() {
    {
      const BuildScope scope;
      AddBanner(AddSceneUi());
    }
    // Shortened before the test lets the stage run, so that even the first request is made with
    // it.
    FindObject("Banners").Get<BannerLoader>()->requestTimeOut = kTimeOut;
  }
  // Releases the answers once the time-out of the first request to `server` has long passed.
  void OutwaitTheTimeOut(TestServer& server) {
    // The time-out cannot have begun before a request has reached the server, so the waiting
    // starts from there.
    AwaitNetwork(stage, "the request", [&] { return !server.Requests().empty(); });
    WaitInRealTime(kTimeOut + 1);
    server.Release();
    // Leaves a late answer time to arrive, so that one still being listened to would show in the
    // checks that follow.
    WaitInRealTime(1);
  }
  void WaitInRealTime(float seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    // The wait goes through AwaitNetwork and not through a sleep, so the stage is not stopped
    // meanwhile.
    AwaitNetwork(stage, "the time", [&] { return std::chrono::steady_clock::now() > until; });
  }

  Maker maker;
  Stage stage;
};

TEST_F(BannerRequests, GiveUpOnAListThatNeverComes) {
  maker.server.Answer("/ships.png", {.body = PngOf("popups/goodbye")});
  maker.OfferBanners({{"/ships.png", "https://maker.example/ships"}});
  maker.server.Hold();
  Start();
  OutwaitTheTimeOut(maker.server);
  EXPECT_EQ(BannerLoader::banners.size(), 0u) << "the list came after its time-out";
}

TEST_F(BannerRequests, GiveUpOnAPictureThatNeverComes) {
  // Pictures get a server of their own, so the list arrives at once and only the picture is held
  // back. That is why one banner is expected here, without a picture, and none in the test before.
  TestServer pictures;
  pictures.Answer("/ships.png", {.body = PngOf("popups/goodbye")});
  pictures.Hold();
  maker.OfferBanners({{pictures.Url("/ships.png"), "https://maker.example/ships"}});
  Start();
  OutwaitTheTimeOut(pictures);
  ASSERT_EQ(BannerLoader::banners.size(), 1u);
  EXPECT_FALSE(BannerLoader::banners[0].isDownloaded || exists(BannerLoader::banners[0].localImagePath));
}

TEST(BannerList, AMalformedOrOversizedListIsNoList) {
  const auto list = [](const std::string& groups) { return R"({"marketingBannersLocolized": )" + groups + "}"; };
  // Makes 101 empty groups, each harmless by itself, so that only their number can be the reason
  // to refuse the list.
  std::string many = "[{}";
  for (int i = 0; i < 100; ++i) many += ",{}";
  for (const std::string& bad :
       {std::string("<html>"), std::string("{}"), list("7"), list(many + "]"),
        list(R"([{"bannersLocalized": [{"url": 5}]}])"), std::string(100000, '[') + std::string(100000, ']')}) {
    EXPECT_FALSE(MarketingBannersData::Parse(bad)) << bad.substr(0, 80);
  }
  // Empty groups and unknown keys are no errors: both groups are kept, although neither has a
  // usable banner.
  EXPECT_EQ(
      MarketingBannersData::Parse(list(R"([{}, {"bannersLocalized": [{"x": 1}]}])"))->marketingBannersLocolized.size(),
      2u);
}

}  // namespace
}  // namespace boats
