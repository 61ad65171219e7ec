#include "catalogue/views/song_box/song_box_pop.h"

#include "app/facade/data_model.h"
#include "app/util/color_tool.h"
#include "app/util/res_finder.h"
#include "app/widgets/toast_pop.h"
#include "catalogue/list_signals.h"
#include "catalogue/views/song_box/diamond_panels.h"
#include "catalogue/views/song_box/music_cell.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "services/ads/ad_signals.h"
#include "services/analytics/analytics_helper.h"
#include "services/purchases/iap_model.h"
#include "services/purchases/product_config.h"

namespace marvolune {
namespace {

constexpr const char* kPowerPop = "Prefabs/pop/PowerPop";
constexpr const char* kStorePop = "Prefabs/pop/StorePop";

// The names under which analytics know the boxes; the others are not reported.
const char* BoxId(MusicStyle style) {
  switch (style) {
    case MusicStyle::elec: return "electronic_box";
    case MusicStyle::hipop: return "hiphop_box";
    case MusicStyle::popular: return "pop_box";
    case MusicStyle::anim: return "anime_box";
    case MusicStyle::Null: return "normal_box";
    default: return nullptr;
  }
}
constexpr float kDiscSide = 96;
// The songs of a box's detail, and the most room they take before they scroll.
constexpr float kRowGap = kit::space::kXs, kRowsMaxHeight = 420;

void ActiveUi(const Ref<Object>& object, bool active) {
  if (object) object->SetActive(active);
}
template <class T>
void ActiveUi(const Ref<T>& component, bool active) {
  if (component) component->object.SetActive(active);
}

std::vector<Ref<MusicCell>> ActiveCells(const Ref<Object>& content) {
  std::vector<Ref<MusicCell>> cells;
  if (!content) return cells;
  for (const Ref<Object>& child : content->Children()) {
    if (const auto cell = child->Get<MusicCell>()) cells.push_back(cell);
  }
  return cells;
}

}  // namespace

void SongBoxItem::OnAwake() { BINDER_PROLOGUE(); }

void SongBoxItem::Init(MusicStyle boxStyle, SongBoxPopMediator& mediator) {
  style = boxStyle;
  _mediator = &mediator;
  styleData = mediator.storeModel->GetStyleData(style);
  levelStateList = mediator.storeModel->GetStyleStateList(style);
  UpdateLevelItems();
  if (std::exchange(isInited, true)) return;
  const auto show = [this] {
    _mediator->storeModel->CurSongBoxStyle = style;
    if (!_mediator->usrDataModel->IsPassSongBoxGuider()) _mediator->usrDataModel->SongBoxGuiderStep = 2;
    _mediator->view->showPanel->Show(style);
  };
  if (buyBtn) Listen(buyBtn->onClick, show);
  if (showBtn2) Listen(showBtn2->onClick, show);
  UpdateStyleUI();
}

void SongBoxItem::UpdateLevelItems() {
  std::vector<Ref<MusicCell>> discs = ActiveCells(contentTF);
  const std::vector<int> previews = styleData ? styleData->previewList : std::vector<int>{};
  for (int i = 0; i < maxImgCount && i < std::ssize(discs); ++i) {
    // A disc without a song to show is hidden.
    const bool shows = i < std::ssize(levelStateList) && i < std::ssize(previews);
    discs[i]->Init(shows ? previews[i] : 0, false, false, true);
  }
  ActiveUi(noSongMask, !_mediator->storeModel->IsBoxHasSong(style));
}

void SongBoxItem::UpdateStyleUI() {
  if (const auto sprites = ResFinder::spriteUsing(); sprites && boxImage) {
    boxImage->sprite = sprites->SongBoxStyleUsing.GetStyleSprite(style, false, 0);
  }
  if (borderImage) borderImage->color = ColorTool::GetMusicStyleColor(style);
  if (BuyBtnText) BuyBtnText->SetText(std::to_string(Price()));
  if (const auto title = BoxTitleText ? BoxTitleText->object.Get<LocalizedText>() : nullptr) {
    title->SetTerm(LocalizedStrs::GetStyleBoxName(style));
  }
}

void SongBoxShowPanel::OnAwake() { BINDER_PROLOGUE(); }

void SongBoxShowPanel::Show(MusicStyle musicStyle) {
  Log("qwv  show {}", NameOf(musicStyle));
  Style = musicStyle;
  mediator->storeModel->CurSongBoxStyle = musicStyle;
  if (!std::exchange(isInited, true)) {
    if (closeBtn) {
      Listen(closeBtn->onClick, [this] {
        MusicCell::CheckPause();
        Hide();
        AnalyticsHelper::ReportSongBoxShow();
      });
    }
    if (buyBtn) Listen(buyBtn->onClick, &SongBoxShowPanel::OnBuyBtn);
    if (adBtn) Listen(adBtn->onClick, &SongBoxShowPanel::OnAdBtn);
    if (p2) {
      p2->Hide();
      if (p2->jumpToStoreNoBtn) Listen(p2->jumpToStoreNoBtn->onClick, [this] { p2->Hide(); });
      // The store, where the panel sends the player, comes later: until then the panel only tells.
      if (p2->jumpToStoreYesBtn) {
        if (Resources::Load<Node>(kStorePop)) {
          Listen(p2->jumpToStoreYesBtn->onClick, [this] {
            p2->Hide();
            Hide();
            mediator->JumpToStore();
          });
        } else {
          p2->jumpToStoreYesBtn->SetActive(false);
        }
      }
    }
  }
  object.SetActive(true);
  UpdateLevelItems();
  if (const char* id = BoxId(Style)) AnalyticsHelper::ReportSongBoxBoxShow(id);
}

void SongBoxShowPanel::Hide() { object.SetActive(false); }

void SongBoxShowPanel::UpdateLevelItems() {
  IStoreModel& store = *mediator->storeModel;
  const bool adBox = Style == MusicStyle::Null;
  if (const auto sprites = ResFinder::spriteUsing(); sprites && topImage) {
    topImage->sprite = adBox ? Sprite::Load("SongBox/neutral")
                             : sprites->SongBoxStyleUsing.GetStyleSprite(Style, mediator->configModel->ForCheck(), 1);
  }
  if (borderImage) borderImage->color = adBox ? kit::color::kMagenta : ColorTool::GetMusicStyleColor(Style);
  const SongBoxStyleData* data = store.GetStyleData(Style);
  if (buyBtnText) buyBtnText->SetText(std::to_string(data ? data->price : 0));
  if (const auto title = titleText ? titleText->object.Get<LocalizedText>() : nullptr) {
    title->SetTerm(adBox ? "SongBox/AdBox" : LocalizedStrs::GetStyleBoxName(Style));
  }
  ActiveUi(buyBtn, !adBox);
  ActiveUi(adBtn, adBox);

  const std::vector<LevelState> states = store.GetStyleStateList(Style);
  std::vector<Ref<MusicCell>> rows = ActiveCells(contentTF);
  while (std::ssize(rows) < std::ssize(states) && contentTF) {
    rows.push_back(MusicRowTemplate().Instantiate(contentTF)->Get<MusicCell>());
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i >= states.size()) {
      rows[i]->object.SetActive(false);
      continue;
    }
    rows[i]->Init(states[i].level, true, true, !adBox);
    rows[i]->SetState(states[i].enable);
  }
  // The list is as tall as its songs, up to the room the panel has; beyond that it scrolls.
  if (rowList) {
    const auto count = static_cast<float>(states.size());
    const float fit = count * kMusicRowHeight + std::max(0.0f, count - 1) * kRowGap + 2 * kit::space::kS;
    rowList->Rectangle().SetHeight(std::clamp(fit, kMusicRowHeight + 2 * kit::space::kS, kRowsMaxHeight));
    rowList->SetPosition(0);
  }
}

