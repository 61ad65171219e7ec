/*
 * Answers questions about the pass's seasons, levels and rewards, and records the player's
 * progress through them. Init takes the config and builds maps of pointers into it, keyed by
 * season id or by the combined ids of CombineId; the lookups in PassCatalogue read those maps.
 * BpModel adds the player's side, kept in usrDataModel under the same season ids and reward keys.
 * Changes to exp, levels and claims touch that data first and then dispatch syncUsrData. Init must
 * run before the lookups can find anything.
 */
#include "app/state/bp_model.h"

#include <climits>

#include "app/clock/time_tool.h"
#include "app/rules/reward_rules.h"
#include "app/state/data_model.h"
#include "app/util/player_prefs.h"
#include "battlepass/pass_rules.h"
#include "catalogue/level_ftr_model.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/inject/context.h"

namespace marvolune {
namespace {

// The half of the model that knows the seasons and their passes, and nothing of the player.
class PassCatalogue : public IBpModel {
 public:
  void Init(BattlePassConfig config) override {
    // The maps point into battlePassConfig, so they are emptied before the new config replaces
    // what they point to. After that its vectors must not grow or be reordered.
    SeasonsDic.clear();
    BattlePassesDic.clear();
    PassEntitiesDic.clear();
    PassRewardEntitiesDic.clear();
    PassRewardTypeDic.clear();
    battlePassConfig = std::move(config);
    Version = battlePassConfig.version;

    for (Season& season : battlePassConfig.seasons) {
      // The pass's page and its store cell are drawn from the season's own art, which only the known seasons have.
      if (season.id < 1 || season.id > PrefabsPaths::BpSeasons) {
        LogError("Season {} has no art, and is left out", season.id);
      } else if (SeasonsDic.Add(season.id, &season)) {
        OverrideWindow(season);
      }
    }
    for (BattlePass& pass : battlePassConfig.bps) {
      // Mending comes before indexing, because Index stores the address of each level and reward
      // and builds keys from their numbers.
      MendPass(pass);
      for (const auto& [id, season] : SeasonsDic) {
        if (season->bpId == pass.id) Index(id, pass);
      }
    }
    // Needs the pass index, since ChooseSeason skips a season whose pass PassOf can't find.
    ChooseSeason();
    levelFtrModel->BpLevelCheck();
  }

  const Season& LastActiveSeason() const override {
    // The empty check also guards std::prev below, which is evaluated even when LastBp is found.
    // With no seasons at all the caller gets the blank CurSeason.
    if (SeasonActive() || SeasonsDic.empty()) return CurSeason;
    return *SeasonsDic.Get(configModel->LastBp, std::prev(SeasonsDic.end())->second);
  }

  const std::vector<PassEntity>& CurSeasonPassEntities() const override { return LevelsOf(LastActiveSeason().id); }

  OrderedMap<PassRewardType, int> CountBpRewardNums() const override {
    using Type = PassRewardType;
    // Only the types listed here are counted; Find returns null for others and they are skipped.
    // The five entries are present even when their total is 0.
    OrderedMap<Type, int> totals{
        {Type::Coin, 0}, {Type::Level, 0}, {Type::Power, 0}, {Type::Weapon, 0}, {Type::ScProp, 0}};
    for (const PassEntity& level : CurSeasonPassEntities()) {
      for (const PassRewardEntity& reward : level.passRewardEntities) {
        int* total = totals.Find(reward.passRewardType);
        if (!total) continue;
        // A numeric type adds its value, so "100" and "50" make 150, and an unreadable value adds
        // 0. Any other type adds 1 a reward. The sum is made in 64 bits and held within int.
        const int64_t count = IsNumsResRewardType(reward.passRewardType) ? ParseInt(reward.value).value_or(0) : 1;
        *total = std::clamp<int64_t>(*total + count, INT_MIN, INT_MAX);
      }
    }
    return totals;
  }

  using IBpModel::GetBattlePass;
  const BattlePass* GetBattlePass(const std::string& combinedId) const override {
    if (const BattlePass* pass = BattlePassesDic.Get(combinedId)) return pass;
    std::string keys;
    for (const auto& [key, pass] : BattlePassesDic) keys += key;
    LogError("no BattlePassesId: {} ;dicCount{}  dicKeyDetail: {}", combinedId, BattlePassesDic.size(), keys);
    return nullptr;
  }

