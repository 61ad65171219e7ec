#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battlepass/slotmachine/rolling_rules.h"
#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "data/config/prefabs_paths.h"
#include "engine/core/routine.h"
#include "popups/framework/pop_view.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class RenderTexture;
}  // namespace engine

namespace marvolune {

class BulbRing;
class IAssemblyModel;
class IDataModel;
class IUsrDataModel;
struct AudioInjectSignal;
struct DecorationData;
struct DelaySetPopCloseSignal;
struct DelaySetPopOpenSignal;
struct ReflashEquipDecSignal;
struct StorePopCloseSignal;
struct StorePopOpenSignal;
struct SyncUsrDataSignal;

// A cell of the reel, one a hat, made as the machine opens.
class RollingGiftParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("CapsTexture") Ref<Image> hat;
  BIND_VIEW("QMark") Ref<Object> questionMark;
  // The cells' frames take turns down the reel.
  BIND_VIEWS("LineA", "LineB") std::vector<Ref<Object>> frames;
};

// The holiday machine: a reel of the season's hats behind a window, rolled by an ad for one the player lacks, each
// as likely as the others. A player who wears no hat gets one roll free when the machine first opens.
class RollingMachinePopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::RollingMachinePop;

  Signal<> closeSignal;
  Signal<> getRandomTextureSignal;  // a roll has started: draw its hat
  Signal<> adRewardCapsSignal;

  BINDER_INJECT void Init() override;
  // Cell `index`, with a question mark for a hat not yet owned. Gives the hat's picture, which its preview is fitted
  // to.
  Ref<Object> SetSlotGifts(bool isGeted, int index, std::shared_ptr<RenderTexture> picture);
  // The drawn hat, which the cell that stops in the window shows.
  void SetCapsTexture(std::shared_ptr<RenderTexture> picture, bool isGetted);
  void SetSpinBtnActive(bool active);
  void GiftRoll();
  bool Rolling() const { return _isRoll; }

 private:
  void Close() override;
  void Place();
  Routine GiftsRoll();
  Routine Flash();
  void PlaySlotSFX(int index, bool oneShot);

  ON_CLICK("Close") void OnClose() { Close(); }
  ON_CLICK("SpinBtn") void TryToWatchAd();

  BIND_VIEW("SpinBtn") Ref<Button> _spinBtn;
  BIND_VIEW("RollGift") Ref<Object> _rollGiftParent;
  BIND_VIEW("Bulbs") Ref<BulbRing> _bulbs;
  BIND_VIEW("GetGiftEffect") Ref<Object> _getGiftEffect;

  std::vector<std::unique_ptr<RollingGiftParts>> _rollGifts;
  std::optional<RollingReel> _reel;
  std::shared_ptr<RenderTexture> _randomTexture;
  bool isGetted = false;
  bool _isRoll = false;
  Ref<AudioSource> _audio;

 public:
  Inject<AudioInjectSignal> audioInject;
};

class RollingMachinePopMediator : public Mediator<RollingMachinePopView> {
  void OnRegister() override;

  bool Owned(const std::string& id) const;
  void CheckAllGotten();
  void AdRewardCaps();
  void OnAdReward();
  void GetRandomGift();
  void ClosePanel();

  std::vector<std::shared_ptr<DecorationData>> capsNameList;  // cell i shows hat i

  Inject<IDataModel> dataModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<IAssemblyModel> assemblyModel;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<ReflashEquipDecSignal> reflashEquipDec;
  Inject<DelaySetPopOpenSignal> delaySetPopOpen;
  Inject<DelaySetPopCloseSignal> delaySetPopClose;
  Inject<StorePopOpenSignal> storePopOpen;
  Inject<StorePopCloseSignal> storePopClose;
};

Node RollingMachinePopTemplate();
Node SlotGiftCellTemplate();

}  // namespace marvolune