void SongBoxShowPanel::OnBuyBtn() {
  IStoreModel& store = *mediator->storeModel;
  if (!store.IsBoxHasSong(Style)) return ToastPop::Instance()->PopToast(Translate(LocalizedStrs::HadGotAll));
  if (store.IsEnoughDiamod(Style)) {
    mediator->ShowRewardPop();
    return mediator->view->Close();
  }
  Log("qwv  no EnoughDiamod");
  if (p2) p2->Show(true);
}

void SongBoxShowPanel::OnAdBtn() {
  if (!mediator->storeModel->IsCanAdSongBox()) {
    Log("qwv you has all song");
    return ToastPop::Instance()->PopToast(Translate(LocalizedStrs::HadGotAll));
  }
  MusicCell::CheckPause();
  mediator->OnAdBuy();
}

void SongBoxPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  headPanel = object.GetBelow<HeadUI>();
  showPanel = object.GetBelow<SongBoxShowPanel>();
  if (showPanel) {
    showPanel->mediator = mediator;
    showPanel->p2 = object.GetBelow<NoEnoughDiamondUI>();
    // Both start hidden; they are awake, so that their parts are found.
    if (showPanel->p2) showPanel->p2->Hide();
    showPanel->Hide();
  }
  if (!std::exchange(isInited, true)) {
    std::vector<Ref<SongBoxItem>> items;
    for (const Ref<Object>& child : contentTF->Children()) {
      if (const auto item = child->Get<SongBoxItem>()) items.push_back(item);
    }
    const auto& boxes = mediator->storeModel->SongBoxDataDic;
    int i = 0;
    for (const auto& [style, data] : boxes) {
      if (i >= std::ssize(items)) {
        Log("qwv  addCell ");
        break;
      }
      songBoxItemDic[style] = items[i++];
    }
    for (; i < std::ssize(items); ++i) items[i]->object.SetActive(false);
    Listen(closeBtn->onClick, &SongBoxPopView::Close);
    if (adBtn) Listen(adBtn->onClick, [this] { mediator->OnAdBtn(); });
    if (disableAdBtn) Listen(disableAdBtn->onClick, [this] { mediator->OnAdBtn(); });
    if (headPanel && headPanel->powerBtn) {
      // The energy popup is another screen's; without it the balance is only shown.
      if (Resources::Load<Node>(kPowerPop)) {
        Listen(headPanel->powerBtn->onClick, &SongBoxPopView::OnPowerBtn);
      } else {
        headPanel->powerBtn->SetEnabled(false);
      }
    }
    // The store isn't there yet to sell coins and diamonds: the balances are only shown.
    for (const Ref<Button>& pill :
         {headPanel ? headPanel->coinBtn : Ref<Button>(), headPanel ? headPanel->diamondBtn : Ref<Button>()}) {
      if (!pill) continue;
      if (const Ref<Object> plus = pill->object.Find("PlusIcon")) plus->SetActive(false);
      pill->SetEnabled(false);
    }
    if (headPanel && headPanel->powerBtn && !Resources::Load<Node>(kPowerPop)) {
      if (const Ref<Object> plus = headPanel->powerBtn->object.Find("PlusIcon")) plus->SetActive(false);
    }
  }
  songBoxGuiderUI = {guiderOverlay, guiderDiamondfly, guiderNumText, guiderExitBtn, guiderMask};
  if (!std::exchange(_guiderWired, true) && songBoxGuiderUI.ExitBtn) {
    Listen(songBoxGuiderUI.ExitBtn->onClick, &SongBoxPopView::ExitGuiderUI);
  }
  ActiveUi(songBoxGuiderUI.diamondflyUiEffect, false);
  InitMusicCells();
  mediator->usrDataModel->SongBoxGuiderStep = 2;
  ReFreshUI();
}

