#pragma once

#include <curl/curl.h>

namespace platform {

// libcurl, loaded when the first transfer or mail is made. Most starts make none, and a program linked with it would
// look up the symbols of the thirty libraries that it brings (TLS, directories, Kerberos) at every start: a third of
// all that the loader binds before the game's first line runs.
struct CurlLibrary {
  // Throws if the library can't be loaded.
  static const CurlLibrary& Get();

  decltype(&curl_easy_init) easyInit;
  CURLcode (*easySetopt)(CURL*, CURLoption, ...);
  CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...);
  decltype(&curl_easy_perform) easyPerform;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_slist_append) slistAppend;
  decltype(&curl_slist_free_all) slistFreeAll;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_poll) multiPoll;
  decltype(&curl_multi_wakeup) multiWakeup;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_multi_cleanup) multiCleanup;
};

}  // namespace platform
