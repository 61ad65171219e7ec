/*
 * Runs the popup that shows the day's songs and lets the player redraw them a limited number of
 * times. DailySongsMediator takes the songs and the limit from the models and hands them to
 * DailySongsPopView, which rebuilds its cells and reports a tap on the redraw button through
 * refreshSignal. The number of redraws used is kept in usrDataModel, not in the popup, so closing
 * the popup doesn't reset it. The first redraw runs at once; later ones wait for a rewarded ad to
 * call back.
 */
#include "catalogue/views/daily/daily_songs_pop.h"

#include "catalogue/level_ftr_model.h"
#include "catalogue/views/cells/base_level_mediator.h"
#include "catalogue/views/cells/song_cell_template.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/locale/numbers.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "popups/framework/pop_signals.h"
#include "services/ads/ad_signals.h"

namespace marvolune {
namespace {

constexpr double kTipSeconds = 2;
// Init and the template both depend on it: five cells have four gaps between them and one at each
// end, so the list's height counts 6 * 13 = 78 for gaps.
constexpr float kCellGap = 13;

}  // namespace

void DailySongsPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  _tipsImgObj->SetActive(false);
  _songColumn->padding = Insets::Sides(0, kCellGap);
}

void DailySongCell::BindParts() { BINDER_PROLOGUE(); }

void DailySongsPopView::Close() { object.Destroy(); }

void DailySongsPopView::UpdateSongData(const LevelRows& levelModels, const char* levelItemImgPath) {
  for (const Ref<Object>& child : _scrollContentRect->Children()) {
    // Switched off first, so an old cell is out of sight even if its destruction takes effect
    // later.
    child->SetActive(false);
    child->Destroy();
  }
  const std::shared_ptr<Node> cellTemplate = Resources::Template(levelItemImgPath);
  const float width = kit::size::kPageWidth * kCellScale, height = kSongCellHeight * kCellScale;
  for (const LevelRow& row : levelModels) {
    // The cell keeps the list's proportions, shrunk into a holder that the column lays out.
    Node cell = *cellTemplate;
    cell.With<LevelDynamicView>().Scaled(kCellScale);
    DailySongCell song;
    song.BindTo(Node("DailyCell", {cell}).Size(width, height).Instantiate(_scrollContentRect));
    // Its tags keep the size they have in the menu's list: shrunk with the cell, their words were too small to read.
    song.tags->SetLocalScale(Vec3(1 / kCellScale));
    song.view->ceilGenerateFrom = CeilGenerateFrom::DailySongs;
    song.view->UpdateContent(row, nullptr);
  }
}

// With a limit of 3, 3 left shows the free icon and 2 or 1 the ad icon. At 0 the ad icon stays,
// but the button is disabled.
void DailySongsPopView::UpdateLeftRefreshCount(int left, int total) {
  _freeFlagObj->SetActive(left == total);
  _adFlagObj->SetActive(left < total);
  _dailyRefreshCountText->SetText(Grouped(left));
  _refreshBtn->SetInteractable(left > 0);
}

void DailySongsPopView::ActiveTips() {
  // A tap while the tip is up is ignored, so no second timer is started that could cut a later tip
  // short.
  if (_tipsImgObj->ActiveSelf()) return;
  _tipsImgObj->SetActive(true);
  CallAfter(kTipSeconds, &DailySongsPopView::HideTips);
}

void DailySongsPopView::HideTips() { _tipsImgObj->SetActive(false); }

void DailySongsMediator::OnRegister() {
  Log("qwv  DailySongsPop OnRegister ");
  Listen(view->refreshSignal, &DailySongsMediator::Refresh);
  Listen(*dismissDailySongsPop, [this] { view->Close(); });
  view->Init();
  view->UpdateSongData(levelFtrModel->FtrBpLevel(false), PrefabsPaths::LevelItemImg);
  UpdateRefreshCountUi();
}

// With a limit of 3, the redraw is free at 0 used, needs an ad at 1 or 2, and is refused at 3. The
// test is made on the models, so it doesn't rely on the button being disabled.
void DailySongsMediator::Refresh() {
  const int used = usrDataModel->BpLevelRefreshedTimes;
  if (used >= configModel->RefreshBpLevelTimes) return;
  if (used == 0) return DoFreshDailySongs();
  // The count goes up in the callback, not here, so starting an ad doesn't by itself use up a
  // redraw.
  PlayRewardedAd(
      "daily_songs", view->popCache->PopCanvas,
      {.PlacementId = "daily_songs", .RewardDidGivenCallback = Bind(&DailySongsMediator::DoFreshDailySongs)});
}

void DailySongsMediator::DoFreshDailySongs() {
  ++usrDataModel->BpLevelRefreshedTimes;
  UpdateRefreshCountUi();
  view->UpdateSongData(levelFtrModel->FtrBpLevel(true), PrefabsPaths::LevelItemImg);
}

void DailySongsMediator::UpdateRefreshCountUi() {
  const int total = configModel->RefreshBpLevelTimes;
  view->UpdateLeftRefreshCount(total - usrDataModel->BpLevelRefreshedTimes, total);
}

Node DailySongsPopTemplate() {
  using namespace kit;
  using Id = marvolune::Icon;
  // The five songs of a day, with a gap above each and below the last: all of them in sight at once.
  // The gap stands above the first song and below the last as well (`Init`).
  Node list = ScrollColumn("ScrollView", {}, kCellGap)
                  .Height(5 * kSongCellHeight * DailySongsPopView::kCellScale + 6 * kCellGap);
  Node count =
      Surface("RedImg", surface::Flat(color::kDanger, radius::kRound), {Label("LeftRefreshCountText", "0", type::kTag)})
          .Size(space::kL, space::kL)
          .Anchor(anchor::kTopRight, {space::kXs, space::kXs});
  // Both icons sit at the same spot, because UpdateLeftRefreshCount shows one or the other.
  Node refresh =
      TextButton("RefreshBtn", Term("DailySongs/Redraw"), Tone::Primary, {.icon = Id::Restart})
          .Add({kit::Icon("FreeRefreshImg", Id::Sparkle, size::kIconS, color::kInk)
                    .Anchor(anchor::kLeft, {space::kM, 0}),
                kit::Icon("AdRefreshImg", Id::Ad, size::kIconS, color::kInk).Anchor(anchor::kLeft, {space::kM, 0}),
                count});
  // A bubble as tall as its words, over the top of the list.
  Node tips = Panel("TipsImg", {Body("TipsText", Term("DailySongs/Tip"))}, surface::kToast)
                  .Width(size::kPageWidth * DailySongsPopView::kCellScale)
                  .Anchor(anchor::kTop, {0, -size::kControlS - space::kL});
  Node info = QuietButton("TipsBtn", Id::Info).Anchor(anchor::kTopLeft, {space::kS, -space::kS});
  // The width is that of a scaled cell plus a margin of kL on either side.
  return Popup("DailySongsPop", Term("DailySongs/Title"),
               {Note("SubText", Term("DailySongs/Sub")), list, refresh, Floating(info), Floating(tips)},
               {.width = size::kPageWidth * DailySongsPopView::kCellScale + 2 * space::kL})
      .With<DailySongsPopView>();
}

}  // namespace marvolune
