#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "data/config/config_records.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"
#include "store/gift_sale.h"
#include "store/item_data.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace marvolune {

class IAssemblyModel;
class IConfigModel;
class IDataModel;
class IGiftModel;
class ILevelConfigModel;
class IRunModel;
class IStoreModel;
struct AudioInjectSignal;
struct ChristmasAudioPauseSignal;
struct ChristmasAudioPlaySignal;
struct PausePreviewAudioSignal;
struct PreviewAudioSignal;

// One of the popup's discs, bound as the popup starts.
class GiftDisc : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("Disc") Ref<Object> disc;
  // A pack of one song plays it from one button beside the discs, and gives them none.
  BIND_OPTIONAL_VIEW("play") Ref<Button> play;
  BIND_OPTIONAL_VIEW("play/PlayIcon") Ref<Object> playIcon;
  BIND_OPTIONAL_VIEW("play/PauseIcon") Ref<Object> pauseIcon;
};

// A gift offer in full: its items with their names, its songs as CDs that play when tapped, its coins, the price
// before and after the discount, and the time left. Bought, or opened after a purchase, it ticks off what came.
class GiftPopView : public PopView {
 public:
  static constexpr int kCDs = GiftSale::kMaxSongs;
  // The marks tick off after the purchase: the first 0.4 s on, the next ones 0.3 s apart.
  static constexpr double kFirstCheckSeconds = 0.4, kCheckGapSeconds = 0.3;

  Signal<> closeGiftPopSignal, playSoundSignal, buyGiftPopSignal;
  Signal<int> summerPlaySong;  // a CD's index

  BINDER_INJECT void Init() override;
  void Close() override;

  bool IsWeaponTheme() const { return thisGift->theme == Theme::Weapon; }
  void InitSongname(const std::string& title, const std::string& artist, int index);
  void SetThumb(const SpritePtr& sprite, int level);
  void UpdateSellPrice(const std::string& text);
  // None hides the old price and the discount.
  void UpdateSellNum(const std::optional<std::string>& oldPrice, int rate);
  void SetChrismasSellLogo();
  void UpdateClockTime(int64_t seconds);
  void UpdateWeaponImage(TexturePtr texture);
  void UpdateWeaponImage2(TexturePtr texture);
  void UpdateDecorationImage(TexturePtr texture);
  // The pictures that show the pack's items, in the order weapon, second weapon, decoration: each item is drawn for
  // the pixels of its own picture.
  const Object& PreviewPicture(size_t slot) const;
  // The music button of a one-song offer: true if it now offers to play, so the song has stopped.
  bool ChangeSoundButtonView();
  void ChangeSummerSongView(const std::array<bool, kCDs>& spinning);
  void SpinCDs(const std::array<bool, kCDs>& spinning, float degrees);
  Ref<Object> LoadingPanel() const { return _loadingPanel; }
  // After the purchase: what sells goes, then each mark ticks off, then the button to take it.
  void StartReceived();
  // Every line shown has a mark: the item, the hat, the songs, the coins, the diamonds and last the scene, if the
  // pack brings them.
  int MarkCount() const { return static_cast<int>(_checks.size()); }
  void ShowCheck(int index);
  void ShowReceivedBtn();
  // A popup with a still picture shows it in place of the main weapon's preview, and one with a review picture
  // shows that alone in review mode.
  void ShowStillPictures(bool review);
  void HideBackgroundEffect();

  GiftPtr thisGift;
  bool ifFinshBuy = false;

 private:
  ON_CLICK("CloseBtn") void OnClose() { Close(); }
  ON_CLICK("RecivedBtn") void OnReceived() { Close(); }
  ON_CLICK("BuyBtn") void OnBuy() { buyGiftPopSignal.Dispatch(); }

