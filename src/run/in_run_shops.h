#pragma once

#include <string>

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"
#include "popups/framework/extra_data.h"
#include "popups/framework/pop_path.h"
#include "store/store_signals.h"

namespace marvolune {

class IAdModel;
class IConfigModel;
class IDataModel;
class ISessionModel;
class IUsrDataModel;
class LevelRewards;
class ReviveFlow;
class RunExit;
class RunScreen;
enum class NoADFrom;
enum class PopCaching;
struct AudioInjectSignal;
struct UsrCoinUpdateSignal;
struct PlayAdSignal;
struct PlayGetStingCrushFXSignal;
struct PopSignal;
struct RunRecord;
struct ShowMemeSignal;
struct SyncUsrDataSignal;

// The shops and offers that a run reaches: the weapon and decoration stores, sting props for an ad or for coins, the
// first-prop gift, and the no-ads and VIP offers.
class InRunShops : public Owner {
 public:
  InRunShops(Owner& parent, RunRecord& run, RunScreen& screen, ReviveFlow& revive, RunExit& exit,
             LevelRewards& levelRewards);

  // The sting-prop controls, from the save.
  void InitPropsUi();

  void OpenWeaponStore();
  void ShowDecorationPop();
  void CloseWeaponStore(StoreOpenFrom from, OpenUi ui);
  void OpenCutStingStore();
  // Coins for an ad, over the run's screen.
  void OpenCoinPop();
  void CloseCutStingStore();
  void AdRewardCutStingItem();
  void CoinRewardCutStingItem();
  void IsFirstPopTips();
  void IsPopFirstGetProp();
  void PlayGlowEffect(bool active);
  void OpenNoADPop(NoADFrom from);
  void PressVipPanel(const std::string& productId, VipExtraDataModel::VipPopTypes type);
  // The VIP offer closed: what it interrupted goes on.
  void AfterCloseVipPop(VipExtraDataModel::InterAdTypes type);

 private:
  void MoveActiveGameUiLayer(bool active);
  void OpenStore(const PopPath<>& path, OpenUi ui, PopCaching caching);
  void GainedProps();

  RunRecord& _run;
  RunScreen& _screen;
  ReviveFlow& _revive;
  RunExit& _exit;
  LevelRewards& _levelRewards;

  Inject<IAdModel> adModel;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<ISessionModel> sessionModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<AudioInjectSignal> audioInject;
  Inject<OpenStoreSignal> openStore;
  Inject<CloseStoreSignal> closeStore;
  Inject<PlayAdSignal> playAd;
  Inject<PlayGetStingCrushFXSignal> stingCrushFx;
  Inject<PopSignal> popSignal;
  Inject<ShowMemeSignal> showMeme;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<UsrCoinUpdateSignal> coinUpdate;
};

}  // namespace marvolune
