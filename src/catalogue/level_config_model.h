/*
 * Declares the model that owns the displayed song lists, along with the preference keys through
 * which it and its users pass small states. `Init` has to run before the lookups have anything to
 * answer from; the other `Init...` methods recompute one part each and can be called again on
 * their own.
 */
#pragma once

#include "app/state/level_config_model.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"

namespace marvolune {

class IBpModel;
class IConfigModel;
class IGiftModel;
class ITabConfigModel;
class IUsrDataModel;
struct SwitchLangSignal;
struct SyncUsrDataSignal;

// Preferences of the suggestions.
namespace RecommendKey {
// While it is 1, `GetRecommendLevel` repeats its last answer.
inline constexpr const char* OnlySwitchTab = "recommend_only_switch_tab";
// The song for which the last suggestions were made.
inline constexpr const char* Level = "RecommendLevel";
}  // namespace RecommendKey

// 1 while the hot tab's rows are those of another language.
inline constexpr const char* kSwitchLangKey = "switch_lang";

// `Owner` supplies the listening that `Init` uses to follow a change of language.
class LevelConfigModel final : public ILevelConfigModel, public Owner {
 public:
  void Init(LevelConfig levelConfig, HotConfig hotConfig) override;
  void InitBpSongList() override;
  void InitHideSongList() override;
  void InitDiffcultFcSongsDic() override;
  void ReSetSortEntity() override;
  void ResumeHideLevel(int level) override;
  void InvalidateLevelConfig() override;
  LevelRows RowsOfIds(const std::vector<int>& levels) const override;
  bool CheckLevel(int level) const override;
  bool isHideSong(int level) const override;
  bool IsActiveGiftLevel(int level) const override;
  int NewAdUnlockMaxTime(int level) const override;
  LevelPtr GetLevelByStyleAndDiff(MusicStyle style, Difficulty difficulty, int selfLevel,
                                  bool isMapDiff) const override;
  LevelRows GetRecommendLevel(int level) override;
  LevelRows GetLevelsByFilter(const std::vector<LevelPredicate>& stylefilters,
                              const std::vector<LevelPredicate>& difffilters, const LevelPredicate& statefilter,
                              std::string_view searchStr) const override;

 private:
  // The steps of `Init` and `InitHideSongList`. They rely on the lists that earlier steps left
  // behind, so their order matters.
  void Display(const LevelExtra& listing);
  void BuildHotList();
  void SortForcheckSongList();
  void FilterNoticeLevel();
  bool HasChosenStyle(const LevelPtr& level) const;
  LevelPtr FindOrLog(int level) const;

  Inject<IBpModel> bpModel;
  Inject<IConfigModel> configModel;
  Inject<IGiftModel> giftModel;
  Inject<ITabConfigModel> tabConfigModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<SwitchLangSignal> switchLang;
  Inject<SyncUsrDataSignal> syncUsrData;

  // Kept after loading so that a change of language can pick that language's hot songs without a
  // new load.
  HotConfig _hotConfig;
  // The ids behind `isHideSong`, replaced as a whole by each `InitHideSongList`.
  std::vector<int> _hidden;
  // Set by the first `ReSetSortEntity`, which makes later calls return at once.
  bool _hadReset = false;
};

}  // namespace marvolune
