/*
 * Plans one job that writes two JSON files from the song catalogue and the songs' own sheets.
 * LevelConfig checks that catalogue and songs match one to one, then lists each song briefly in
 * "lists" and in full in "entities". PackagedBundles needs only the songs' numbers. The JSON type
 * keeps its members in the order they were added, so the order in the code is the order in the
 * file.
 */
#include "bake/catalogue/catalogue.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

#include "bake/songs/song_file.h"

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

// Both in the order of their numbers in the level configuration.
constexpr std::string_view kUnlockWays[] = {"Default",     "Level",        "Coin",       "Ad",
                                            "Vip",         "CoinOrAd",     "Iap",        "Gift",
                                            "Star",        "Redeem",       "BattlePass", "BattlePassFree",
                                            "Free",        "SlotMachine",  "Story",      "RollingMachine",
                                            "LevelReward", "BeginnerPack", "Songbox"};
enum Condition { kLanguage = 0, kContent = 2, kGenre = 3 };

constexpr std::string_view kStyles[] = {"elec", "hipop", "popular", "rock", "anim", "kpop"};
// Goes by the position in kStyles, so the two must change together: "anim" is at 4 and gives genre
// 6.
constexpr int kGenreOfStyle[] = {0, 1, 2, 3, 6, 7};
constexpr int kNoScene = -1;
constexpr int kNoContent = -1;

// Cuts fractions off, so 2.9 becomes 2.
int Whole(const Sheet::Line& line, std::string_view option, int fallback = 0) {
  return static_cast<int>(line.Option(option, fallback));
}

// For kGenre and 6 this gives {"condition": 3, "ftr": [6]}.
Json Feature(Condition condition, int value) { return {{"condition", condition}, {"ftr", Json::array({value})}}; }

// Serves both as the whole record in "lists" and as the start of the one in "entities", so a
// song's unlocking can't differ between them.
Json Listing(int id, const Sheet::Line& entry) {
  return {{"level", id},
          {"unlock", entry.Choice(entry.Word(0), kUnlockWays)},
          {"unlockLevel", Whole(entry, "playerLevel")},
          {"unlockCoin", Whole(entry, "coins")},
          {"unlockStar", 0},
          {"seasonId", Whole(entry, "season")}};
}

// Joins two sources: how the song is offered comes from its catalogue entry, while title, artist,
// style and difficulty come from its own sheet.
Json Entity(const SongFile& song, const Sheet::Line& entry) {
  const Sheet sheet = ReadSheet(song.path);
  const Sheet::Line& style = sheet.Head().Get("style");
  Json entity = Listing(song.id, entry);
  // Adds to the members from Listing, which keep their place at the front.
  entity.update({{"title", sheet.Head().Get("title").Text()},
                 {"artist", sheet.Head().Get("artist").Text()},
                 {"edition", 0},
                 {"tag", Whole(entry, "tag")},
                 {"difficulty", ReadDifficulty(sheet)},
                 {"useFixScene", Whole(entry, "fixedScene") != 0},
                 {"scene", Whole(entry, "scene", kNoScene)},
                 {"corner", Whole(entry, "corner")},
                 {"forceADCoin", Whole(entry, "coinButton")}});
  // The game takes the second record for the genre.
  entity["levelFtr"] = {Feature(kLanguage, 0), Feature(kGenre, kGenreOfStyle[style.Choice(style.Word(0), kStyles)]),
                        Feature(kContent, kNoContent)};
  return entity;
}

// Three checks make the match complete: a number must lie within the count of songs, may appear
// once, and must appear for each song.
Json LevelConfig(const Path& source, const std::vector<SongFile>& songs) {
  const Sheet catalogue = ReadSheet(source);
  Json config{{"version", "1"}, {"entities", Json::array()}, {"lists", Json::array()}, {"threshold", Json::array()}};
  // Points into the catalogue above, which must therefore live as long as the map.
  std::map<int, const Sheet::Line*> entries;
  for (const Sheet::Line& entry : catalogue.Head().lines) {
    const int id = static_cast<int>(entry.ToNumber(entry.key));
    // With 40 songs, 0 and 41 are both refused.
    if (id < 1 || id > std::ssize(songs)) entry.Fail(fmt::format("song {} has no score", id));
    if (!entries.emplace(id, &entry).second) entry.Fail(fmt::format("song {} is listed twice", id));
    // These records keep the order of the catalogue, while the entities below follow the order of
    // the songs.
    config["lists"].push_back(Listing(id, entry));
  }
  for (const SongFile& song : songs) {
    if (!entries.contains(song.id)) throw Error(source, fmt::format("song {} is not listed", song.id));
    config["entities"].push_back(Entity(song, *entries[song.id]));
  }
  return config;
}

// Names the bundles song by song, so 3 songs give 9 names.
Json PackagedBundles(const std::vector<SongFile>& songs) {
  Json names = Json::array();
  for (const SongFile& song : songs) {
    for (const std::string_view bundle : {kLevelBundle, kPreviewBundle, kThumbBundle}) {
      names.push_back(fmt::format("{}{}", bundle, song.id));
    }
  }
  // The values need one entry for each key, so their number is taken from the names.
  return {{"abVersionDictionary", {{"_keys", names}, {"_values", std::vector<int>(names.size(), 0)}}}};
}

}  // namespace

void PlanCatalogue(Plan& plan) {
  const Path source = plan.content / "songs/catalogue.txt";
  const std::vector<SongFile> songs = ListSongs(plan);
  std::vector<Path> inputs{source};
  // The sheets are inputs as well, because a new title or difficulty has to bring about a new
  // configuration.
  for (const SongFile& song : songs) inputs.push_back(song.path);
  // Captures copies, since the job runs after this function has returned.
  const auto write = [=](Outputs& outputs) {
    outputs.Add("config/level_conf_android_a.json", LevelConfig(source, songs).dump());
    outputs.Add("config/config_short_level_ab.json", PackagedBundles(songs).dump());
  };
  plan.Add({.name = plan.NameOf(source), .inputs = inputs, .run = write});
}

}  // namespace bake
