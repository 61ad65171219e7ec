/*
 * Holds the player's save while the game runs, and turns it into the stored record and back.
 * Tokens are in the clear here: `Clone` seals them on its copy, and `Mapping` unseals them when a
 * record replaces the live one. The other methods mostly read and change the record's lists and
 * dictionaries; plays are counted by style and difficulty, and `GameOverLevelRecommend` picks
 * favourites from those counts.
 */
#include "data/save/usr_data_model.h"

#include "app/clock/time_tool.h"
#include "app/util/player_prefs.h"
#include "data/config/prefabs_paths.h"
#include "data/save/story_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/locale/locale.h"
#include "platform/storage/key_store.h"

namespace marvolune {
namespace {

constexpr std::array kCredentials{&UsrData::AppleToken, &UsrData::GoogleToken, &UsrData::FacebookAccessToken};

// Past this count all are halved, so that recent plays weigh more than old ones.
constexpr int kMostRecentPlays = 25;

void CountPlay(std::vector<int>& counts, int index, int kinds) {
  if (index < 0 || index >= kinds) return;
  if (std::ssize(counts) < kinds) counts.resize(kinds);
  // Tested before the new play is added, so a count can reach 26. The next play of that kind
  // halves all counts, rounding down, and then adds one: 26 and 5 become 14 and 2.
  if (counts[index] > kMostRecentPlays) {
    for (int& count : counts) count /= 2;
  }
  ++counts[index];
}

// An empty list, or a top index that is no longer a valid kind, gives a random kind instead.
int Favourite(const std::vector<int>& counts, int kinds) {
  const int top = ListTopTool::FindTopValue(counts);
  return top >= 0 && top < kinds ? top : Engine::Get<Random>().Range(0, kinds);
}

std::string LevelActionKey(int level, EndLevelState state) {
  // In the order of `EndLevelState`. The names become part of stored keys, such as `12-PassLevel`,
  // so a changed spelling would lose track of rewards already granted.
  constexpr std::array kStateNames{"FullCombol", "PassLevel", "Fail"};
  return fmt::format("{}-{}", level, kStateNames.at(static_cast<size_t>(state)));
}

}  // namespace

int ListTopTool::FindTopValue(const std::vector<int>& list) {
  int best = 0;
  std::vector<int> candidates;
  for (int i = 0; i < std::ssize(list); ++i) {
    if (list[i] < best) continue;
    // A larger entry drops the earlier candidates, an equal one joins them: for 3, 7, 7 the pick
    // is between indexes 1 and 2.
    if (std::exchange(best, list[i]) < list[i]) candidates.clear();
    candidates.push_back(i);
  }
  return candidates.empty() ? -1 : Engine::Get<Random>().Pick(candidates);
}

UsrDataModel::UsrDataModel() = default;
UsrDataModel::~UsrDataModel() = default;

UsrData UsrDataModel::Clone() const {
  // Copies only the stored part, and sealing this copy leaves the live tokens usable.
  UsrData record = *this;
  record.Star = 0;
  record.EnableUpdateLang = 0;
  for (const auto credential : kCredentials) {
    std::string& text = record.*credential;
    if (!text.empty()) text = GetService<platform::KeyStore>().Seal(text);
  }
  return record;
}

void UsrDataModel::Mapping(UsrData record) {
  // `Clone` stores this as 0, so the live count is carried over.
  record.Star = Star;
  if (record.BeginnerPackInitTime == 0) record.BeginnerPackInitTime = TimeTool::CurTotleSecond();
  // A text in the clear comes from a save older than sealing, and the next store seals it. One sealed with a key that
  // is lost (another install's, or one that was never written) is no credential: the player signs in again.
  platform::KeyStore& keys = GetService<platform::KeyStore>();
  for (const auto credential : kCredentials) {
    std::string& text = record.*credential;
    if (text.empty()) continue;
    if (std::optional<std::string> plain = keys.Unseal(text)) {
      text = std::move(*plain);
    } else if (platform::KeyStore::LooksSealed(text)) {
      LogWarning("A sign-in was sealed with a key that is lost: it is dropped");
      text.clear();
    }
  }
  // Replaces only the stored part: the chosen language and the other members that last for one run
  // stay, except the two reset below.
  static_cast<UsrData&>(*this) = std::move(record);
  CurStory = std::make_shared<StoryData>();
  DeepLinkOpenRolling = false;
  Log("PlayDay{}", PlayDay);
}

const std::string& UsrDataModel::SetLangStr() {
  if (_language.empty()) _language = Locale::Get().Current().name;
  return _language;
}

void UsrDataModel::AddMeme(const std::string& name) { UsrMemeOwned[name] = true; }

bool IUsrDataModel::GrantDefaultMemes() {
  const MemeEquipData worn = CurrentMeme;
  // Must come before the loop, whose first `AddMeme` would make the dictionary look owned.
  if (UsrMemeOwned.empty()) CurrentMeme.StartMeme = MemeNameStr::DefaultMemeList[0];
  bool changed = CurrentMeme.StartMeme != worn.StartMeme;
  for (const char* id : MemeNameStr::DefaultMemeList) {
    if (UsrMemeOwned.Get(id)) continue;
    AddMeme(id);
    changed = true;
  }
  return changed;
}

int UsrDataModel::UnlockLevelCount() const {
  // A record can exist for a level that is still locked, so the dictionary's size won't do.
  return std::count_if(usrLevelData.begin(), usrLevelData.end(), [](const auto& entry) { return entry.second.unlock; });
}

bool UsrDataModel::IsUnLockLevel(int levelId) const { return usrLevelData.Get(levelId).unlock; }

void IUsrDataModel::MarkUnlocked(int levelId) {
  UsrLevelData& record = usrLevelData[levelId];
  record.level = levelId;
  record.unlock = true;
}

bool UsrDataModel::HasDoLevelAction(int levelId, EndLevelState state) const {
  const std::string key = LevelActionKey(levelId, state);
  Log("qwv  key {}", key);
  return LevelActionDictionary.contains(key);
}

void UsrDataModel::SetDoLevelAction(int levelId, EndLevelState state) {
  LevelActionDictionary.Add(LevelActionKey(levelId, state), true);
}

void UsrDataModel::ClearNoticeData() {
  Log("qwv  ClearNoticeData");
  NoticePopDic.clear();
}

void UsrDataModel::RecordRecentStyle(MusicStyle style) {
  CountPlay(StyleTimes, static_cast<int>(style), kMusicStyleCount);
}

void UsrDataModel::RecordRecentDiff(Difficulty diff) { CountPlay(DiffTimes, static_cast<int>(diff), kDifficultyCount); }

// The two are picked independently, so the pair may be one that the player never played.
IUsrDataModel::Taste UsrDataModel::GameOverLevelRecommend() const {
  return {static_cast<MusicStyle>(Favourite(StyleTimes, kMusicStyleCount)),
          static_cast<Difficulty>(Favourite(DiffTimes, kDifficultyCount))};
}

int UsrDataModel::GetAdRecommendTime(int recommendType) const {
  return UsrDailyAdRecommendDictionary.Get(recommendType);
}

void UsrDataModel::AddAdRecommendTime(int recommendType) { ++UsrDailyAdRecommendDictionary[recommendType]; }

std::vector<std::string> UsrDataModel::GetSearchTabs() const {
  std::vector<std::string> tabs;
  const auto addIfOn = [&](std::string_view filter) {
    // A filter with no stored setting counts as on.
    if (PlayerPrefs().GetInt(fmt::format("search_toggle_{}", filter), 1) == 1) tabs.emplace_back(filter);
  };
  using enum MusicStyle;
  for (const MusicStyle style : {anim, kpop, popular, hipop, elec, rock}) addIfOn(NameOf(style));
  for (int diff = 0; diff < kDifficultyCount; ++diff) addIfOn(NameOf(static_cast<Difficulty>(diff)));
  // Added even if every filter is off, so the list is never empty.
  tabs.push_back(PlayerPrefs().GetString("search_toggle_state", "All"));
  return tabs;
}

}  // namespace marvolune
