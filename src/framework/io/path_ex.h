/*
 * Converts the separators in path strings and joins paths, working on the text alone. Every join
 * ends in the two-part Combine, so its result has forward slashes on any platform.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

namespace framework::PathEx {

inline std::string Path2Fs(std::string thePath) {
  std::ranges::replace(thePath, '\\', '/');
  return thePath;
}

inline std::string Path2Bs(std::string thePath) {
  std::ranges::replace(thePath, '/', '\\');
  return thePath;
}

inline std::string GetPath(std::string thePath) { return Path2Fs(std::move(thePath)); }

// With forward slashes. A rooted part replaces what comes before it.
inline std::string Combine(const std::string& thePath1, const std::string& thePath2) {
  // An empty second part is kept from the join, which would add a trailing separator: "a" and ""
  // give "a", not "a/".
  return Path2Fs(thePath2.empty() ? thePath1 : (std::filesystem::path(thePath1) / thePath2).string());
}

inline std::string Combine2Fs(const std::string& thePath1, const std::string& thePath2) {
  return Combine(thePath1, thePath2);
}

inline std::string Combine(const std::string& thePath1, const std::string& thePath2, const std::string& thePath3) {
  return Combine(Combine(thePath1, thePath2), thePath3);
}

}  // namespace framework::PathEx
