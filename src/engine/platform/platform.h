#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { Linux, Windows, MacOS, Android, IPhone };

// What the application is, where it keeps its files, and what it asks of the system.
struct Platform {
  static constexpr int kNeverSleep = -1;

  static inline std::string identifier = "boats";
  static std::string version;
  static RuntimePlatform current;
  static inline int targetFrameRate = 60;

  // Set by UseDataFolder. Whoever writes a file creates the folder. The cache's is empty in a run that keeps its
  // cache in memory.
  static inline std::filesystem::path persistentDataPath;
  static inline std::filesystem::path temporaryCachePath;
  // Set at the start where the cache folder cannot serve: a cache only saves work, so the game plays on without it.
  static inline bool cacheInMemory = false;

  // Keeps all files in `folder`, or in the user's usual places for `identifier` when it is empty. Throws, with a line
  // fit for the user, when the usual data folder is one under home and the user has no home folder. Where the usual
  // cache is, its path is left empty instead, since a cache can be kept in memory.
  static void UseDataFolder(const std::filesystem::path& folder);
  // Where the temporary files go when all are kept in `folder`.
  static std::filesystem::path CacheFolderIn(const std::filesystem::path& folder) { return folder / "cache"; }

  // kNeverSleep keeps the screen lit; any other value leaves it to the system.
  static void SetSleepTimeout(int timeout);

  // Hands a web, mail or store address to the system. Any other kind is refused with a warning, because addresses
  // also come from servers. False when the address was not handed on.
  static bool OpenUrl(const std::string& url);
  // When set, receives the addresses in place of the system, and tells whether it took them.
  static inline std::function<bool(const std::string&)> urlOpener;
};

// Switches for reports about the engine's own use. This engine gathers none; a port that does must obey them.
struct UsageAnalytics {
  static inline bool enabled = true;
  static inline bool deviceStatsEnabled = true;
  static inline bool initializeOnStartup = true;
  static inline bool limitUserTracking = false;
  static inline bool performanceReportingEnabled = true;
  static inline bool collecting = true;
};

}  // namespace engine
