/*
 * Draws one song from a box, grants it and reveals it from a chest. SetData picks the way: the
 * Null style is a draw paid by an ad, any other style is paid in diamonds. Both ways choose a
 * level, grant it and end in OpenLevelUI, which fills the hidden result panel and starts the
 * chest; the chest's callback then shows the panel. The fields getLevel and style describe the
 * current draw, and the list, the repeat button and late covers all go by them. When diamonds run
 * short the mediator sells a pack, and adds its diamonds in Grant.
 */
#include "catalogue/views/song_box/song_box_reward_pop.h"

#include "app/sound/audio_inject.h"
#include "app/state/data_model.h"
#include "app/state/level_config_model.h"
#include "app/state/run_model.h"
#include "app/util/player_prefs.h"
#include "app/util/res_finder.h"
#include "catalogue/preview/preview_signals.h"
#include "catalogue/views/song_box/diamond_panels.h"
#include "catalogue/views/song_box/load_treasure.h"
#include "catalogue/views/song_box/music_cell.h"
#include "catalogue/views/song_box/song_box_paths.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "popups/framework/pop_model.h"
#include "services/ads/ad_signals.h"
#include "services/analytics/analytics_helper.h"
#include "services/purchases/iap_model.h"
#include "services/purchases/product_config.h"
#include "store/reward_sounds.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

// The purchase's loading panel comes down after this long, whatever the store says.
constexpr double kTimeOutSeconds = 30;
// The product keys that Grant accepts, the same six packs for each platform. A new pack must be
// added here as well as to the store model, or Grant turns its order down.
constexpr std::array kDiamondKeys{"DIAMONDS_50_Android",   "DIAMONDS_300_Android",  "DIAMONDS_700_Android",
                                  "DIAMONDS_1500_Android", "DIAMONDS_3800_Android", "DIAMONDS_7800_Android",
                                  "DIAMONDS_50_iOS",       "DIAMONDS_300_iOS",      "DIAMONDS_700_iOS",
                                  "DIAMONDS_1500_iOS",     "DIAMONDS_3800_iOS",     "DIAMONDS_7800_iOS"};
// How far the next button moves the list of songs, as a share of the screen's width, and in how long.
constexpr float kNextStep = 0.8f, kNextSeconds = 0.1f;
constexpr const char* kRevealSound = "Audio/sound/sfx_unlock.mp3";
// Over the song box and its panels, which it opens from.
constexpr int kRewardOrder = kit::order::kPopup + 10;

// Keeps a short row of songs in the middle of its list, and shows the next button only while there is more ahead.
class CentredSongRow : public Component {
 public:
  static constexpr float kEdge = kit::space::kS;
  static constexpr float kEndSlack = 1;  // units short of the end that count as the end

  Ref<Object> next;  // the popup's next button, handed over as the popup starts

 private:
  // Runs every frame, so it follows songs added or hidden by a new draw and a change of the list's
  // size.
  void LateUpdate() override {
    const Ref<ScrollView> scroll = object.Get<ScrollView>();
    if (!scroll || !scroll->content) return;
    const Ref<HorizontalLayout> line = scroll->content->object.Get<HorizontalLayout>();
    if (!line) return;
    // The padding is taken off so that only the songs' own width counts; otherwise the padding set
    // in one frame would feed into the next.
    const float needed = line->Preferred(kHorizontal) - line->padding.left - line->padding.right;
    // In a list 1000 wide, songs of 600 get 200 on each side. Songs of 1200 would give -100, so
    // kEdge is used instead and the row scrolls.
    const float side = std::max(kEdge, (Rectangle().Size().x - needed) / 2);
    // The layout is marked only when the padding changes, or it would be redone every frame.
    if (line->padding.left != side || line->padding.right != side) {
      line->padding.left = line->padding.right = side;
      MarkLayoutDirty(line->object);
    }
    // A range of 0 means that all the songs fit. With a range of 300 the button goes once the
    // position reaches 299.
    if (next) next->SetActive(scroll->Range() > 0 && scroll->Position() < scroll->Range() - kEndSlack);
  }
};
}  // namespace

void SongBoxRewardPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  EffectsSpeaker(object);  // its own, so that the reveal is heard over the preview that plays behind
  songScroll->object.Get<CentredSongRow>()->next = nextBtn->object;
  p1->SetActive(false);
  CDUIEffect->SetActive(false);
  if (!std::exchange(isInited, true)) {
    Listen(closeBtn->onClick, &SongBoxRewardPopView::OnCloseBtn);
    Listen(aganBtn->onClick, &SongBoxRewardPopView::OnAganBtn);
    Listen(skipBtn->onClick, &SongBoxRewardPopView::OnSkip);
    Listen(nextBtn->onClick, &SongBoxRewardPopView::OnNext);
    Listen(diamondBtn->onClick, &SongBoxRewardPopView::OnDiamondBtn);
    Listen(p2->jumpToStoreYesBtn->onClick, &SongBoxRewardPopView::OnJumpToStoreYesBtn);
    Listen(p2->jumpToStoreNoBtn->onClick, &SongBoxRewardPopView::HideNoDiamond);
  }
  p2->Hide();
  // This starts a draw and may spend diamonds, so it comes last, when the parts are bound and the
  // panels of an earlier draw are hidden.
  SetData();
}

void SongBoxRewardPopView::PostShow() {
  // Init has already made the draw for the first showing. Without the flag that showing would
  // draw, and pay, a second time.
  if (std::exchange(ishasShow, true)) SetData();
}

void SongBoxRewardPopView::SetData() {
  p2->Hide();
  const SongBoxExtendDataModel* argument = ExtraData(PrefabsPaths::SongBoxRewardPop);
  // Without an argument the box last chosen in the store model is drawn.
  style = argument ? argument->musicStyle : storeModel->CurSongBoxStyle;
  if (style == MusicStyle::Null) return OnAdTakeSongBox();
  OnTakeSongBox(style);
}

void SongBoxRewardPopView::OnTakeSongBox(MusicStyle musicStyle) {
  style = musicStyle;
  // Read before CostAndReward raises the count, so it is true only for the first paid draw. Draws
  // by ad pass false and do not raise the count.
  const bool first = usrDataModel->BuySongBoxCount == 0;
  if (!storeModel->IsCanBuySongBox(style)) return Log("qwv  ShowNoDiamond");
  getLevel = storeModel->GetOneSongBoxLevel(style, first);
  // Nothing has been paid at this point, so a box with no song to give costs nothing.
  if (getLevel <= 0) return LogError("no level {}", NameOf(style));
  CostAndReward();
  OpenLevelUI(getLevel, style);
}

void SongBoxRewardPopView::CostAndReward() {
  ++usrDataModel->BuySongBoxCount;
  PlayerPrefs().SetString(RewardCauseKey::Level, "songbox");
  dataModel->GetReward(PassRewardType::Level, getLevel, true);
  const SongBoxStyleData* data = storeModel->GetStyleData(style);
  dataModel->UseDiamond(DiamondConsume::SongBox, data ? data->price : 0);
  // The grant above saved before the price was taken: save again, or a quit now would keep the song and the diamonds.
  Inject<SyncUsrDataSignal>()->Dispatch();
  Log("qwv  getLevel {}", getLevel);
  AnalyticsHelper::ReportSongBoxDrawSuccess(std::string(NameOf(style)), getLevel);
}