  BIND_VIEW("LoadingPanel") Ref<Object> _loadingPanel;
  BIND_VIEW("CloseBtn") Ref<Object> _closeBtn;
  BIND_VIEW("RecivedBtn") Ref<Object> _receivedBtn;
  BIND_VIEW("BuyBtn") Ref<Object> _buyBtn;
  BIND_VIEW("BuyBtn/Text") Ref<Text> _price;
  BIND_VIEW("BackgroundEffect") Ref<Object> _backgroundEffect;
  BIND_VIEW("GiftName") Ref<Text> _giftName;
  BIND_VIEW("Clock") Ref<Object> _clock;
  BIND_VIEW("Clock/Text") Ref<Text> _clockText;
  BIND_VIEW("OldPrice") Ref<Text> _oldPrice;
  BIND_VIEW("SellRate") Ref<Object> _sellRate;
  BIND_VIEW("SellRate/Rate") Ref<Text> _sellRateText;
  BIND_VIEW("ChrismasSell") Ref<Object> _christmasSell;
  BIND_VIEW("weapon") Ref<Object> _weaponLine;
  BIND_VIEW("decoration") Ref<Object> _decorationLine;
  BIND_VIEW("song") Ref<Object> _songLine;
  BIND_VIEW("coinnumbers") Ref<Object> _coinLine;
  BIND_VIEW("diamondnumbers") Ref<Object> _diamondLine;
  // The words of the lines above, in their order but the song's, whose words its covers give.
  BIND_VIEW("weapon/Text") Ref<Text> _weaponWords;
  BIND_VIEW("decoration/Text") Ref<Text> _decorationWords;
  BIND_VIEW("song/Text") Ref<Text> _songWords;
  BIND_VIEW("coinnumbers/Text") Ref<Text> _coinWords;
  BIND_VIEW("diamondnumbers/Text") Ref<Text> _diamondWords;
  BIND_VIEW("showWeapon") Ref<Image> _showWeapon;
  // Offers without a second weapon or a decoration leave them hidden.
  BIND_VIEW("showWeapon2") Ref<Image> _showWeapon2;
  BIND_VIEW("showDecoration") Ref<Image> _showDecoration;
  BIND_VIEWS("CD0", "CD1", "CD2") std::vector<Ref<Object>> _cds;
  BIND_VIEWS("CD0/songname", "CD1/songname", "CD2/songname") std::vector<Ref<Text>> _songNames;
  BIND_VIEWS("CD0/pictrue", "CD1/pictrue", "CD2/pictrue") std::vector<Ref<Image>> _covers;
  // A one-song offer's popup has a music button; the others have a play button on each CD.
  BIND_OPTIONAL_VIEW("Music") Ref<Object> _music;
  BIND_OPTIONAL_VIEW("Music/Play") Ref<Object> _musicPlay;
  BIND_OPTIONAL_VIEW("Music/pause") Ref<Object> _musicPause;
  // Only some packs' popups have these: the scene that the pack brings, a still picture of the pack, and the
  // picture shown in review mode.
  BIND_OPTIONAL_VIEW("sceneItem") Ref<Object> _sceneItem;
  BIND_OPTIONAL_VIEW("defaultImage") Ref<Object> _defaultImage;
  BIND_OPTIONAL_VIEW("forcheckImg") Ref<Object> _reviewPicture;
  // The marks of the lines shown, in the order they tick off.
  BIND_VIEWS("weapon/check", "decoration/check", "song/check", "coinnumbers/check", "diamondnumbers/check")
  std::vector<Ref<Object>> _lineChecks;
  // The scene's line, only in the templates of the packs that bring a scene.
  BIND_OPTIONAL_VIEW("sceneItem/check") Ref<Object> _sceneItemCheck;
  std::array<GiftDisc, kCDs> _discs;
  std::vector<Ref<Object>> _checks;
};

class GiftPopMediator : public Mediator<GiftPopView> {
 public:
  static constexpr double kPriceRetrySeconds = 0.2;
  static constexpr double kLoadingTimeOutSeconds = 30;
  static constexpr float kSpinDegreesPerSecond = 60, kSpinStepSeconds = 1.0f / 30;

 private:
  void OnRegister() override;
  void OnRemove() override;
  // False if the offer is over: the popup has closed.
  bool UpdateTime();
  void UpdateTimeText(int64_t lastSecond);  // a second of `TimeTool::CurTotleSecond`
  enum class Preview { Weapon, Weapon2, Decoration };
  // The pack's items each get a camera of the popup's own, far away, once their models have loaded; they go with it.
  void ShowWeapon();
  Routine ShowPreview(CameraData item, Preview slot);
  void DestroyPreviews();
  void SetCDCover();
  void SetGiftUIModel();
  void Playsound();
  void SummerPlaySound(int index);
  void BuyGift();
  void Received();
  void CloseGiftPop();
  void Spin();
  // The song previews here and the menu's holiday tune take turns.
  void PlayPreview(int level);
  void PausePreview(int level);

  std::unique_ptr<GiftSale> _sale;
  std::vector<RoutineHandle> _previewLoads;
  std::vector<Ref<Object>> _previewCameras;
  std::array<bool, GiftPopView::kCDs> _rotateCD{};
  RoutineHandle _price, _clock, _spin;

  Inject<IAssemblyModel> assemblyModel;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<ILevelConfigModel> levelConfig;
  Inject<IRunModel> runModel;
  Inject<IStoreModel> storeModel;
  Inject<AudioInjectSignal> audioInject;
  Inject<PausePreviewAudioSignal> pausePreview;
  Inject<PreviewAudioSignal> preview;
  Inject<ChristmasAudioPauseSignal> holidayPause;
  Inject<ChristmasAudioPlaySignal> holidayPlay;
};

Node GiftPopTemplate(Theme theme);

}  // namespace marvolune
