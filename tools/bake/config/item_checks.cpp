/*
 * Cross-checks the configuration in two passes. CheckItems first gathers the declared ids by kind
 * from all files, then walks each file with a Checker, because one file may name ids that another
 * declares. Visit descends through the JSON and hands objects to CheckReward; both end in Require,
 * which throws for the first id that isn't known.
 */
#include "bake/config/item_checks.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

#include "bake/files.h"
#include "data/config/pass_reward_type.h"

namespace bake {
namespace {

using Json = nlohmann::ordered_json;
using Ids = std::set<std::string>;

// Where the ids of one kind are declared: in this member of each entry of this list.
struct Declaration {
  const char *file, *list, *member, *kind;
};
constexpr Declaration kDeclarations[] = {
    {"store.json", "weapons", "id", "weapon"},      {"DecorationConfig.json", "decoration", "name", "decoration"},
    {"config.json", "gifts", "id", "offer"},        {"BattlePassConfig.json", "seasons", "id", "season"},
    {"BattlePassConfig.json", "bps", "id", "pass"},
};

// What a value names, by the end of its path: a key, or a list's key and that of a member of its entries.
const std::map<std::string, const char*> kReferences = {
    {"weapon", "weapon"},
    {"weapon2", "weapon"},
    {"weaponId", "weapon"},
    {"bpWeaponTranses.id", "weapon"},
    {"decoration", "decoration"},
    {"decId", "decoration"},
    {"previewList", "song"},
    {"coldSongList", "song"},
    {"gifts.level", "song"},
    {"giftCoin", "offer"},
    {"lastBp", "season"},
    {"bp.seasonId", "season"},
    {"bpId", "pass"},
    {"weapons.name", "term"},
    {"weapons.desc", "term"},
    {"gifts.name", "term"},
    {"seasons.title", "term"},
};

// Gives the number 3 and the string "3" the same text, so either spelling of an id matches.
std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// What the values of a reward name; null for those that aren't checked.
const char* KindOfReward(marvolune::PassRewardType type) {
  using enum marvolune::PassRewardType;
  // The default also catches numbers that no enumerator has, since CheckReward casts whatever
  // integer it reads.
  switch (type) {
    case Level: return "song";
    case Weapon: return "weapon";
    case Decoration: return "decoration";
    case Gift: return "offer";
    case BpSeasion: return "pass";
    case Coin:
    case ScProp:
    case Power:
    case Diamond: return "amount";
    default: return nullptr;
  }
}

struct Checker {
  void Visit(const std::string& parent, const std::string& key, const Json& value) const {
    if (value.is_array()) {
      // Items keep the path of their array: in "gifts": [{"level": 3}] the 3 is visited with
      // parent "gifts" and key "level", and so is looked up as a song.
      for (const Json& item : value) Visit(parent, key, item);
    } else if (value.is_object()) {
      CheckReward(value);
      for (const auto& member : value.items()) Visit(key, member.key(), member.value());
    } else if (parent == "decoration" && key == "name") {
      // This name declares an id rather than referring to one, but two terms follow from it: "x"
      // needs DecorationName/x and DescOfDecoration/x_desc.
      Require("term", key, "DecorationName/" + TextOf(value));
      Require("term", key, "DescOfDecoration/" + TextOf(value) + "_desc");
    } else if (value != "") {
      for (const std::string& path : {key, parent + "." + key}) {
        if (kReferences.contains(path)) Require(kReferences.at(path), key, TextOf(value));
      }
    }
  }

  // Passes, slots, chapters and codes each have their own names for a reward's type and values.
  void CheckReward(const Json& record) const {
    const int type = record.value("rewardType", record.value("passRewardType", -1));
    const char* kind = KindOfReward(static_cast<marvolune::PassRewardType>(type));
    for (const char* key : {"value", "rewardList", "giftId"}) {
      // The const operator[] below must not be given a missing key, so contains comes first.
      if (!kind || !record.contains(key)) continue;
      // A scalar iterates as one value, itself, so 5, "3,4" and ["3", "4"] can all be read here.
      for (const Json& value : record[key]) {
        // The added comma ends the last id: "3,12" becomes "3,12," and yields "3" and "12". An
        // empty string yields one empty id, which fails as an amount.
        const std::string list = TextOf(value) + ",";
        for (size_t start = 0, end; (end = list.find(',', start)) != list.npos; start = end + 1)
          Require(kind, key, list.substr(start, end - start));
      }
    }
  }

  void Require(const std::string& kind, const std::string& key, const std::string& id) const {
    // An amount is digits alone, so "-5" and "2.5" fail. For other kinds, contains guards at, as a
    // kind without ids may have no entry.
    const bool exists = kind == "amount" ? !id.empty() && id.find_first_not_of("0123456789") == id.npos
                                         : known.contains(kind) && known.at(kind).contains(id);
    if (!exists) throw Error(source, fmt::format("{}: there is no {} '{}'", key, kind, id));
  }

  Path source;
  const std::map<std::string, Ids>& known;  // by kind
};

}  // namespace

void CheckItems(const std::map<Path, Json>& files, const std::map<std::string, TermSource>& terms, int songCount) {
  std::map<std::string, Ids> known;
  for (const auto& [name, term] : terms) known["term"].insert(name);
  for (int song = 1; song <= songCount; ++song) known["song"].insert(std::to_string(song));
  for (const auto& [source, json] : files) {
    for (const auto& [file, list, member, kind] : kDeclarations) {
      if (source.filename() != file) continue;
      for (const Json& entry : json.value(list, Json::array())) {
        const std::string id = TextOf(entry.value(member, Json("")));
        // An entry without the member gets the id "", so a second such entry of the same kind is
        // reported as repeated.
        if (!known[kind].insert(id).second) throw Error(source, fmt::format("the {} '{}' is repeated", kind, id));
      }
    }
  }
  for (const auto& [source, json] : files) Checker{source, known}.Visit("", "", json);
}

}  // namespace bake