// The ad was the price, so no diamonds are taken and the count of bought boxes stays as it is.
// Both callers, SetData and OnAganBtn, come here with style already Null, which is what
// OpenLevelUI receives below.
void SongBoxRewardPopView::OnAdTakeSongBox() {
  Inject<PausePreviewAudioSignal>()->Dispatch(usrDataModel->LastPlayLevel);
  Log("qwv  ad TakeSongBox");
  getLevel = storeModel->GetOneSongBoxLevel(MusicStyle::Null, false);
  if (getLevel <= 0) return LogError("no level {}", NameOf(MusicStyle::Null));
  PlayerPrefs().SetString(RewardCauseKey::Level, "songbox");
  dataModel->GetReward(PassRewardType::Level, getLevel, true);
  OpenLevelUI(getLevel, style);
}

void SongBoxRewardPopView::OpenLevelUI(int level, MusicStyle boxStyle) {
  // Set first: ReFreshUI reads both, and SetBoxSprite compares its level with getLevel.
  getLevel = level;
  style = boxStyle;
  HideUIAnim();
  ReFreshUI();
  const Ref<LoadTreasure> chest = LoadTreasure::Instance();
  chest->ShowOn(disPlayImg, nullptr);
  chest->Play(Bind(&SongBoxRewardPopView::ShowUIAnim));

  // The cover is looked for in three places. While ForCheck holds, the first of ForCheckSprites
  // stands for any level; otherwise the local thumbnail is used; if there is none, the preview is
  // requested and SetBoxSprite gets it as a callback. The chest is already playing by then, so it
  // does not wait for a cover.
  SpritePtr cover;
  if (const auto sprites = ResFinder::spriteUsing();
      configModel->ForCheck() && sprites && !sprites->ForCheckSprites.empty()) {
    cover = sprites->ForCheckSprites.front();
  } else {
    cover = MusicCell::GetLevelSpriteLocal(level);
  }
  if (cover) return SetBoxSprite(cover, level);
  dataModel->GetLevelPreview(level, Bind(&SongBoxRewardPopView::SetBoxSprite));
}

void SongBoxRewardPopView::SetBoxSprite(const std::shared_ptr<Sprite>& sprite, int level) {
  // A requested cover can arrive after another draw has begun. If the cover of level 12 comes
  // while getLevel is 15, it is dropped, so the chest keeps the cover of the current song.
  if (level != getLevel) return;
  if (const Ref<LoadTreasure> chest = LoadTreasure::Instance()) chest->SetMatSprite(sprite ? sprite->texture : nullptr);
}

void SongBoxRewardPopView::HideUIAnim() {
  CDUIEffect->SetActive(false);
  p1->SetActive(false);
}

// The chest has opened on the song: it shows, and sounds as a song unlocked does.
void SongBoxRewardPopView::ShowUIAnim() {
  CDUIEffect->SetActive(true);
  // The reveal is over, so there is nothing left to skip; ReFreshUI brings the button back for the
  // next draw.
  skipBtn->SetActive(false);
  p1->SetActive(true);
  PlaySoundOnce(*this, kRevealSound);
}

void SongBoxRewardPopView::OnSkip() {
  if (const Ref<LoadTreasure> chest = LoadTreasure::Instance()) chest->Skip();
}

void SongBoxRewardPopView::UpdateDiamond() { diamondText->SetText(Grouped(dataModel->UsrDiamond())); }

