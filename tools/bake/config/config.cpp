/*
 * Packs the hand-written JSON sources into the files that the game and the server read. PlanConfig
 * sets up one job, which reads the terms once and runs a Packer over each source. The Packer first
 * shares the defaults of lists, then visits every value to turn days into seconds and check terms
 * and songs. The packed files are checked together before the first of them is put out, and the
 * notices are written a second time with the server's own added.
 */
#include "bake/config/config.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <set>

#include "bake/config/item_checks.h"
#include "bake/files.h"
#include "bake/songs/song_file.h"
#include "bake/terms/terms.h"

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kReleaseSeconds = 1'796'083'200;  // 2026-12-01 00:00 UTC
constexpr int64_t kDaySeconds = 24 * 60 * 60;
constexpr std::string_view kDayPrefix = "@day ";
constexpr const char* kDefaultsKey = "@each";

// The keys whose values, or lists of values, name a term or a song.
const std::set<std::string> kTermKeys = {"titleTerm", "closeTerm", "contentList", "langKey", "storeDesc", "subTitle"};
const std::set<std::string> kSongKeys = {
    "beginnerLevel", "beginLevelSortList", "beginLevel",     "defaultCoverLevel", "preViewLevel", "songList",
    "hideSongList",  "forCheckSongList",   "resumeSongList", "partOne",           "partTwo",      "Level",
    "levelList"};

// A list that begins with {"@each": {...}} gives those members to each of its entries that has none of that name.
void ShareDefaults(Json& value) {
  if (!value.is_structured()) return;
  // A first entry that is no object contains no key, so plain lists of numbers or strings pass
  // through unchanged.
  if (value.is_array() && !value.empty() && value.front().contains(kDefaultsKey)) {
    // Has to be a copy, as the next line removes the entry it comes from.
    const Json defaults = value.front()[kDefaultsKey];
    value.erase(0);
    for (Json& entry : value) {
      // Leaves a member that is already there: [{"@each": {"a": 1}}, {"b": 2}, {"a": 3}] becomes
      // [{"b": 2, "a": 1}, {"a": 3}].
      for (const auto& member : defaults.items()) entry.emplace(member.key(), Json(member.value()));
    }
  }
  // Comes after the sharing, so that lists inside the shared defaults are worked out in each entry
  // too.
  for (Json& item : value) ShareDefaults(item);
}

// Turns one source into what the game reads: without comments, with its days as seconds and its references checked.
struct Packer {
  Json Pack() const {
    try {
      // The last two arguments make errors throw and let the source contain comments.
      Json json = Json::parse(ReadFile(source), nullptr, true, true);
      ShareDefaults(json);
      Visit("", json);
      return json;
    } catch (const Json::exception& error) {
      throw Error(source, error.what());
    }
  }

  // Walks the whole tree and changes values in place.
  void Visit(const std::string& key, Json& value) const {
    if (value.is_structured()) {
      // Entries of a list are visited under the key of the list, so each number in "songList": [1,
      // 2] is checked as a song.
      for (auto& item : value.items()) Visit(value.is_object() ? item.key() : key, item.value());
    } else if (value.is_string()) {
      const std::string text = value;
      if (text.starts_with(kDayPrefix)) value = SecondsOf(text);
      // An empty string, or one with "Image" in it, is not taken for a term.
      const bool isTerm = kTermKeys.contains(key) && !text.empty() && text.find("Image") == text.npos;
      if (isTerm && !terms.contains(text)) throw Error(source, fmt::format("{}: there is no term '{}'", key, text));
    } else if (value.is_number() && (kSongKeys.contains(key) || key.find("ShareLevel") != key.npos)) {
      const int song = value;
      // A cover level of -1 stands for the style's own picture.
      const bool isKnown = (song >= 1 && song <= songCount) || (song == -1 && key == "defaultCoverLevel");
      if (!isKnown) throw Error(source, fmt::format("{}: there is no song {}", key, song));
    }
  }

  int64_t SecondsOf(const std::string& text) const {
    int day = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data() + kDayPrefix.size(), end, day);
    // The number must reach to the end of the text: "@day 3" passes, while "@day 1.5", "@day 3x"
    // and "@day " are refused.
    if (parsed.ec != std::errc() || parsed.ptr != end) throw Error(source, fmt::format("'{}' is no whole day", text));
    // "@day 3" gives 1796083200 + 3 * 86400 = 1796342400. A negative day lies before the release.
    return kReleaseSeconds + day * kDaySeconds;
  }

  Path source;
  const std::map<std::string, TermSource>& terms;
  int songCount;
};

}  // namespace

void PlanConfig(Plan& plan) {
  const std::vector<Path> sources = plan.Files("config", ".json");
  const std::vector<Path> termFiles = plan.Files("terms", ".terms");
  const int songCount = static_cast<int>(ListSongs(plan).size());
  const Path notices = plan.content / "config/noticeConfig.json";
  const Path serverNotices = plan.content / "server/notices.json";

  const auto pack = [=](Outputs& outputs) {
    const auto terms = ReadTerms(termFiles);
    const auto packed = [&](const Path& source) { return Packer{source, terms, songCount}.Pack(); };
    std::map<Path, Json> files;
    for (const Path& source : sources) files[source] = packed(source);
    // Needs all the files packed, with their defaults shared and their days in seconds, so it
    // can't move into the loop above.
    CheckItems(files, terms, songCount);
    for (const auto& [source, json] : files) outputs.Add("config/" + source.filename().string(), json.dump());

    Json served = packed(notices);
    // Goes through the Packer as well, so the server's notices may use days and defaults and have
    // their terms checked.
    const Json extra = packed(serverNotices);
    // A source without this list throws here and fails the job.
    for (const Json& notice : extra.at("noticeList")) served["noticeList"].push_back(notice);
    outputs.Add("server/noticeConfig.json", served.dump());
  };

  std::vector<Path> inputs = sources;
  inputs.insert(inputs.end(), termFiles.begin(), termFiles.end());
  inputs.push_back(serverNotices);
  // The songs themselves are no inputs, so their number goes into the parameters: a new song then
  // has the references checked again.
  plan.Add({.name = "config", .inputs = inputs, .parameters = std::to_string(songCount), .run = pack});
}

}  // namespace bake
