/*
 * Supplies scripts from the game's package or from a server through the same pair of routines.
 * `Open` collects names and `Read` fetches one text, and both answer by filling a `SourceReply`
 * that the coroutine shares with its caller. A name is checked before the package or server is
 * asked for that script, and both server calls go through one download routine. Nothing clears a
 * reply first, so each call needs a fresh one.
 */
#include "engine/script/script_source.h"

#include <fmt/format.h>

#include "engine/assets/package.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/script/script_text.h"
#include "platform/net/web.h"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".txt";
constexpr std::string_view kIndexName = "index";
constexpr size_t kLongestName = 64;

// Fetches one text, checked. Ends with `reply->text`, or with `reply->error`.
Routine Download(std::string url, double timeoutSeconds, std::shared_ptr<SourceReply> reply) {
  const std::shared_ptr<const platform::WebRequest> request = GetService<platform::Web>().Send({url, timeoutSeconds});
  while (!request->IsDone()) co_await NextFrame();
  if (!request->Succeeded()) {
    reply->error = fmt::format("{} failed: {} {} {}", url, platform::NameOf(request->result), request->responseCode,
                               request->error);
  } else if (request->body.size() > kLargestScriptBytes) {
    // A body of exactly 1048576 bytes still passes. Testing the size first spares an oversized
    // body the UTF-8 scan.
    reply->error = fmt::format("{} is larger than {} bytes", url, kLargestScriptBytes);
  } else if (!IsUtf8(request->body)) {
    reply->error = fmt::format("{} is not UTF-8 text", url);
  } else {
    reply->ok = true;
    reply->text = request->body;
  }
}

}  // namespace

// Dots and slashes fail, so "../save" is refused. The cast is needed because `isalnum` is
// undefined for the negative values that a plain `char` may hold.
bool IsScriptName(std::string_view name) {
  return !name.empty() && name.size() <= kLongestName && std::all_of(name.begin(), name.end(), [](char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '_';
  });
}

Routine PackagedScripts::Open(std::shared_ptr<SourceReply> reply) {
  co_await NextFrame();
  // The slash keeps out a sibling such as "scripts2" when the folder is "scripts". The cuts below
  // turn "scripts/intro.txt" into "intro"; "scripts/old/intro.txt" becomes "old/intro", which
  // fails the name check.
  const std::string folder = _folder + '/';
  for (const std::string& path : GetService<Package>().List(_folder)) {
    std::string_view name = path;
    if (!name.starts_with(folder) || !name.ends_with(kExtension)) continue;
    name.remove_prefix(folder.size());
    name.remove_suffix(kExtension.size());
    if (IsScriptName(name)) reply->names.emplace_back(name);
  }
  reply->ok = !reply->names.empty();
  if (!reply->ok) reply->error = fmt::format("The package holds no scripts in {}", _folder);
}

Routine PackagedScripts::Read(std::string name, std::shared_ptr<SourceReply> reply) {
  co_await NextFrame();
  const std::string path = fmt::format("{}/{}{}", _folder, name, kExtension);
  // A malformed name never reaches the package and ends in the same error as an absent script.
  std::optional<std::string> text = IsScriptName(name) ? GetService<Package>().Read(path) : std::nullopt;
  reply->ok = text.has_value();
  if (text) {
    reply->text = std::move(*text);
  } else {
    reply->error = fmt::format("The package has no script {}", path);
  }
}

Routine DownloadedScripts::Open(std::shared_ptr<SourceReply> reply) {
  std::string url = fmt::format("{}/{}{}", _address, kIndexName, kExtension);
  co_await Download(std::move(url), _timeoutSeconds, reply);
  if (!reply->ok) co_return;
  for (const std::string& line : Split(reply->text, '\n')) {
    const std::string_view name = Trim(line);
    if (IsScriptName(name)) reply->names.emplace_back(name);
  }
  // The index arrived as the reply's text, but an opened source answers with names alone.
  reply->text.clear();
  reply->ok = !reply->names.empty();
  if (!reply->ok) reply->error = fmt::format("The index of {} names no scripts", _address);
}

Routine DownloadedScripts::Read(std::string name, std::shared_ptr<SourceReply> reply) {
  if (!IsScriptName(name)) {
    co_await NextFrame();
    reply->error = fmt::format("\"{}\" is not a script's name", name);
    co_return;
  }
  std::string url = fmt::format("{}/{}{}", _address, name, kExtension);
  co_await Download(std::move(url), _timeoutSeconds, reply);
}

}  // namespace engine
