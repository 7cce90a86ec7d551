/*
 * Loads libcurl at run time and looks up by name the calls that CurlLibrary holds. Curl loads on
 * its first call and keeps the result, so a failure is remembered too. A library that lacks even
 * one of the calls counts as not loaded, so callers never see a half-filled table.
 */
#include "engine/net/curl_library.h"

#include <dlfcn.h>

#include <optional>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr char kName[] = "libcurl.so.4";

// Function is deduced from the member passed in, so nothing checks that the member fits the name.
template <class Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// Never unloaded: a request in a static object may end after any static of ours.
std::optional<CurlLibrary> Load() {
  // RTLD_NOW makes unresolved symbols fail here rather than in the middle of a request.
  void* const library = dlopen(kName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    Log::Warning("Cannot load {}, so nothing is sent: {}", kName, dlerror());
    return std::nullopt;
  }
  CurlLibrary curl{};
  const bool complete =
      Find(library, "curl_easy_init", curl.easyInit) && Find(library, "curl_easy_setopt", curl.easySetopt) &&
      Find(library, "curl_easy_getinfo", curl.easyGetinfo) && Find(library, "curl_easy_cleanup", curl.easyCleanup) &&
      Find(library, "curl_easy_strerror", curl.easyStrerror) && Find(library, "curl_multi_init", curl.multiInit) &&
      Find(library, "curl_multi_add_handle", curl.multiAddHandle) &&
      Find(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
      Find(library, "curl_multi_perform", curl.multiPerform) &&
      Find(library, "curl_multi_info_read", curl.multiInfoRead) &&
      Find(library, "curl_slist_append", curl.slistAppend) && Find(library, "curl_slist_free_all", curl.slistFreeAll);
  if (!complete) {
    Log::Warning("{} lacks a call that requests need, so nothing is sent", kName);
    return std::nullopt;
  }
  return curl;
}

}  // namespace

const CurlLibrary* Curl() {
  static const std::optional<CurlLibrary> curl = Load();
  return curl ? &*curl : nullptr;
}

}  // namespace engine
