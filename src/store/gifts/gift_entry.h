#pragma once

#include <functional>
#include <memory>
#include <string>

#include "binder/runtime/binder.h"
#include "data/config/config_records.h"
#include "engine/inject/view.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "store/gift_sale.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace marvolune {

class IAssemblyModel;
class IConfigModel;
class IDataModel;
class IGiftModel;
class IRunModel;
class IStoreModel;
class IUsrDataModel;
struct ReCheckGiftInStoreSignal;

// A gift offer's card in place, in the store and on the results page: its title, songs, items, price and time left.
// Its host makes it from the theme's template and hands it the offer; buying it grants the pack here.
class GiftEntryView : public View, public GiftCard {
 public:
  static constexpr int kCovers = 3;

  Signal<> setUpSignal, buyGiftsSignal;

  BINDER_INJECT void Init();
  void UpdateEntry(GiftPtr offer, std::function<void()> gone) override;
  GiftPtr Offer() const override { return thisgift; }

  void SetGiftPrice(const std::string& price);
  void SetBadge(int discount, bool shown);
  void SetCoins(int coins, bool shown);
  void SetTitle(const std::string& term);
  void SetHoliday(bool christmasSale);
  // Empty for no countdown: the clock keeps its template's state.
  void SetTime(const std::string& text);
  void SetThumb(const SpritePtr& sprite, int level);
  void ShowCovers();
  enum class Preview { Weapon, Weapon2, Decoration };
  // Gives the picture that now shows the item's texture, none where the card has no such picture.
  Ref<Object> UpdatePreviewImage(Preview item, TexturePtr texture);
  // In review mode the card shows its review picture, where there is one, in place of the items' pictures.
  void ShowReviewPicture(bool review);
  void ShowPurchasedBtn();
  // The loading panel of the screen that holds the card: the run canvas's in a run, the store's in the menu.
  Ref<Object> LoadingPanel() const { return _loadingPanel; }
  // The card takes itself away, and tells its host.
  void Remove();

  GiftPtr thisgift;

 private:
  ON_CLICK("BuyBtn") void OnBuy() { buyGiftsSignal.Dispatch(); }
  size_t CoversShown() const;

  BIND_VIEW("BuyBtn") Ref<Object> _buyBtn;
  BIND_VIEW("BuyBtn/Text") Ref<Text> _price;
  BIND_VIEW("Giftname") Ref<Text> _title;
  BIND_VIEW("Value") Ref<Object> _value;
  BIND_VIEW("Value/Text") Ref<Text> _valueText;
  BIND_VIEW("OnceOnly") Ref<Object> _onceOnly;
  BIND_VIEW("ChristmasImg") Ref<Object> _christmasFlag;
  BIND_VIEW("PurchasedBtn") Ref<Object> _purchasedBtn;
  BIND_VIEW("time") Ref<Object> _time;
  BIND_VIEW("time/Text") Ref<Text> _timeText;
  BIND_VIEW("gift content2") Ref<Object> _coins;
  BIND_VIEW("gift content2/DescriptionText") Ref<Text> _coinsText;
  BIND_VIEW("showWeapon") Ref<Image> _weapon;
  // The cards of offers without a second weapon or a decoration leave these out.
  BIND_OPTIONAL_VIEW("showWeapon2") Ref<Image> _weapon2;
  BIND_OPTIONAL_VIEW("showDecoration") Ref<Image> _decoration;
  BIND_OPTIONAL_VIEW("forcheckImg") Ref<Object> _reviewPicture;
  BIND_VIEWS("CD0", "CD1", "CD2") std::vector<Ref<Object>> _covers;
  BIND_VIEWS("CD0/picture", "CD1/picture", "CD2/picture") std::vector<Ref<Image>> _coverPictures;
  Ref<Object> _loadingPanel;
  std::function<void()> _gone;
  bool _review = false;
};

class GiftEntryMediator : public Mediator<GiftEntryView> {
 public:
  static constexpr double kPriceRetrySeconds = 1;
  static constexpr double kLoadingTimeOutSeconds = 45;

 private:
  void OnRegister() override;
  void SetUp();
  void SetPrice();
  void CountDown(int64_t lastSecond);  // a second of `TimeTool::CurTotleSecond`
  void LoadWeaponAndCD();
  void Buy();
  void Granted();
  void OffSale(const GiftPtr& offer);

  std::unique_ptr<GiftSale> _sale;
  RoutineHandle _price, _clock;

  Inject<IAssemblyModel> assemblyModel;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IGiftModel> giftModel;
  Inject<IRunModel> runModel;
  Inject<IStoreModel> storeModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<ReCheckGiftInStoreSignal> giftGone;
};

// The card of a theme's offer: in the store, or alone on the results page.
Node GiftEntryTemplate(Theme theme, bool inGame);

}  // namespace marvolune
