/*
 * Turns a parsed Config into the values the game uses. Mapping takes it over, completes the
 * addresses, limits the beginner packs and hands on the store address and the version flags. The
 * getters read what Mapping left, so it has to run before them.
 */
#include "data/config/config_model.h"

#include <algorithm>

#include "app/clock/time_tool.h"
#include "app/state/settings.h"
#include "app/util/player_prefs.h"
#include "data/config/flavor.h"
#include "data/config/prefs_keys.h"
#include "data/config/story_load_path.h"
#include "data/config/version_flags.h"
#include "engine/core/log.h"

namespace marvolune {
namespace {

// A tier can't ask for more picks than it offers distinct songs: the player could never complete it.
void ClampPicks(BeginnerPackContent& tier, std::string_view name) {
  // Sorting a copy keeps the tier's own order. Songs 7, 7, 9 offer 2, so a chooseCount of 3
  // becomes 2; an empty list or a negative count gives 0.
  std::vector<int> songs = tier.songList;
  std::sort(songs.begin(), songs.end());
  const int offered = static_cast<int>(std::unique(songs.begin(), songs.end()) - songs.begin());
  const int picks = std::clamp(tier.chooseCount, 0, offered);
  if (picks == tier.chooseCount) return;
  LogWarning("the {} beginner pack asks for {} picks of {} songs: {}", name, tier.chooseCount, offered, picks);
  tier.chooseCount = picks;
}

}  // namespace

ConfigModel::ConfigModel() {
  // These values hold only until Mapping, which replaces every Config member.
  IsOpenNoInterAdAfterReward = true;
  NormalLevelCoinFactor = 1;
  FullLevelCoinFactor = 1.5f;
}

void ConfigModel::Mapping(Config config) {
  static_cast<Config&>(*this) = std::move(config);
  // Host and SongHost are extended in place, so a Config that was already mapped would get these
  // parts twice.
  Host += Os;
  SongHost = fmt::format("{}/ab/{}", SongHost, PlatformSetting::Os);
  LocalAssetBundlePath = "bundles";
  StoryLoadPath::RemoteLoadPath =
      fmt::format("{}/{}/{}", StoryHost, PlatformSetting::Os, StoryLoadPath::kResourceFolder);
  AdTimeStamp = (TimeTool::CurTime() - TimeTool::LocalTime1970_01_01()).WholeMilliseconds();
  ClampPicks(beginnerPack.normal, "normal");
  ClampPicks(beginnerPack.deluxe, "deluxe");
  if (!AppStoreUrl.empty()) FlavorConfig::Instance().CurFlavor().rate.rateUrl = AppStoreUrl;

  VersionFlagModel::CheckVersion(FlavorConfig::Instance().CurFlavor().product.bundleVersion);
  VersionFlagModel::MapConfig(FlagConifgModelList);
}

void ConfigModel::SetRawConfigVersion(int version) { PlayerPrefs().SetInt(PlayerPrefsKey::RawConifgVersion, version); }

int ConfigModel::GetAdCdTime(Lang lang) const {
  const std::string name =
      IsLanguage(lang) ? std::string(LanguageOf(lang).name) : std::to_string(static_cast<int>(lang));
  // The language's own entry wins, then Other, then AdCd: with Other at 40 and AdCd at 60, a
  // language without an entry gets 40.
  return static_cast<int>(AdCdDictionary.Get(name, AdCdDictionary.Get("Other", AdCd)));
}

bool ConfigModel::ForCheck() const { return PlatformSetting::IsHideIOS() && forCheck; }

}  // namespace marvolune
