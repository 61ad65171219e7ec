/*
 * Opens libcurl at run time and fills a table of its functions, once, on the first Get. Load finds
 * every listed symbol or throws, so callers needn't check the entries for null.
 */
#include "platform/net/curl_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

namespace platform {
namespace {

constexpr const char* kLibrary = "libcurl.so.4";

CurlLibrary Load() {
  // Never closed: the TLS library that it brings doesn't come apart cleanly.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) throw std::runtime_error(fmt::format("can't load {} ({})", kLibrary, dlerror()));
  // The cast takes its type from the field, so the compiler can't notice a name paired with the
  // wrong field.
  const auto find = [&]<class Function>(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) throw std::runtime_error(fmt::format("{} lacks {}", kLibrary, name));
  };
  // Starts all null: a field added to the struct needs its own line below.
  CurlLibrary curl{};
  find(curl.easyInit, "curl_easy_init");
  find(curl.easySetopt, "curl_easy_setopt");
  find(curl.easyGetinfo, "curl_easy_getinfo");
  find(curl.easyPerform, "curl_easy_perform");
  find(curl.easyCleanup, "curl_easy_cleanup");
  find(curl.easyStrerror, "curl_easy_strerror");
  find(curl.slistAppend, "curl_slist_append");
  find(curl.slistFreeAll, "curl_slist_free_all");
  find(curl.multiInit, "curl_multi_init");
  find(curl.multiAddHandle, "curl_multi_add_handle");
  find(curl.multiRemoveHandle, "curl_multi_remove_handle");
  find(curl.multiPerform, "curl_multi_perform");
  find(curl.multiPoll, "curl_multi_poll");
  find(curl.multiWakeup, "curl_multi_wakeup");
  find(curl.multiInfoRead, "curl_multi_info_read");
  find(curl.multiCleanup, "curl_multi_cleanup");
  return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
  // Threads that arrive together wait for one load. If Load throws, nothing is kept and the next
  // call tries again.
  static const CurlLibrary curl = Load();
  return curl;
}

}  // namespace platform
