#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battlepass/slotmachine/slot_rules.h"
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
class Text;
}  // namespace engine

namespace marvolune {

class BulbRing;
class IAssemblyModel;
class IConfigModel;
class IDataModel;
class ILevelConfigModel;
class ISlotGiftModel;
class IUsrDataModel;
class IStoreModel;
class ThumbCacheModel;
struct AudioInjectSignal;
struct DelaySetPopCloseSignal;
struct DynamicLevelPlaySignal;
struct Level;
struct PausePreviewAudioSignal;
struct PopSignal;
struct PreviewAudioSignal;
struct StorePopCloseSignal;
struct StorePopOpenSignal;
struct SyncUsrDataSignal;
struct UpdateSlotMachineRedDotSignal;

// The gifts of the ring are made in its cells as the machine opens and after each win, from a template for each kind
// of gift; each holds its parts as fields once it stands.

// What every gift has over it: the mask of a gift won, and the frame that the highlight lights.
class SlotGiftParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("Mask") Ref<Object> mask;
  BIND_VIEW("RollOutLine") Ref<Object> frame;
};

// Coins, power or a pile of sting props, and how many.
class SlotItemParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("CoinImg") Ref<Object> coin;
  BIND_VIEW("PowerImg") Ref<Object> power;
  // The piles, from the smallest.
  BIND_VIEWS("ScPropImg0", "ScPropImg1", "ScPropImg2", "ScPropImg3") std::vector<Ref<Object>> stingProps;
  BIND_VIEW("Value") Ref<Text> amount;
};

// A weapon or a hat: its picture and its name.
class SlotWeaponParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("RawImage") Ref<Image> picture;
  BIND_VIEW("name") Ref<Text> name;
};

// A song: its cover with the preview's buttons, its title, singer and difficulty, and its play button once won.
class SlotSongParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("songImage") Ref<Image> cover;
  BIND_VIEW("PreViewAudio") Ref<Button> preview;
  BIND_VIEW("PauseAudio") Ref<Button> pause;
  BIND_VIEW("name") Ref<Text> title;
  BIND_VIEW("Singer") Ref<Text> singer;
  BIND_VIEW("Diffculty") Ref<Text> difficulty;
  BIND_VIEW("Play") Ref<Button> play;
};