// Runs after the song is granted and any price is taken, so the balance and the songs listed are
// those the draw has left. It fills the result panel while HideUIAnim keeps it out of sight.
void SongBoxRewardPopView::ReFreshUI() {
  skipBtn->SetActive(true);
  UpdateDiamond();
  if (const LevelPtr song = levelConfigModel->Find(getLevel)) {
    songNameText->SetText(song->title);
    singerNameText->SetText(song->artist);
  } else {
    LogError("no level{}", getLevel);
  }

  std::vector<LevelState> remaining = storeModel->GetEnableStateList(style);
  // Counts the drawn box alone and is not changed below, even when the list is filled from another
  // box.
  const int left = static_cast<int>(remaining.size());
  // An emptied box borrows the songs of the first style, in enum order, that still has some. If
  // that style has 5, the list shows 5 discs under the other boxes' title, and the repeat button
  // stays hidden because left is 0. If no style has any, remaining ends empty and the whole lower
  // part is hidden.
  if (left == 0) {
    for (int other = 0; other < kMusicStyleCount; ++other) {
      remaining = storeModel->GetEnableStateList(static_cast<MusicStyle>(other));
      if (remaining.empty()) continue;
      Log("qwv  find {}", NameOf(static_cast<MusicStyle>(other)));
      break;
    }
  }
  std::vector<Ref<MusicCell>> cells;
  for (const Ref<Object>& child : contentTF->Children()) {
    if (const auto cell = child->Get<MusicCell>()) cells.push_back(cell);
  }
  // Discs are kept from draw to draw, and only the shortfall is created. With 8 discs and 5 songs,
  // the last three get level 0, which hides them.
  while (cells.size() < remaining.size())
    cells.push_back(MusicDiscTemplate(120).Instantiate(contentTF)->Get<MusicCell>());
  for (size_t i = 0; i < cells.size(); ++i)
    cells[i]->Init(i < remaining.size() ? remaining[i].level : 0, false, false, true);
  if (!remaining.empty()) SetMove();
  DownObj->SetActive(!remaining.empty());
  aganBtn->SetActive(left > 0);
  takeAllSongText->SetActive(left == 0);
  const SongBoxStyleData* data = storeModel->GetStyleData(style);
  aganPriceText->SetText(Grouped(data ? data->price : 0));
  listTitleText->SetText(Translate(left > 0 ? LocalizedStrs::RemainSong : LocalizedStrs::OtherBoxSong));
}

void SongBoxRewardPopView::SetMove() { songScroll->SetPosition(0); }

void SongBoxRewardPopView::OnNext() {
  // Most of a screen on, never past the last song.
  const float step = kNextStep * songScroll->Rectangle().Size().x;
  // The step is measured on the list's own width. In a list 1000 wide with a range of 900, a press
  // at position 500 aims for 1300 and stops at 900.
  songScroll->ScrollTo(std::min(songScroll->Position() + step, songScroll->Range()), kNextSeconds);
}

void SongBoxRewardPopView::OnAganBtn() {
  // The ad box is repeated with another ad, and its draw waits for the reward callback. A paid box
  // is drawn at once if the balance covers it; otherwise the notice about diamonds opens.
  if (style == MusicStyle::Null) {
    Log("qwv  ad agan");
    if (!storeModel->IsCanAdSongBox()) return LogError("qwv  no ad song");
    PlayRewardedAd("song_box", popCache->PopCanvas,
                   {.PlacementId = "reward_songbox_ad", .RewardDidGivenCallback = Bind([this] {
                                                          AnalyticsHelper::ReportAdRewardSuccess("song_box");
                                                          OnAdTakeSongBox();
                                                        })});
    return;
  }
  if (storeModel->IsEnoughDiamod(style)) return OnTakeSongBox(style);
  ShowNoDiamond();
}

void SongBoxRewardPopView::ShowNoDiamond() {
  Log("qwv NoDiamond ");
  // The pack is offered once per device.
  const bool offered = PlayerPrefsTool::CheckIntKeyBool(NoEnoughDiamondUI::kIsHasViewBuyDiamondKey);
  // The pack's price comes from the mediator, so without one there is no offer. This method only
  // reads the key; OnJumpToStoreYesBtn sets it when a purchase is started.
  const bool offer = !offered && mediator;
  if (offer) p2->SetPrice(mediator->PackPrice());
  p2->Show(!offer);
  p2->jumpToStoreYesBtn->SetActive(true);
}

void SongBoxRewardPopView::HideNoDiamond() { p2->Hide(); }

