#include <CLI/CLI.hpp>
#include <cstdio>
#include <functional>
#include <random>
#include <string_view>

#include "common/address_checks.h"
#include "common/screen_size.h"
#include "common/settings.h"
#include "content/game.h"
#include "engine/core/assets.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/limits.h"
#include "engine/platform/memory.h"
#include "engine/platform/platform.h"
#include "engine/platform/standard_streams.h"
#include "engine/platform/write_failures.h"
#include "engine/text/localization.h"

using namespace boats;
using namespace engine;

namespace {

constexpr int kBadUsage = 2;

// A menu, a ride and an island in a window opened 13 files at once, and 47 while a full list of banners came in beside
// a sound server, which the need leaves as much again for a graphics card's driver and the desktop's services. They
// took 460 MiB of address space and 155 MiB of data on 15 cores, for each of which the GL driver starts two threads.
// Below about 420 MiB or 100 MiB the start runs out of memory, and some libraries crash where theirs runs out.
constexpr std::uint64_t kMiB = 1 << 20;
constexpr Needs kNeeds{.openFiles = 128, .addressSpace = 768 * kMiB, .data = 256 * kMiB};

// The longest names that the game writes in a data folder and in its cache: the side files of the store of usage
// events and of the batch being sent.
constexpr std::string_view kLongestKept = "prefs-user-prefs-sync.txt.new-XXXXXX";
constexpr std::string_view kLongestCached = "prefs-user-prefs-tmp.txt.new-XXXXXX";

using Check = std::function<std::string(const std::string&)>;

// The build's own addresses are the defaults.
void AddAddressOptions(CLI::App& app, Settings& settings) {
  const auto add = [&](const char* option, std::string& setting, const char* builtIn, const char* form,
                       const char* help, const Check& check) {
    setting = builtIn;
    app.add_option(option, setting, help)
        ->type_name(form)
        ->check(CLI::Validator(check, ""))
        ->group("The maker's addresses (what has none is left out)");
  };
  const Check host = [](const std::string& value) { return HostProblem(value, false); };
  const Check hostOrUrl = [](const std::string& value) { return HostProblem(value, true); };
  const Check page = [](const std::string& value) { return WebAddressProblem(value, false); };
  const Check store = [](const std::string& value) { return WebAddressProblem(value, true); };
  add("--analytics-host", settings.analyticsHost, BOATS_ANALYTICS_HOST, "HOST[:PORT]", "Where usage events are posted",
      hostOrUrl);
  add("--probe-host", settings.probeHost, BOATS_PROBE_HOST, "HOST[:PORT]", "Checked before any outward link opens",
      host);
  add("--banner-list", settings.bannerList, BOATS_BANNER_LIST, "URL", "The list of banners for parents", page);
  add("--store-url", settings.storeUrl, BOATS_STORE_URL, "URL", "The page on which the game is rated", store);
  add("--privacy-url", settings.privacyUrl, BOATS_PRIVACY_URL, "URL", "The privacy policy", page);
  add("--terms-url", settings.termsUrl, BOATS_TERMS_URL, "URL", "The terms of use", page);
  add("--support-mail", settings.supportMail, BOATS_SUPPORT_MAIL, "ADDRESS", "Where the contact mail goes",
      MailAddressProblem);
}

// Tried with the longest name, so that a path near the system's limit is refused now rather than failing every save.
std::string DataFolderProblem(const std::filesystem::path& folder) {
  const std::error_code error = MakeWritableFolder(folder, kLongestKept.size());
  return error ? fmt::format("cannot keep files in {}: {}", folder.string(), error.message()) : "";
}

std::string CheckDataFolder(const std::string& folder) {
  if (folder.empty()) return "wants a folder (leave the option out for the usual one)";
  return DataFolderProblem(folder);
}

// The usual folder gets the same check as one that is given.
void CheckUsualDataFolder() {
  const std::string problem = DataFolderProblem(Platform::persistentDataPath);
  if (!problem.empty()) throw std::runtime_error(problem + " (give another folder with --data-dir)");
}

// Empty where the cache folder can serve.
std::string CacheFolderProblem(const std::filesystem::path& cache) {
  if (cache.empty()) return "no home folder to keep the cache in";
  const std::error_code error = MakeWritableFolder(cache, kLongestCached.size());
  return error ? fmt::format("cannot keep files in {}: {}", cache.string(), error.message()) : "";
}

// A cache only saves work, so where it cannot serve, the usual one or that in a given folder, the game says so and
// keeps the cache in memory for the run, as a desktop's graphics driver does with its own.
void CheckCacheFolder() {
  const std::string problem = CacheFolderProblem(Platform::temporaryCachePath);
  if (problem.empty()) return;
  std::fprintf(stderr, "boats: %s, so the cache is kept in memory\n", problem.c_str());
  Platform::cacheInMemory = true;
}

// Only a value given on the command line: one that the system gives and the table lacks means English.
void CheckLanguage(const CLI::App& options, const std::string& language) {
  const std::vector<std::string> known = Localization::LanguageCodes();
  if (options.count("--language") == 0 || std::ranges::find(known, language) != known.end()) return;
  throw CLI::ValidationError("--language", fmt::format("wants one of {}", fmt::join(known, ", ")));
}

AppConfig ReadOptions(CLI::App& app, int argc, char** argv, std::string& language) {
  AppConfig config;
  app.set_version_flag("--version", "Boats " + Platform::version);
  app.add_option_function<std::string>(
         "--size", [&](const auto& size) { SetScreenSize(config, size); }, "The window's size (1280x720)")
      ->type_name("WxH");
  app.add_flag("--fullscreen", config.fullscreen, "Fill the screen");
  app.add_option("--data-dir", config.dataFolder, "Where the game keeps its files")
      ->type_name("DIR")
      ->check(CLI::Validator(CheckDataFolder, ""));
  app.add_option("--language", language, "en, ar, he, ja or ko (the system's)")->type_name("CODE");
  app.add_flag("--debug", Settings::Current().debug, "Show the debug log and the frame statistics");
  AddAddressOptions(app, Settings::Current());
  app.parse(argc, argv);
  config.seed = std::random_device()();
  return config;
}

void CheckAssets() {
  for (const char* kind : {"art", "sound", "text"}) {
    const std::filesystem::path folder = AssetsFolder() / kind;
    if (!std::filesystem::is_directory(folder))
      throw std::runtime_error("the assets are missing: no " + folder.string());
  }
}

// Not fmt::print, which throws when standard error cannot be written, as when its reader has gone or its disk is full.
int Fail(const std::string& reason, int status) {
  std::fprintf(stderr, "boats: %s\n", reason.c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  OpenClosedStandardStreams();
  LetFailedWritesFail();
  ReserveLittleForThreads();
  CLI::App options("A touch game for small children: pick a boat and sail from port to port.", "boats");
  try {
    CheckLimits(kNeeds);
    std::string language = Device::Language();
    const AppConfig config = ReadOptions(options, argc, argv, language);
    CheckAssets();
    CheckLanguage(options, language);
    Platform::UseDataFolder(config.dataFolder);
    if (config.dataFolder.empty()) CheckUsualDataFolder();
    CheckCacheFolder();
    Localization::SetLanguage(language);
    App(WithGame(config)).Run();
    return App::ExitStatus(EXIT_SUCCESS);
  } catch (const CLI::Success& helpOrVersion) {
    return options.exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    return Fail(error.what(), kBadUsage);
  } catch (const std::bad_alloc&) {
    const std::string limit = MemoryLimitNote();
    return App::ExitStatus(Fail(limit.empty() ? "out of memory" : "out of memory: " + limit, EXIT_FAILURE));
  } catch (const std::system_error& error) {
    return App::ExitStatus(Fail(IsThreadRefusal(error) ? ThreadRefused().what() : error.what(), EXIT_FAILURE));
  } catch (const std::exception& error) {
    return App::ExitStatus(Fail(error.what(), EXIT_FAILURE));
  }
}