void SongBoxPopView::InitMusicCells() {
  const bool review = mediator->configModel->ForCheck();
  const std::vector<int>& previews = mediator->storeModel->AdSongData.previewList;
  const std::vector<Ref<MusicCell>> discs = ActiveCells(musicCells);
  for (size_t i = 0; i < discs.size(); ++i) {
    // A disc without an id to show stays hidden.
    const int level = review && i < previews.size() ? previews[i] : 0;
    if (level == 0) Log("qwv  hide cd ");
    discs[i]->Init(level, false, false, true);
  }
  ActiveUi(musicCells, review);
}

void SongBoxPopView::CheckGuiderUI() { ActiveUi(songBoxGuiderUI.overlay, false); }

void SongBoxPopView::ExitGuiderUI() {
  ActiveUi(songBoxGuiderUI.overlay, false);
  _diamondfly.Stop();
  _diamondfly = CallAfter(kDiamondflyDelay, &SongBoxPopView::ShowDiamondfly);
}

void SongBoxPopView::ShowDiamondfly() {
  ActiveUi(songBoxGuiderUI.diamondflyUiEffect, true);
  _diamondfly = CallAfter(kDiamondflySeconds, &SongBoxPopView::DisableDiamondEffect);
}

void SongBoxPopView::DisableDiamondEffect() { ActiveUi(songBoxGuiderUI.diamondflyUiEffect, false); }

