#pragma once

#include <array>
#include <string>
#include <vector>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "data/config/config_records.h"
#include "data/config/prefabs_paths.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"
#include "services/purchases/checkout.h"
#include "store/beginner_pack.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace marvolune {

class IConfigModel;
class IDataModel;
class IIAPModel;
class IStoreModel;
class IUsrDataModel;
struct IAPPurchaseFailedSignal;

// One tier's panel; both tiers are made from one template.
class BeginnerTierPanel : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("BuyBtn") Ref<Button> buy;
  BIND_VIEW("BuyBtn/Price") Ref<Text> price;
  BIND_VIEW("DisCount") Ref<Object> discount;
  BIND_VIEW("DisCount/Text") Ref<Text> discountText;
  // In the order of `BeginnerPackPopView::SetIcons`: the weapon, the hat, the songs.
  BIND_VIEWS("WeaponIcon", "DecIcon", "SongIcon") std::vector<Ref<Object>> icons;
  BIND_VIEWS("WeaponIcon/CountText", "DecIcon/CountText", "SongIcon/CountText") std::vector<Ref<Text>> iconCounts;
  BIND_VIEW("weaponImg") Ref<Image> weaponPicture;
  BIND_VIEW("WeaponMark") Ref<Object> weaponMark;
  BIND_VIEW("MusicSelect") Ref<Object> slotRow;
  BIND_VIEW("MusicSelect/MusicCell") Ref<Object> firstSlot;
};

// A song slot of a tier, bound as the slot is made.
class BeginnerSongSlot : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("NormalOutLine") Ref<Object> normalFrame;
  BIND_VIEW("DeluxeOutLine") Ref<Object> deluxeFrame;
  BIND_VIEW("Cover") Ref<Image> cover;
};

// The beginner pack: two tiers side by side with what each holds, the songs the player picks for it, its price once
// the picks are complete, and the time the offer has left.
class BeginnerPackPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::BeginnerPackPop;
  static constexpr double kLoadingSeconds = 30;

  Signal<BeginnerOffer::Tier> buyProduct;
  Signal<BeginnerOffer::Tier> chooseLevelSignal;
  Signal<> closeChoosePanelSignal, closeSignal;

  BINDER_INJECT void Init() override;
  void Close() override;

  void SetTimeLeft(int64_t seconds);
  void SetIcons(BeginnerOffer::Tier tier, const BeginnerPackContent& content);
  // Gives the picture, which the weapon's preview is fitted to.
  Ref<Object> SetWeaponPicture(BeginnerOffer::Tier tier, TexturePtr texture);
  // The slots of the tier's picks, each a button that opens the choice.
  void MakeSlots(BeginnerOffer::Tier tier, int count);
  void SetSlotCover(BeginnerOffer::Tier tier, int index, const std::shared_ptr<Sprite>& cover);
  void SetPrice(BeginnerOffer::Tier tier, const std::string& price, int discount);
  // The buy state shows the price and the discount; the choose state asks for the picks.
  void SetBuyState(BeginnerOffer::Tier tier, bool buy);
  // The choice of songs over the popup: one item for each song of the tier's list.
  void OpenChoosePanel(BeginnerOffer::Tier tier, int songs);
  void SetLoading(bool show);

 private:
  struct PackPanel {
    BeginnerTierPanel parts;
    std::string price;
    int discount = 0;
    bool buy = false;
  };
  static size_t Index(BeginnerOffer::Tier tier) { return tier == BeginnerOffer::Tier::Deluxe ? 1 : 0; }
  PackPanel& Panel(BeginnerOffer::Tier tier) { return _panels[Index(tier)]; }
  void OnBuyButton(BeginnerOffer::Tier tier);
  void OnConfirm();

  ON_CLICK("CloseBtn") void OnClose() { Close(); }
  ON_CLICK("ConfirmBtn") void OnConfirmPressed() { OnConfirm(); }

  BIND_VIEW("NormalPanel") Ref<Object> _normal;
  BIND_VIEW("DeluxePanel") Ref<Object> _deluxe;
  BIND_VIEW("TimeText") Ref<Text> _timeText;
  BIND_VIEW("ChoosePanel") Ref<Object> _choosePanel;
  BIND_VIEW("ChooseMask") Ref<Object> _chooseMask;
  BIND_VIEW("ChooseScroll") Ref<ScrollView> _chooseScroll;
  BIND_VIEW("ChoosePanel/NormalOutLine") Ref<Object> _normalOutLine;
  BIND_VIEW("ChoosePanel/DeluxeOutLine") Ref<Object> _deluxeOutLine;
  BIND_VIEW("LoadingPanel") Ref<Object> _loadingPanel;
  std::array<PackPanel, 2> _panels;
  RoutineHandle _hideLoading;
};

class BeginnerPackPopMediator : public Mediator<BeginnerPackPopView> {
  void OnRegister() override;
  void OnRemove() override;

  const BeginnerPackContent& Content(BeginnerOffer::Tier tier) const;
  std::vector<int>& Picks(BeginnerOffer::Tier tier) const;
  void ShowPrices();
  void ShowPrice(BeginnerOffer::Tier tier);
  void ShowPicks(BeginnerOffer::Tier tier);
  void OpenChoosePanel(BeginnerOffer::Tier tier);
  void CloseChoosePanel();
  void Purchase(BeginnerOffer::Tier tier);
  bool Grant(const PaidOrder& order);
  void RemovePreview();

  Checkout _checkout{*this};
  BeginnerOffer::Tier _choosing = BeginnerOffer::Tier::Normal;
  RoutineHandle _priceRetry;

  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IIAPModel> iapModel;
  Inject<IStoreModel> storeModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<OpenBgnChooseSignal> openChoose;
  Inject<CloseBgnChooseSignal> closeChoose;
  Inject<PurchaseBeginnerSuccessSignal> purchaseSuccess;
  Inject<WeaponStoreRefreshSignal> weaponStoreRefresh;
  Inject<IAPPurchaseFailedSignal> purchaseFailed;
};

Node BeginnerPackPopTemplate();

}  // namespace marvolune
