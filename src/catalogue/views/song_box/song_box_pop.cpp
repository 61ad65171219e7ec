/*
 * Runs the song box popup: it pairs the cards with the store's boxes, shows the free ad box's
 * button, and leads on to the detail panel, the store or the draw. The mediator sets the view's
 * pointer to itself before it calls Init, because Init already works through it and hands it to
 * the panel and the cards. ReFreshUI refills the cards, balances, detail panel and ad buttons,
 * both in Init and at later showings. A draw goes through the mediator, which opens the reward
 * popup with the style held in the store model.
 */
#include "catalogue/views/song_box/song_box_pop.h"

#include "app/state/data_model.h"
#include "catalogue/views/song_box/diamond_panels.h"
#include "catalogue/views/song_box/music_cell.h"
#include "catalogue/views/song_box/song_box_item.h"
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

namespace marvolune {

void SongBoxPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  showPanel->mediator = mediator;
  showPanel->p2 = noDiamond;
  // Both start hidden; they are awake, so that their parts are found.
  noDiamond->Hide();
  showPanel->Hide();
  // Done once, however often Init runs. Cards are taken in child order and boxes in the order of
  // the store's dictionary. The template makes four cards: a fifth box would be logged and get
  // none, and with three boxes the fourth card is hidden below.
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
    Listen(adBtn->onClick, [this] { mediator->OnAdBtn(); });
    Listen(disableAdBtn->onClick, [this] { mediator->OnAdBtn(); });
    Listen(headPanel->powerBtn->onClick, &SongBoxPopView::OnPowerBtn);
    Listen(headPanel->coinBtn->onClick, &SongBoxPopView::OnCoinBtn);
    Listen(headPanel->diamondBtn->onClick, &SongBoxPopView::OnDiamondBtn);
  }
  InitMusicCells();
  mediator->usrDataModel->SongBoxGuiderStep = 2;
  ReFreshUI();
}

void SongBoxPopView::InitMusicCells() {
  const bool review = mediator->configModel->ForCheck();
  const std::vector<int>& previews = mediator->storeModel->AdSongData.previewList;
  const std::vector<Ref<MusicCell>> discs = ChildCells(musicCells);
  for (size_t i = 0; i < discs.size(); ++i) {
    // A disc without an id to show stays hidden.
    const int level = review && i < previews.size() ? previews[i] : 0;
    if (level == 0) Log("qwv  hide cd ");
    discs[i]->Init(level, false, false, true);
  }
  musicCells->SetActive(review);
}

// The first showing only sets the flag, since Init has just refreshed everything; a popup that is
// shown again refreshes here.
void SongBoxPopView::PostShow() {
  if (std::exchange(ishasShow, true)) ReFreshUI();
}

void SongBoxPopView::ReFreshUI() {
  for (const auto& [style, item] : songBoxItemDic) item->Init(style, *mediator);
  headPanel->UpdateUI();
  if (!mediator->storeModel->IsCanAdSongBox()) Log("qwv  no ad song ");
  CheckOpenPanel();
  CheckAdbtn();
}

// The argument counts once. Its style is copied out before the reset, and without the reset every
// later refresh would open the same box again. A refresh that finds no argument hides the panel.
void SongBoxPopView::CheckOpenPanel() {
  if (const SongBoxExtendDataModel* argument = ExtraData(PrefabsPaths::SongBoxPop)) {
    const MusicStyle style = argument->musicStyle;
    popCache->ExtraData.reset();
    return showPanel->Show(style);
  }
  showPanel->Hide();
}

// The two buttons fill the same row, so exactly one of them is active. Both lead to OnAdBtn, so
// the ad box's detail can be opened even when it has no song to give.
void SongBoxPopView::CheckAdbtn() {
  const bool canAd = mediator->storeModel->IsCanAdSongBox();
  adBtn->SetActive(canAd);
  disableAdBtn->SetActive(!canAd);
}