void SongBoxPopView::SongBoxGuiderUIAnim() {
  if (!songBoxGuiderUI.overlay) return;
  if (songBoxGuiderUI.NumText) songBoxGuiderUI.NumText->SetText(Grouped(mediator->dataModel->UsrDiamond()));
  songBoxGuiderUI.overlay->SetLocalScale(Vec3(0));
  tween::Scale(*songBoxGuiderUI.overlay, 1.0f, kGuiderGrowSeconds);
}

void SongBoxPopView::PostShow() {
  if (std::exchange(ishasShow, true)) ReFreshUI();
}

void SongBoxPopView::ReFreshUI() {
  CheckGuiderUI();
  for (const auto& [style, item] : songBoxItemDic) item->Init(style, *mediator);
  if (headPanel) headPanel->UpdateUI();
  if (!mediator->storeModel->IsCanAdSongBox()) Log("qwv  no ad song ");
  CheckOpenPanel();
  CheckAdbtn();
}

void SongBoxPopView::CheckOpenPanel() {
  if (!showPanel) return;
  if (const SongBoxExtendDataModel* argument = ExtraData<SongBoxExtendDataModel>()) {
    const MusicStyle style = argument->musicStyle;
    popCache->ExtraData.reset();
    return showPanel->Show(style);
  }
  showPanel->Hide();
}

void SongBoxPopView::CheckAdbtn() {
  const bool canAd = mediator->storeModel->IsCanAdSongBox();
  ActiveUi(adBtn, canAd);
  ActiveUi(disableAdBtn, !canAd);
}

void SongBoxPopView::OnPowerBtn() { Inject<PopSignal>()->Dispatch({kPowerPop, popCache->PopCanvas}); }

void SongBoxPopView::Close() {
  PopView::Close();
  Inject<SongBoxPopCloseSignal>()->Dispatch();
  MusicCell::ClearRuntimeThumbDic();
}

void SongBoxPopMediator::OnRegister() {
  Log("qwv  OnRegist SongBoxPopMediator");
  view->mediator = this;
  view->Init();
  Listen(*coinUpdate, [this] {
    if (view->headPanel) view->headPanel->UpdateUI();
  });
  Listen(*diamondUpdate, [this] {
    if (view->headPanel) view->headPanel->UpdateUI();
  });
}

void SongBoxPopMediator::OnAdBtn() { view->showPanel->Show(MusicStyle::Null); }

void SongBoxPopMediator::OnAdBuy() {
  if (!storeModel->IsCanAdSongBox()) return LogError("qwv  no ad song");
  PlayRewardedAd("song_box", view->popCache->PopCanvas,
                 {.PlacementId = "reward_songbox_ad", .RewardDidGivenCallback = Bind([this] {
                                                        AnalyticsHelper::ReportAdRewardSuccess("song_box");
                                                        storeModel->CurSongBoxStyle = MusicStyle::Null;
                                                        ShowRewardPop();
                                                      })});
}

void SongBoxPopMediator::JumpToStore() {
  popSignal->Dispatch({kStorePop, view->popCache->PopCanvas, OpenStoreExtraDataModel{OpenStoreFor::diamond}, true});
}

void SongBoxPopMediator::BuyDiamond() {
  const std::string key = ProductConfig::GetDiamond300Key;
  ++usrDataModel->UsrShopBuyCount[key];
  syncUsrData->Dispatch();
  if (iapModel) iapModel->Purchase(ProductConfig::IdOf(key));
}

void SongBoxPopMediator::ShowRewardPop() {
  MusicCell::CheckPause();
  popSignal->Dispatch({SongBoxPaths::kSongBoxRewardPop, view->popCache->PopCanvas,
                       SongBoxExtendDataModel{storeModel->CurSongBoxStyle}, true});
}