  const BattlePass* GetBattlePassById(int numId) const override {
    // A pass shared by several seasons stands under several keys, all pointing to the same record,
    // so the first match will do.
    for (const auto& [key, pass] : BattlePassesDic) {
      if (pass->id == numId) return pass;
    }
    return nullptr;
  }

  PassId PassRewardToUpData(PassRewardType type, const std::string& value) const override {
    const auto* keys = PassRewardTypeDic.Find(type);
    return keys ? SplitId(keys->Get(value)) : PassId{};
  }

  std::vector<int> SeasonBpSongList(int seasonId, bool isBp) const override {
    std::vector<int> songs;
    for (const PassEntity& level : LevelsOf(seasonId)) {
      // The row is picked by position, so each level must have a reward record at both kPaidRow
      // and kFreeRow.
      const PassRewardEntity& reward = level.passRewardEntities[isBp ? kPaidRow : kFreeRow];
      if (reward.passRewardType == PassRewardType::Level) songs.push_back(ParseInt(reward.value).value_or(0));
    }
    return songs;
  }

  // Looks at the paid row only. The 0 for no match can't be mistaken for a season, as Init drops
  // ids below 1.
  int BpSongsBelongWitchSeason(int level) const override {
    for (const auto& [id, season] : SeasonsDic) {
      if (Has(SeasonBpSongList(id, true), level)) return id;
    }
    return 0;
  }

  // True if the pass of any known season lists the product, whether or not that season is running.
  bool BpProduct(const std::string& productId) const override {
    bool found = false;
    for (const auto& [id, season] : SeasonsDic) {
      if (const BattlePass* pass = PassOf(id)) {
        found |= Has(pass->gpStoreId, productId);
      } else {
        LogError("error product {}", productId);
      }
    }
    return found;
  }

  std::string DefaultBattlePassProductId() const override {
    const BattlePass* pass = SeasonActive() ? CurBattlePass() : nullptr;
    return pass && !pass->gpStoreId.empty() ? pass->gpStoreId.front() : "";
  }

 protected:
  // Empty for an unknown season, or one without its pass.
  const std::vector<PassEntity>& LevelsOf(int seasonId) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<PassEntity> kNone;
    const BattlePass* pass = PassOf(seasonId);
    return pass ? pass->passEntities : kNone;
  }

  Inject<IConfigModel> configModel;

 private:
  // Rebuilds the key that Index stored: season 3 with pass 2 looks up "3_2_0_0". Null if the
  // season is unknown or its pass isn't in the config.
  const BattlePass* PassOf(int seasonId) const {
    const Season* season = SeasonsDic.Get(seasonId);
    return season ? BattlePassesDic.Get(CombineId(seasonId, season->bpId, 0, 0)) : nullptr;
  }

  void OverrideWindow(Season& season) const {
    const auto& windows = configModel->bpConfigModel;
    const auto window = std::ranges::find(windows, season.id, &BpConfigModel::seasonId);
    // A window from the config model replaces the season's own, and must do so before ChooseSeason
    // reads rangeTime. Without one the season keeps its dates.
    if (window != windows.end()) season.rangeTime = window->rangeTime;
  }

  // Seasons that share a pass share its records, which keep the keys of the last of them.
  void Index(int seasonId, BattlePass& pass) {
    pass.combinedId = CombineId(seasonId, pass.id, 0, 0);
    BattlePassesDic.Add(pass.combinedId, &pass);
    for (PassEntity& level : pass.passEntities) {
      // The id is the level plus one, so level 0 gets 1 and not the 0 that marks a key without a
      // level. The min stops the addition from overflowing. Level 4 of pass 2 in season 3 becomes
      // "3_2_5_0".
      level.id = std::min(level.level, INT_MAX - 1) + 1;
      level.combinedId = CombineId(seasonId, pass.id, level.id, 0);
      PassEntitiesDic.Add(level.combinedId, &level);
      for (PassRewardEntity& reward : level.passRewardEntities) {
        reward.combinedId = CombineId(seasonId, pass.id, level.id, reward.id);
        PassRewardEntitiesDic.Add(reward.combinedId, &reward);
        PassRewardTypeDic[reward.passRewardType][reward.value] = reward.combinedId;
      }
    }
  }

