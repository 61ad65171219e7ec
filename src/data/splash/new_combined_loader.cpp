/*
 * Turns each requested file into a coroutine that downloads it, checks what arrived and ends its
 * batch task with the verdict and both callbacks. JSON text is handed to the success callback,
 * while an archive is written to disk and its callback gets no data.
 */
#include "data/splash/new_combined_loader.h"

#include "data/config/config_cache.h"
#include "data/config/content_paths.h"
#include "data/loading/fetch.h"
#include "engine/assets/bundle.h"
#include "engine/core/log.h"
#include "platform/storage/files.h"

namespace marvolune {
namespace {

// Works in two passes, checking every entry before writing any, so one unreadable JSON file
// refuses the archive while the folder is still untouched. A failed write stops the second pass,
// but the files written before it stay.
bool Unpack(std::string_view archive, const std::filesystem::path& folder) {
  const std::shared_ptr<Bundle> bundle = Bundle::Open(archive);
  if (!bundle) return false;

  std::map<std::string, std::string_view> files;
  for (const Bundle::Entry& entry : bundle->Entries()) {
    // Keeps what follows the last slash: `a/b/store.json` becomes `store.json`. Without a slash,
    // `npos + 1` wraps to 0 and the whole name is kept; a folder entry such as `a/` becomes empty
    // and is skipped.
    const std::string name = entry.name.substr(entry.name.find_last_of("/\\") + 1);
    if (name.empty() || name == "." || name == "..") continue;
    // Some archivers add hidden companions of each file, which are no JSON despite their name.
    if (name.ends_with(".json") && !name.starts_with('.') && !ConfigTool::IsReadable(entry.bytes)) return false;
    // Of two entries with the same last name, the later one wins. The map holds views, not copies,
    // so the bytes must outlive the writing below.
    files[name] = entry.bytes;
  }

  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return std::all_of(files.begin(), files.end(),
                     [&](const auto& file) { return platform::WriteFile(folder / file.first, file.second); });
}

// Takes its parameters by value, since the coroutine goes on after the caller's variables are
// gone.
Routine LoadJson(LoadTaskPtr task, std::string url, TextAction success, Action failure) {
  Log("qwv  remote json {}", url);
  Download download;
  co_await download.Run(url, kTextTimeoutSeconds);
  const platform::WebRequest& request = *download.request;
  const bool usable = request.Succeeded() && ConfigTool::IsReadable(request.body);
  if (!usable) {
    // A transfer that succeeded but brought unreadable text is logged as `DataProcessingError`,
    // not as a success.
    const auto result = request.Succeeded() ? platform::WebResult::DataProcessingError : request.result;
    LogError("result error {} {}", NameOf(result), url);
  }
  task->End(usable, std::bind_front(success, request.body), failure);
}

Routine LoadZip(LoadTaskPtr task, std::string url, std::string folder, Action success, Action failure) {
  Log("qwv  remote zip {}", url);
  Download download;
  co_await download.Run(url, kTextTimeoutSeconds);
  const bool unpacked = download.request->Succeeded() && Unpack(download.request->body, folder);
  if (!unpacked) LogError("result error {}", url);
  task->End(unpacked, success, failure);
}

}  // namespace

void NewCombinedLoader::InjectLoadJson(ConfigFileType kind, TextAction success, Action failure) {
  Add(LoadJson, RemoteConfigPaths::GetPath(kind), std::move(success), std::move(failure));
}

void NewCombinedLoader::InjectLoadZip(ConfigFileType kind, Action success, Action failure) {
  const std::string folder =
      kind == ConfigFileType::ZipThumb ? ByteConfigPath::ThumbDir() : ByteConfigPath::LocalConfigDir();
  Add(LoadZip, RemoteConfigPaths::GetPath(kind), folder, std::move(success), std::move(failure));
}

}  // namespace marvolune
