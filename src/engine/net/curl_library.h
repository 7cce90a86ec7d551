#pragma once

#include <curl/curl.h>

namespace engine {

// The calls that requests make into libcurl. The library and all that it needs take longer to load than the rest of
// the game's start, so it is loaded only when the first request is sent: a game without addresses never loads it.
struct CurlLibrary {
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_slist_append) slistAppend;
  decltype(&curl_slist_free_all) slistFreeAll;
};

// Null when libcurl cannot be loaded; it is tried once.
const CurlLibrary* Curl();

}  // namespace engine