  // Of overlapping seasons the last one wins.
  void ChooseSeason() {
    CurSeason = {};
    for (const auto& [id, season] : SeasonsDic) {
      if (!PassOf(id)) {
        LogError("Season {} names the unknown pass {}", id, season->bpId);
      } else if (TimeTool::InTime(season->rangeTime) == 1) {
        CurSeason = *season;
      }
    }
  }

  Inject<ILevelFtrModel> levelFtrModel;
};

// Adds the player's progress, all of which lives in the save.
class BpModel final : public PassCatalogue {
 public:
  // Only reads: unlike SeasonData, it makes no record for a season the player hasn't met.
  bool BattlePassPurchased(int sId) const override {
    const auto record = usrDataModel->UsrSeasonDataDic.Get(sId);
    return record && record->bpPurchased;
  }

  std::shared_ptr<UsrSeasonData> SeasonData(int seasonId) override {
    // A season's first record holds nothing that a load would not make again, so it waits for the next save.
    if (!usrDataModel->UsrSeasonDataDic.contains(seasonId)) AddSeasonExp(seasonId, 0);
    const auto record = usrDataModel->UsrSeasonDataDic.Get(seasonId);
    // Never null. For an unknown season this is a loose record outside the save, so changes to it
    // are lost.
    return record ? record : std::make_shared<UsrSeasonData>();
  }

  ExpData GetExpData(int seasonId) override {
    if (!SeasonsDic.contains(seasonId)) return {};
    const UsrSeasonData record = *SeasonData(seasonId);
    const std::vector<PassEntity>& levels = LevelsOf(seasonId);
    for (size_t next = 1; next < levels.size(); ++next) {
      // With levels 0, 1 and 2 and a record at level 1, this returns the exp and number of level
      // 2. The last level has no successor, so it falls through to INT_MAX as the exp needed.
      if (levels[next - 1].level == record.level) return {record.exp, levels[next].exp, levels[next].level};
    }
    return {record.exp, INT_MAX, record.level};
  }

  int NextLevel() override {
    const int last = static_cast<int>(CurSeasonPassEntities().size()) - 1;
    // Capped at the index of the last row: level 10 of 10 rows gives 9. A season without rows
    // makes last -1, which the max raises to 0.
    return std::max(std::min(SeasonData(LastActiveSeason().id)->level, last), 0);
  }

  void SetSeasonData(int seasonId, int addExp) override {
    if (AddSeasonExp(seasonId, addExp)) syncUsrData->Dispatch();
  }

  void AddLevel(int seasonId, int addLv) override {
    const std::vector<PassEntity>& levels = LevelsOf(seasonId);
    if (levels.empty()) return;
    UsrSeasonData& record = RecordOf(seasonId);
    // Added in 64 bits so that a large addLv can't overflow, then capped: level 8 plus 5 stops at
    // 10 if that is the last. The exp is left alone.
    record.level = std::min<int64_t>(int64_t{record.level} + addLv, levels.back().level);
    syncUsrData->Dispatch();
  }

  // Moves only the day's counter; the season's exp changes through SetSeasonData. With a limit of
  // 100 and 90 already earned, a run worth 25 gives 10.
  RunExp AddExp(int stars, bool isBattlePassUnlocked) override {
    if (!isBattlePassUnlocked || IdxLeftExp() == 0) return {};
    const int exp = std::min(IdxLeftExp(), RunExpOf(stars));
    usrDataModel->DailyGetExp += exp;
    return {exp, true};
  }

  int IdxLeftExp() const override {
    // Stays at 0 if the daily limit is lower than what was already earned.
    return std::clamp<int64_t>(int64_t{configModel->DailyExpLimit} - usrDataModel->DailyGetExp, 0, INT_MAX);
  }