// The one button has two meanings, chosen by the key: before it is set a press buys the pack here,
// afterwards it closes the popup and opens the store at its diamonds.
void SongBoxRewardPopView::OnJumpToStoreYesBtn() {
  if (PlayerPrefsTool::CheckIntKeyBool(NoEnoughDiamondUI::kIsHasViewBuyDiamondKey)) {
    HideNoDiamond();
    Close();
    Log("qwv  jump");
    Inject<PopSignal>()->Open(PrefabsPaths::StorePop, popCache->PopCanvas,
                              OpenStoreExtraDataModel{OpenStoreFor::diamond}, PopCaching::DontCache);
    return;
  }
  mediator->BuyDiamond();
  // Set as soon as the purchase has been started, without waiting for its outcome, so a failed or
  // abandoned purchase also uses up the offer.
  PlayerPrefsTool::SetIntKeyBool(NoEnoughDiamondUI::kIsHasViewBuyDiamondKey, true);
}

void SongBoxRewardPopView::OnDiamondBtn() {
  Inject<PopSignal>()->Open(PrefabsPaths::StorePop, runModel->MenuTopCanvas,
                            OpenStoreExtraDataModel{OpenStoreFor::diamond}, PopCaching::DontCache);
  Close();
}

void SongBoxRewardPopView::OnCloseBtn() {
  Close();
  // The style goes along so that the song box opens at the detail of the box just drawn; Null
  // opens the ad box's detail.
  Inject<PopSignal>()->Open(PrefabsPaths::SongBoxPop, popCache->PopCanvas, SongBoxExtendDataModel{style},
                            PopCaching::DontCache);
}

void SongBoxRewardPopView::Close() {
  PopView::Close();
  // The chest is reached through a static instance rather than a field of this view, so it is
  // closed separately.
  LoadTreasure::Close();
}

void SongBoxRewardPopMediator::OnRegister() {
  // Set before Init, which may draw a song straight away.
  view->mediator = this;
  Listen(*diamondUpdate, [this] { view->UpdateDiamond(); });
  Listen(*Inject<IAPPurchaseFailedSignal>(), [this](const StoreProduct&, PurchaseFailureReason reason) {
    Log("IAPProgressFailed->Reason:{}", static_cast<int>(reason));
    // The timer is left running after a failure. When it fires it only takes the panel down again,
    // and a new purchase stops it first.
    view->p2->UpdateLoadingPanel(false);
  });
  view->Init();
  // A pack paid earlier may be granted as the checkout opens, and its grant shows on the view's parts.
  _checkout.Open([this](const PaidOrder& order) { return Grant(order); });
}

std::string SongBoxRewardPopMediator::PackPrice() const {
  return iapModel->GetProductPrice(ProductConfig::GetDiamond300Key);
}

void SongBoxRewardPopMediator::BuyDiamond() {
  view->p2->UpdateLoadingPanel(true);
  // A timer left from an earlier try would cut the new one short: after a second try 20 seconds
  // later, the panel would come down in 10 seconds instead of 30.
  _timeOut.Stop();
  _timeOut = CallAfter(kTimeOutSeconds, &SongBoxRewardPopMediator::LoadingTimeOut);
  // Counts tries, and is saved before the checkout starts. Purchases that were granted are counted
  // in Grant.
  ++usrDataModel->UsrShopBuyCount[ProductConfig::GetDiamond300Key];
  Inject<SyncUsrDataSignal>()->Dispatch();
  // If the purchase could not be started, the panel comes down at once instead of after the full
  // wait.
  if (!_checkout.Buy(ProductConfig::IdOf(ProductConfig::GetDiamond300Key))) LoadingTimeOut();
}

void SongBoxRewardPopMediator::LoadingTimeOut() { view->p2->UpdateLoadingPanel(false); }

