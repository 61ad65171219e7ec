#pragma once

#include "catalogue/records/music_style.h"
#include "data/save/usr_data.h"
#include "engine/core/ref.h"
#include "engine/locale/lang.h"

namespace marvolune {

class SongTextMove;
struct StoryData;

enum class EndLevelState { FullCombol, PassLevel, Fail };

// The player's live save. It never stores itself: dispatch `SyncUsrDataSignal` after a change.
class IUsrDataModel : public UsrData {
 public:
  static constexpr char Key[] = "_usr_data";

  virtual ~IUsrDataModel() = default;

  // To and from the record as it is stored.
  virtual UsrData Clone() const = 0;
  virtual void Mapping(UsrData record) = 0;

  // The name of the player's language: until one is chosen, that of the language in use when first asked.
  virtual const std::string& SetLangStr() = 0;
  virtual void ChooseLanguage(std::string name) = 0;
  const Language& SetLanguageCodeDef() { return LanguageNamed(SetLangStr()); }
  Lang SetLang() { return SetLanguageCodeDef().lang; }

  bool IsPassSongBoxGuider() const { return SongBoxGuiderStep > 1; }
  virtual void AddMeme(const std::string& name) = 0;
  // The emotes that every player owns, and the first of them worn at a run's start by one who owned none. True if
  // the save changed.
  bool GrantDefaultMemes();
  virtual int UnlockLevelCount() const = 0;
  virtual bool IsUnLockLevel(int levelId) const = 0;
  // Only the record; `ILevelMgrModel::UnlockLevel` also tells the catalogue and the cells.
  void MarkUnlocked(int levelId);
  // Whether a level's rewards for this way of ending were granted.
  virtual bool HasDoLevelAction(int levelId, EndLevelState state) const = 0;
  virtual void SetDoLevelAction(int levelId, EndLevelState state) = 0;
  virtual void ClearNoticeData() = 0;

  // The recent plays from which songs are recommended.
  struct Taste {
    MusicStyle style;
    Difficulty diff;
  };
  virtual void RecordRecentStyle(MusicStyle style) = 0;
  virtual void RecordRecentDiff(Difficulty diff) = 0;
  virtual Taste GameOverLevelRecommend() const = 0;
  virtual int GetAdRecommendTime(int recommendType) const = 0;
  virtual void AddAdRecommendTime(int recommendType) = 0;
  // The names of the search filters that are on, and last the search state.
  virtual std::vector<std::string> GetSearchTabs() const = 0;

  // These last for one run of the game only.
  bool IsFirstLogin = false;
  bool DeepLinkOpenRolling = false;
  Ref<SongTextMove> TextMove;
  std::vector<int> lastRecommend;
  std::shared_ptr<StoryData> CurStory;
};

class UsrDataModel final : public IUsrDataModel {
 public:
  UsrDataModel();
  ~UsrDataModel() override;

  UsrData Clone() const override;
  void Mapping(UsrData record) override;
  const std::string& SetLangStr() override;
  void ChooseLanguage(std::string name) override { _language = std::move(name); }
  void AddMeme(const std::string& name) override;
  int UnlockLevelCount() const override;
  bool IsUnLockLevel(int levelId) const override;
  bool HasDoLevelAction(int levelId, EndLevelState state) const override;
  void SetDoLevelAction(int levelId, EndLevelState state) override;
  void ClearNoticeData() override;
  void RecordRecentStyle(MusicStyle style) override;
  void RecordRecentDiff(Difficulty diff) override;
  Taste GameOverLevelRecommend() const override;
  int GetAdRecommendTime(int recommendType) const override;
  void AddAdRecommendTime(int recommendType) override;
  std::vector<std::string> GetSearchTabs() const override;

 private:
  std::string _language;
};

namespace ListTopTool {
// The index of a largest entry, with ties broken at random; -1 if no entry is 0 or more.
int FindTopValue(const std::vector<int>& list);
}  // namespace ListTopTool

}  // namespace marvolune