namespace {
using namespace kit;
using Id = marvolune::Icon;

Node BoxCard() {
  // The banner takes the card's rounded shape.
  Node banner = Shape("BoxImg", surface::Flat(color::kPanel, radius::kL)).Stretch().With<Image>([](Image& image) {
    image.fit = ImageFit::Cover;
  });
  Node discs = Row("Discs", {MusicDiscTemplate(kDiscSide), MusicDiscTemplate(kDiscSide), MusicDiscTemplate(kDiscSide)},
                   {.gap = -space::kM, .justify = Justify::Start});
  Node words = Column({Label("BoxTitleText", Term("SongBox/Title"), type::kHeading.Sized(30).Left().Shadowed()), discs},
                      {.gap = space::kXs});
  Node buy = PriceButton("BuyBtn", Id::Diamond, "BuyBtnText", Scale::Small).Width(150);
  Node row = Row({Grow(words), buy}, {.gap = space::kS, .padding = {space::kM, space::kS, space::kM, space::kS}});
  Node mask = Surface("NoSongMask", surface::Flat(color::kNight.WithAlpha(0.72f), radius::kL),
                      {Label("NoSongText", Term("SongBox/HadGotAll"), type::kLabel.Tinted(color::kGold))})
                  .Stretch()
                  .Inactive();
  return Pressable(Surface("SongBoxItem", surface::kCard,
                           {banner, Shape("BorderImg", surface::Neon(kWhite)).Stretch(), row.Stretch(), mask})
                       .Height(168)
                       .Named("ShowBtn"))
      .Named("SongBoxItem")
      .With<SongBoxItem>();
}

Node ShowPanel() {
  Node top = Shape("TopImg", surface::Flat(color::kPanel, radius::kL)).Stretch().With<Image>([](Image& image) {
    image.fit = ImageFit::Cover;
  });
  Node header = Surface("Header", surface::kCard,
                        {top, Shape("ShowBorderImg", surface::Neon(kWhite)).Stretch(),
                         Label("ShowTitleText", Term("SongBox/Title"), type::kTitle.Sized(40).Shadowed()).Stretch()})
                    .Height(120);
  Node rows = ScrollColumn("List", {}, kRowGap).Height(kRowsMaxHeight).Setup([](Object& list) {
    list.Find("Viewport/Content")->name = "Rows";
  });
  Node actions = Node("Actions", {PriceButton("ShowBuyBtn", Id::Diamond, "ShowBuyBtnText", Scale::Large).Stretch(),
                                  AdButton("ShowAdBtn", Term("SongBox/WatchToDraw"), Scale::Large).Stretch()})
                     .Height(size::kControlL);
  Node panel = Panel("ShowArea", {header, rows, actions}, surface::kPopup)
                   .Width(size::kPopupWidth)
                   .Add(CloseButton("ShowCloseBtn"));
  // A canvas of its own, so that it covers the boxes.
  return Screen("ShowPanel", {Scrim("ShowScrim", {EaseIn(panel)})}, order::kPopup + 1).With<SongBoxShowPanel>();
}

// Tells a newcomer that their diamonds buy a box; on dismissal, diamonds fly.
Node GuiderTemplate() {
  Node card = Panel("GuiderCard",
                    {Label("GuiderText", Term("SongBox/EnoughDiamonds"), type::kHeading.Wrapped()),
                     Row({kit::Icon(Id::Diamond, size::kIconM), Number("GuiderNumText")}, {.gap = space::kXs}),
                     PrimaryButton("GuiderExitBtn", Term("Common/OK"))},
                    surface::kPopup)
                  .Width(size::kPopupWidth);
  Node fly = kit::Icon("DiamondFly", Id::Diamond, size::kIconL).Inactive();
  return Screen("GuiderUI", {Scrim("GuiderMask", {EaseIn(card)}), fly}, order::kPopup + 2).Inactive();
}

}  // namespace

Node SongBoxPopTemplate() {
  Node boxes = Column("Boxes", {BoxCard(), BoxCard(), BoxCard(), BoxCard()}, {.gap = space::kS});
  Node ad =
      Node("AdRow",
           {AdButton("AdBtn", Term("SongBox/FreeBox"), Scale::Large).Stretch(),
            SecondaryButton("DisableAdBtn", Term("SongBox/AdBoxEmpty"), {.icon = Id::Check, .scale = Scale::Large})
                .Stretch()})
          .Height(size::kControlL);
  Node discs =
      Row("AdDiscs", {MusicDiscTemplate(kDiscSide), MusicDiscTemplate(kDiscSide), MusicDiscTemplate(kDiscSide)},
          {.gap = space::kS})
          .Height(kDiscSide)
          .Inactive();
  Node popup = Popup("SongBoxPop", Term("SongBox/Title"), {HeadTemplate(), boxes, discs, ad});
  return popup.Add({ShowPanel(), NoEnoughDiamondTemplate(), GuiderTemplate()}).With<SongBoxPopView>();
}

}  // namespace marvolune