// Handles any diamond pack in the list, not just the one this popup sells, since an order paid
// earlier may arrive here. Both refusals come before anything is changed, and true is returned
// only after the diamonds have been added.
bool SongBoxRewardPopMediator::Grant(const PaidOrder& order) {
  // Only diamonds are granted here; every other product is left to its own screen.
  if (std::ranges::find(kDiamondKeys, order.key) == kDiamondKeys.end()) return false;
  const DiamondProduct* product = storeModel->DiamondDic.Find(order.key);
  if (!product) return false;
  Log("qwv IAPPurchased productId {}", order.key);
  // The order has arrived, so the timer must not fire later and take down the panel of another
  // purchase.
  _timeOut.Stop();
  LoadingTimeOut();
  // A pack with num 300 and rewardNum 30 adds 330, and the reward popup shows that sum as one
  // amount.
  const int amount = product->num + product->rewardNum;
  dataModel->GetDiamond(DiamondReceive::buyDiamond, amount, order.key);
  ++usrDataModel->UsrPurchasedConsumableDic[order.key];
  usrDataModel->IsPurchasedDiamond = true;
  view->UpdateDiamond();
  view->HideNoDiamond();
  dataModel->PopRewardPop({RewardCellExtraDataModel(PassRewardType::Diamond, amount)}, view->popCache->PopCanvas);
  return true;
}

Node SongBoxRewardPopTemplate() {
  using namespace kit;
  using Id = marvolune::Icon;
  // Laid over the chest's part of the screen as it shows.
  Node display = Picture("DisplayImg").Stretch().With<Image>([](Image& image) { image.raycastTarget = false; });
  Node effect = Rays("CDUIEffect", 720).Anchor(anchor::kCentre, {0, 180});
  // Where the menu shows its balance, so that the one stands in for the other.
  constexpr float kPillWidth = 200;
  Node diamonds = CurrencyPill("DiamondBtn", Id::Diamond, "DiamondText")
                      .Size(kPillWidth, size::kControlS)
                      .Anchor(anchor::kTopRight, {-space::kMargin, -space::kMargin});
  Node skip = SecondaryButton("SkipBtn", Term("SongBox/Skip"), {.scale = Scale::Small})
                  .Width(160)
                  .Anchor(anchor::kBottom, {0, space::kXxl * 2});
  Node list = ScrollRow("SongScroll", {}, space::kS)
                  .Height(128)
                  .Setup([](Object& scroll) { scroll.Get<ScrollView>()->content->object.name = "SongList"; })
                  .With<CentredSongRow>();
  // Starts hidden; CentredSongRow shows it once the row proves longer than the list.
  Node next =
      IconButton("NextBtn", Id::Next, Tone::Glass, Scale::Small).Anchor(anchor::kRight, {space::kXs, 0}).Inactive();
  Node songs = Node("Songs", {list.Stretch(), next}).Height(128);
  Node down = Column("DownObj", {Label("ListTitleText", {}, type::kNote), songs}, {.gap = space::kXs});
  Node again =
      TextButton("AganBtn", Term("SongBox/Again"), Tone::Reward, {.icon = Id::Diamond, .priceName = "AganPriceText"});
  Node panel = Panel("ResultPanel",
                     {Label("SongNameText", kit::Words::Name(), type::kTitle),
                      Label("SingerNameText", kit::Words::Name(), type::kNote.Sized(28)), down,
                      Label("TakeAllSongText", Term("SongBox/TakeAll"), type::kLabel.Tinted(color::kGold)),
                      Row({Grow(SecondaryButton("CloseBtn", Term("Common/Close"))), Grow(again)})},
                     surface::kPopup)
                   .Width(size::kPopupWidth)
                   .Anchor(anchor::kBottom, {0, space::kXxl});
  Node p1 = Node("P1", {EaseIn(panel)}).Stretch();
  // Has a canvas of its own, one order above the popup's, so that the notice lies over the result
  // panel.
  Node p2 = NoEnoughDiamondTemplate().With<Canvas>([](Canvas& canvas) { canvas.sortingOrder = kRewardOrder + 1; });
  return Screen("SongBoxRewardPop", {Backdrop(), Scrim("Scrim"), effect, display, diamonds, skip, p1, p2}, kRewardOrder)
      .With<SongBoxRewardPopView>();
}

}  // namespace marvolune
