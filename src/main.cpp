#include <CLI/CLI.hpp>
#include <random>

#include "common/screen_size.h"
#include "common/settings.h"
#include "content/game.h"
#include "engine/core/assets.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/platform/standard_streams.h"
#include "engine/text/localization.h"

using namespace boats;
using namespace engine;

namespace {

constexpr int kBadUsage = 2;

// The build's own addresses are the defaults.
void AddAddressOptions(CLI::App& app, Settings& settings) {
  const auto add = [&](const char* option, std::string& setting, const char* builtIn, const char* form,
                       const char* help) {
    setting = builtIn;
    app.add_option(option, setting, help)->type_name(form)->group("The maker's addresses (what has none is left out)");
  };
  add("--analytics-host", settings.analyticsHost, BOATS_ANALYTICS_HOST, "HOST[:PORT]", "Where usage events are posted");
  add("--probe-host", settings.probeHost, BOATS_PROBE_HOST, "HOST[:PORT]", "Checked before any outward link opens");
  add("--banner-list", settings.bannerList, BOATS_BANNER_LIST, "URL", "The list of banners for parents");
  add("--store-url", settings.storeUrl, BOATS_STORE_URL, "URL", "The page on which the game is rated");
  add("--privacy-url", settings.privacyUrl, BOATS_PRIVACY_URL, "URL", "The privacy policy");
  add("--terms-url", settings.termsUrl, BOATS_TERMS_URL, "URL", "The terms of use");
  add("--support-mail", settings.supportMail, BOATS_SUPPORT_MAIL, "ADDRESS", "Where the contact mail goes");
}

// An empty folder stands for the user's usual places.
std::string CheckDataFolder(const std::string& folder) {
  const std::error_code error = folder.empty() ? std::error_code() : MakeWritableFolder(folder);
  return error ? fmt::format("cannot keep files in {}: {}", folder, error.message()) : "";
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

int Fail(const std::exception& reason, int status) {
  fmt::print(stderr, "boats: {}\n", reason.what());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  OpenClosedStandardStreams();
  CLI::App options("A touch game for small children: pick a boat and sail from port to port.", "boats");
  try {
    std::string language = Device::Language();
    const AppConfig config = ReadOptions(options, argc, argv, language);
    CheckAssets();
    Localization::SetLanguage(language);
    App(WithGame(config)).Run();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& helpOrVersion) {
    return options.exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    return Fail(error, kBadUsage);
  } catch (const std::exception& error) {
    return Fail(error, EXIT_FAILURE);
  }
}