void SongBoxPopView::OnPowerBtn() { Inject<PopSignal>()->Open(PrefabsPaths::PowerPop, popCache->PopCanvas); }

void SongBoxPopView::OnCoinBtn() {
  // Taken while the popup is still open, because the store is opened after Close.
  const Ref<Canvas> canvas = popCache->PopCanvas;
  Close();
  JumpToStore(canvas, OpenStoreFor::coin);
}

void SongBoxPopView::OnDiamondBtn() {
  JumpToStore(popCache->PopCanvas, OpenStoreFor::diamond);
  Close();
}

void SongBoxPopView::JumpToStore(Ref<Canvas> canvas, OpenStoreFor section) {
  Inject<PopSignal>()->Open(PrefabsPaths::StorePop, canvas, OpenStoreExtraDataModel{section}, PopCaching::DontCache);
}

void SongBoxPopView::Close() {
  PopView::Close();
  Inject<SongBoxPopCloseSignal>()->Dispatch();
  // The covers are cached for all cells together, so they are dropped here rather than by a single
  // cell; the next one needed is looked up again.
  MusicCell::ClearRuntimeThumbDic();
}

void SongBoxPopMediator::OnRegister() {
  Log("qwv  OnRegist SongBoxPopMediator");
  view->mediator = this;
  view->Init();
  // Added after Init, which binds the head panel. A change of balance redraws the head alone and
  // leaves the cards as they are.
  Listen(*coinUpdate, [this] { view->headPanel->UpdateUI(); });
  Listen(*diamondUpdate, [this] { view->headPanel->UpdateUI(); });
}

void SongBoxPopMediator::OnAdBtn() { view->showPanel->Show(MusicStyle::Null); }

// Nothing is drawn until the ad gives its reward. The callback must set the current style to Null
// before ShowRewardPop, which passes that style on; the reward popup takes Null as a draw from the
// ad box, without a price in diamonds.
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
  popSignal->Open(PrefabsPaths::StorePop, view->popCache->PopCanvas, OpenStoreExtraDataModel{OpenStoreFor::diamond},
                  PopCaching::DontCache);
}

void SongBoxPopMediator::ShowRewardPop() {
  // Stops the taste of a song that may be playing in the detail list, so that it does not run on
  // under the draw.
  MusicCell::CheckPause();
  popSignal->Open(PrefabsPaths::SongBoxRewardPop, view->popCache->PopCanvas,
                  SongBoxExtendDataModel{storeModel->CurSongBoxStyle}, PopCaching::DontCache);
}

Node SongBoxPopTemplate() {
  using namespace kit;
  using Id = marvolune::Icon;
  // The number of cards here limits how many boxes can be shown, as Init pairs them one to one and
  // adds none.
  Node boxes =
      Column("Boxes", {SongBoxItemTemplate(), SongBoxItemTemplate(), SongBoxItemTemplate(), SongBoxItemTemplate()},
             {.gap = space::kS});
  Node ad =
      Node("AdRow",
           {AdButton("AdBtn", Term("SongBox/FreeBox"), Scale::Large).Stretch(),
            SecondaryButton("DisableAdBtn", Term("SongBox/AdBoxEmpty"), {.icon = Id::Check, .scale = Scale::Large})
                .Stretch()})
          .Height(size::kControlL);
  Node discs = Row("AdDiscs",
                   {MusicDiscTemplate(SongBoxItem::kDiscSide), MusicDiscTemplate(SongBoxItem::kDiscSide),
                    MusicDiscTemplate(SongBoxItem::kDiscSide)},
                   {.gap = space::kS})
                   .Height(SongBoxItem::kDiscSide)
                   .Inactive();
  Node popup = Popup("SongBoxPop", Term("SongBox/Title"), {HeadTemplate(), boxes, discs, ad});
  return popup.Add({SongBoxShowPanelTemplate(), NoEnoughDiamondTemplate()}).With<SongBoxPopView>();
}

}  // namespace marvolune
