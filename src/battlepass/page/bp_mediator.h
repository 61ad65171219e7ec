#pragma once

#include <map>

#include "battlepass/page/bp_view.h"
#include "data/config/data_assets.h"
#include "engine/inject/view.h"

namespace engine {
class AudioSource;
}

namespace marvolune {

class IBpModel;
class IConfigModel;
class IDataModel;
class ILevelConfigModel;
class IRunModel;
class IStoreModel;
class IUsrDataModel;
struct AudioInjectSignal;
struct BattlePassFillAmountChangeSignal;
struct BattlePassRedPointChangeSignal;
struct BattlePassTitleSignal;
struct BpMenuMoveSignal;
struct BpPurchaseSuccessSignal;
struct DynamicLevelPlaySignal;
struct EquipPopCloseSignal;
struct ListPageSwitchedSignal;
struct PausePreviewAudioSignal;
struct PopSignal;
struct PreviewAudioSignal;
struct ReLoadBpPanelSignal;
struct SwitchLangSignal;
struct SwitchListPageSignal;
struct UsrDataMergedSignal;

// Builds the pass's page for the season last begun as it first shows, and keeps it up to date: which rows are
// reached, what is taken, what can be claimed. From the records it feeds the menu's button from the menu's start,
// page or no page, and sends the menu to the page that a run asked to come back to.
class BpMediator : public Mediator<BpView> {
  void OnRegister() override;
  void SetProperty();
  void SwitchLanguageChangeSeasonAndTitleFont();
  Routine ShowOnTheMenu();
  void MakePage();
  void SetCell(int row, const PassRewardEntity& reward);
  void FinishPage();
  void CountFromRecords();
  void RouteTheReturn();
  void UnLockCell(int curLevel);
  void TakeOwnedRewards(int curLevel);
  bool Taken(const PassRewardEntity& reward);
  std::pair<bool, bool> GetCellRepeatable(int row);
  void SetCanGetNum(int count);
  void SeasonEnded();
  void ReLoadBattlePassUi();
  void SyncTitleToMenu();
  int Level();
  int LevelCount() const { return static_cast<int>(_passEntities.size()); }
  bool AtLastLevel() { return LevelCount() == Level() + 1; }
  int AdTimesLeft() const;

  // The player's doings.
  void GetPassReward(const std::string& combinedId);
  void AdGetExp();
  void GetExp();
  void PurchaseSuccess(bool isLevelUp);
  void PressBattlePassBtn();
  void BpMenuJumpToLevel(int level);
  void PlaySound(const char* name);
  void SendFill();

  Inject<IBpModel> bpModel;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<ILevelConfigModel> levelConfigModel;
  Inject<IRunModel> runModel;
  Inject<IStoreModel> storeModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<AudioInjectSignal> audioInject;
  Inject<BattlePassFillAmountChangeSignal> fillChanged;
  Inject<BattlePassRedPointChangeSignal> redPointChanged;
  Inject<BattlePassTitleSignal> titleChanged;
  Inject<BpMenuMoveSignal> bpMenuMove;
  Inject<BpPurchaseSuccessSignal> purchaseSuccess;
  Inject<DynamicLevelPlaySignal> dynamicLevelPlay;
  Inject<EquipPopCloseSignal> equipPopClose;
  Inject<ListPageSwitchedSignal> listPageSwitched;
  Inject<PausePreviewAudioSignal> pausePreview;
  Inject<PopSignal> popSignal;
  Inject<PreviewAudioSignal> previewAudio;
  Inject<ReLoadBpPanelSignal> reloadBpPanel;
  Inject<SwitchListPageSignal> switchListPage;
  Inject<SwitchLangSignal> switchLang;
  Inject<UsrDataMergedSignal> usrDataMerged;

  Season _curSeason;
  std::vector<PassEntity> _passEntities;
  bool _purchased = false;
  int _canGetNum = 0;
  bool _made = false;  // the head, the art and the rows
  Ref<AudioSource> _audioSource;
};

}  // namespace marvolune