  // The pointers lead into battlePassConfig, so they are good only until the next Init.
  std::vector<const PassRewardEntity*> AvailablePassRewards(int seasonId) override {
    const UsrSeasonData record = *SeasonData(seasonId);
    std::vector<const PassRewardEntity*> rewards;
    for (const PassEntity& level : LevelsOf(seasonId)) {
      if (level.level > record.level) continue;
      for (const PassRewardEntity& reward : level.passRewardEntities) {
        const bool isOpen = reward.passRewardType != PassRewardType::Null && !PassRewardRecved(reward.combinedId);
        // A free reward needs only its level; a paid one needs the pass bought as well.
        if (isOpen && (!reward.consume || record.bpPurchased)) rewards.push_back(&reward);
      }
    }
    return rewards;
  }

  // Checks only that the reward exists. Level, purchase and earlier claims are what
  // AvailablePassRewards filters on.
  void RecvPassReward(const std::string& combinedId) override {
    const PassRewardEntity* reward = GetPassRewardEntity(combinedId);
    if (!reward) return LogError("There is no pass reward {}", combinedId);
    if (reward->passRewardType == PassRewardType::ScProp) PlayerPrefs().SetString(RewardCauseKey::ScProp, "bp");
    // The grant saves: marked before it, the reward can't be claimed again after a kill.
    SetRewardState(combinedId, true);
    dataModel->GetReward(reward->passRewardType, reward->value, true, true);
    syncUsrData->Dispatch();
  }

  void RecvPassRewardRange(const std::string& endCombinedId) override {
    const PassId end = SplitId(endCombinedId);
    // The reward part is dropped to get the level's key: "3_2_5_1" becomes "3_2_5_0". The break
    // comes after the level's rewards, so that level is included.
    const std::string lastKey = CombineId(end.seasonId, end.battlePassId, end.passEntityId, 0);
    for (const auto& [key, level] : PassEntitiesDic) {
      for (const PassRewardEntity& reward : level->passRewardEntities) {
        if (reward.consume && !PassRewardRecved(reward.combinedId)) RecvPassReward(reward.combinedId);
      }
      if (key == lastKey) break;
    }
  }

  bool PassRewardRecved(const std::string& combinedId) const override {
    return usrDataModel->UsrPassRewardDic.Get(combinedId);
  }

  // Changes the data in memory only; saving is left to the caller.
  void SetRewardState(const std::string& combinedId, bool isOwned) override {
    usrDataModel->UsrPassRewardDic[combinedId] = isOwned;
  }

 private:
  // False for a season that isn't known.
  bool AddSeasonExp(int seasonId, int addExp) {
    if (!SeasonsDic.contains(seasonId)) return false;
    // Reached only for a known season, so a stray id never gets a record in the save.
    UsrSeasonData& record = RecordOf(seasonId);
    Climb(record, LevelsOf(seasonId), addExp);
    record.seasonId = seasonId;
    record.loged = true;
    return true;
  }

  UsrSeasonData& RecordOf(int seasonId) {
    std::shared_ptr<UsrSeasonData>& record = usrDataModel->UsrSeasonDataDic[seasonId];
    if (!record) {
      record = std::make_shared<UsrSeasonData>();
      // A new record starts at the season's first level, because GetExpData looks for a level with
      // exactly this number.
      if (const auto& levels = LevelsOf(seasonId); !levels.empty()) record->level = levels.front().level;
    }
    return *record;
  }

  Inject<IDataModel> dataModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<SyncUsrDataSignal> syncUsrData;
};

}  // namespace

// Unused parts are 0: "3_2_0_0" is a pass, "3_2_5_0" a level, "3_2_5_1" a reward. Claims are
// stored under these strings, so a changed format would no longer match them.
std::string CombineId(int seasonId, int battlePassId, int passEntityId, int rewardEntityId) {
  return fmt::format("{}_{}_{}_{}", seasonId, battlePassId, passEntityId, rewardEntityId);
}

PassId SplitId(std::string_view combineId) {
  const std::vector<std::string> parts = Split(combineId, '_');
  // A missing or unreadable part reads as 0, so "3_2" gives {3, 2, 0, 0}.
  const auto part = [&](size_t i) { return i < parts.size() ? ParseInt(parts[i]).value_or(0) : 0; };
  return {part(0), part(1), part(2), part(3)};
}

void BindBpModel(Context& context) { context.BindShared<IBpModel, BpModel>(); }

}  // namespace marvolune