// The slot machine: a ring of gifts round two spin buttons, a free spin and then ads, and coin spins a day. A spin
// runs the highlight round the ring to the prize, which is granted before the highlight sets off.
class SlotMachinePopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::SlotMachinePop;

  Signal<> adRewardGiftSignal;
  Signal<> coinRewardGiftSignal;
  Signal<int> PlayLevelSignal;
  Signal<int> previewSignal, pauseSignal;  // a song cell's preview, by level
  Signal<> spinStoppedSignal;              // the highlight is on the prize
  Signal<> AddRewaedSignal;                // the prize has been shown
  Signal<> closeSignal;
  Signal<bool> isAutoEquipCapsSignal;  // whether a won weapon or hat is worn at once

  BINDER_INJECT void Init() override;
  int Cells() const { return static_cast<int>(_slotGifts.size()); }

  // The ad button shows while something consumable is left; "Free" until the free spin is taken, then "Ad".
  void SetAdButtonState(bool anyLeft, bool freeSpin);
  // The price, and the coin spins left today; with none, the button greys and counts down to tomorrow.
  void SetCoinBtnText(int price, int times);
  void SetItemCell(int index, int amount, PassRewardType type, bool showMask);
  // Gives the picture that shows the item, which its preview is fitted to.
  Ref<Object> SetWeaponCell(int index, const std::string& id, std::shared_ptr<RenderTexture> picture,
                            const std::string& nameTerm, bool showMask, bool isWeapon);
  void SetLevelCell(int index, const Level& level, bool showMask);
  void SetLevelSprite(int index, SpritePtr sprite);
  // A cell the catalogue has nothing for: empty, and never drawn.
  void ClearChild(int index);
  // Whether each cell shows its gift: an empty one, whose picture failed, can't be won.
  std::vector<bool> Shown() const;
  // Runs the highlight from where the last spin stopped to `stopIndex`.
  void RollRollRoll(int stopIndex, bool isConsume);
  void SetSpinsOffered(bool offered);

 private:
  void Close() override;
  // A cell's gift, and the parts of its kind.
  struct Gift {
    SlotGiftParts parts;
    SlotItemParts item;
    SlotWeaponParts weapon;
    SlotSongParts song;
  };

  Gift& NewContent(int index, const char* path, const char* name, bool showMask);
  SlotSongParts* SongAt(int index);
  void Showing(int index, bool shows);
  bool Golden(int index) const;
  void AllSetBtnColorGray(bool gray);
  void StartPreview(int index, int level);
  void PausePreview(int index, int level);
  Routine StartRoll(int stopIndex, bool isConsume);
  Routine ShineOutLine(bool isConsume);
  void PopRewardCellPop();
  void PlaySlotSFX(int index, bool oneShot);

  ON_CLICK("Close") void OnClose() { Close(); }
  ON_CLICK("ADBtn") void OnAd() { adRewardGiftSignal.Dispatch(); }
  ON_CLICK("CoinBtn") void OnCoin() { coinRewardGiftSignal.Dispatch(); }
  ON_CLICK("InfoBtn") void OnInfo();
  ON_CLICK("TipsClose") void OnTipsClose();
  ON_TOGGLE("EquipToggle") void ToggleValueChange(bool isAuto) { isAutoEquipCapsSignal.Dispatch(isAuto); }

  BIND_VIEW("Close") Ref<Button> _closeBtn;
  BIND_VIEW("ADBtn") Ref<Button> _adBtn;
  BIND_VIEW("CoinBtn") Ref<Button> _coinBtn;
  // The price stands before the badge, whose count is its own "Text".
  BIND_VIEW("CoinBtn/Text[0]") Ref<Text> _coinPrice;
  BIND_VIEW("CoinBtn/CountDown") Ref<Object> _coinCountDown;
  // Until the free spin is taken, its words stand in place of the ad's.
  BIND_VIEW("ADBtn/Free") Ref<Object> _adFree;
  BIND_VIEW("ADBtn/Text") Ref<Object> _adText;
  BIND_VIEW("ADBtn/Icon") Ref<Object> _adIcon;
  BIND_VIEW("InfoBtn") Ref<Button> _infoBtn;
  BIND_VIEW("SlotTipsPop") Ref<Object> _slotTipsPop;
  BIND_VIEW("RollGift") Ref<Object> _rollGift;
  BIND_VIEW("Bulbs") Ref<BulbRing> _bulbs;

  std::vector<Ref<Object>> _slotGifts;
  std::vector<std::unique_ptr<Gift>> _gifts;  // by cell, none while a cell is empty
  std::vector<bool> _shown;                   // by cell
  std::vector<RewardCellExtraDataModel> _dataModelArr;
  Ref<AudioSource> _audio;
  bool _coinTimeOut = false;
  bool _isRun = false;
  int shineIndex = 0;
  int _previewing = -1;          // the cell whose song previews
  bool isDebugSkipAnim = false;  // the developers' switch cut the last spin short

 public:
  Inject<AudioInjectSignal> audioInject;
  Inject<PopSignal> popSignal;
};

class SlotMachinePopMediator : public Mediator<SlotMachinePopView> {
  void OnRegister() override;
  void OnRemove() override;

  SlotRing Ring();
  SlotRing::Owned Owns() const;
  void CheckUsrGotPool();
  void CheckRewardGifts();
  void SetSlotGift();
  void SetCell(int index);
  void SetCoinText();
  void SetAdButtonState();
  void AdRewardGift();
  void OnAdReward();
  void OnThumb(int index, const SpritePtr& sprite);
  void CoinRewardGift();
  void GetSlotGift();
  int NewDrawItem();
  std::vector<SlotCell> WinnableCells();
  void ReSetUi();
  void Close();

  int unlockIndex = -1;
  bool _autoEquip = true;
  std::set<std::string> _previews;  // the weapons and hats whose previews the machine asked for

  Inject<ISlotGiftModel> slotGiftModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<ILevelConfigModel> levelConfigModel;
  Inject<IStoreModel> storeModel;
  Inject<IAssemblyModel> assemblyModel;
  Inject<ThumbCacheModel> thumbs;
  Inject<PopSignal> popSignal;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<UpdateSlotMachineRedDotSignal> redDot;
  Inject<DynamicLevelPlaySignal> dynamicLevelPlay;
  Inject<PreviewAudioSignal> previewAudio;
  Inject<PausePreviewAudioSignal> pausePreviewAudio;
  Inject<StorePopOpenSignal> storePopOpen;
  Inject<StorePopCloseSignal> storePopClose;
  Inject<DelaySetPopCloseSignal> delaySetPopClose;
};

Node SlotMachinePopTemplate();
Node SlotItemTemplate(bool golden);
Node SlotWeaponTemplate(bool golden);
Node SlotHeadItemTemplate();
Node SlotLevelTemplate();

}  // namespace marvolune
