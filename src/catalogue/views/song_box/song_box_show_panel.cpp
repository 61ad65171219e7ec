/*
 * Shows one song box in detail and starts a draw from it, paid in diamonds or by watching an ad.
 * Show stores the style, wires the buttons on its first call, then activates the panel and has
 * UpdateLevelItems refill it from the store model. The buttons lead on through the mediator, which
 * must be set, along with p2, before the first Show. MusicStyle::Null stands for the ad box
 * throughout, not for a missing choice.
 */
#include "catalogue/views/song_box/song_box_show_panel.h"

#include "app/util/color_tool.h"
#include "app/util/res_finder.h"
#include "app/widgets/toast_pop.h"
#include "catalogue/views/song_box/diamond_panels.h"
#include "catalogue/views/song_box/music_cell.h"
#include "catalogue/views/song_box/song_box_pop.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {
namespace {

// The names under which analytics know the boxes; the others are not reported.
const char* BoxId(MusicStyle style) {
  switch (style) {
    case MusicStyle::elec: return "electronic_box";
    case MusicStyle::hipop: return "hiphop_box";
    case MusicStyle::popular: return "pop_box";
    case MusicStyle::anim: return "anime_box";
    // Null is a real box here, the one opened by an ad, so it has a name of its own instead of the
    // null result.
    case MusicStyle::Null: return "normal_box";
    default: return nullptr;
  }
}
// The songs of a box's detail, and the most room they take before they scroll.
constexpr float kRowGap = kit::space::kXs, kRowsMaxHeight = 420;

}  // namespace

void SongBoxShowPanel::OnAwake() { BINDER_PROLOGUE(); }

void SongBoxShowPanel::Show(MusicStyle musicStyle) {
  Log("qwv  show {}", NameOf(musicStyle));
  Style = musicStyle;
  // The choice is also left in the shared store model; the mediator calls made from the buttons
  // pass no style.
  mediator->storeModel->CurSongBoxStyle = musicStyle;
  // exchange returns the old value, so the listeners are attached on the first Show only. Attached
  // on each Show, a single click after the third one would run OnBuyBtn three times.
  if (!std::exchange(isInited, true)) {
    Listen(closeBtn->onClick, [this] {
      MusicCell::CheckPause();
      Hide();
      AnalyticsHelper::ReportSongBoxShow();
    });
    Listen(buyBtn->onClick, &SongBoxShowPanel::OnBuyBtn);
    Listen(adBtn->onClick, &SongBoxShowPanel::OnAdBtn);
    p2->Hide();
    Listen(p2->jumpToStoreNoBtn->onClick, [this] { p2->Hide(); });
    Listen(p2->jumpToStoreYesBtn->onClick, [this] {
      p2->Hide();
      Hide();
      mediator->JumpToStore();
    });
  }
  object.SetActive(true);
  UpdateLevelItems();
  if (const char* id = BoxId(Style)) AnalyticsHelper::ReportSongBoxBoxShow(id);
}

void SongBoxShowPanel::Hide() { object.SetActive(false); }

void SongBoxShowPanel::UpdateLevelItems() {
  IStoreModel& store = *mediator->storeModel;
  const bool adBox = Style == MusicStyle::Null;
  if (const auto sprites = ResFinder::spriteUsing()) {
    topImage->sprite = adBox ? Sprite::Load("SongBox/neutral")
                             : sprites->SongBoxStyleUsing.GetStyleSprite(Style, mediator->configModel->ForCheck(), 1);
  }
  borderImage->color = adBox ? kit::color::kMagenta : ColorTool::GetMusicStyleColor(Style);
  const SongBoxStyleData* data = store.GetStyleData(Style);
  // A style without data shows a price of 0 instead of keeping the price of the box shown before.
  buyBtnText->SetText(Grouped(data ? data->price : 0));
  if (const auto title = titleText->object.Get<LocalizedText>()) {
    title->SetTerm(adBox ? "SongBox/AdBox" : LocalizedStrs::GetStyleBoxName(Style));
  }
  // Both buttons are stretched over the same strip in the template, so exactly one of them may be
  // active.
  buyBtn->SetActive(!adBox);
  adBtn->SetActive(adBox);

  const std::vector<LevelState> states = store.GetStyleStateList(Style);
  std::vector<Ref<MusicCell>> rows = ChildCells(contentTF);
  // Rows are kept and reused from box to box: going from 5 songs to 8 adds three rows, and going
  // back to 5 hides the last three.
  while (std::ssize(rows) < std::ssize(states)) {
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
  const auto count = static_cast<float>(states.size());
  // Three songs need three rows, two gaps and a margin at each end. The max keeps an empty list
  // from counting minus one gap.
  const float fit = count * kMusicRowHeight + std::max(0.0f, count - 1) * kRowGap + 2 * kit::space::kS;
  // The lower bound keeps room for one row even when the box is empty. std::clamp needs it to stay
  // at or below kRowsMaxHeight.
  rowList->Rectangle().SetHeight(std::clamp(fit, kMusicRowHeight + 2 * kit::space::kS, kRowsMaxHeight));
  rowList->SetPosition(0);
}

void SongBoxShowPanel::OnBuyBtn() {
  IStoreModel& store = *mediator->storeModel;
  // An exhausted box is caught before the balance is looked at, so a player who owns all its songs
  // isn't sent off to get diamonds.
  if (!store.IsBoxHasSong(Style)) return ToastPop::Instance()->PopToast(Translate(LocalizedStrs::HadGotAll), &object);
  if (store.IsEnoughDiamod(Style)) {
    // Only the balance is checked here; the cost is left to the reward popup.
    mediator->ShowRewardPop();
    return mediator->view->Close();
  }
  Log("qwv  no EnoughDiamod");
  p2->Show(true);
}

void SongBoxShowPanel::OnAdBtn() {
  if (!mediator->storeModel->IsCanAdSongBox()) {
    Log("qwv you has all song");
    return ToastPop::Instance()->PopToast(Translate(LocalizedStrs::HadGotAll), &object);
  }
  MusicCell::CheckPause();
  mediator->OnAdBuy();
}

Node SongBoxShowPanelTemplate() {
  using namespace kit;
  using Id = marvolune::Icon;
  Node top = Shape("TopImg", surface::Flat(color::kPanel, radius::kL)).Stretch().With<Image>([](Image& image) {
    image.fit = ImageFit::Cover;
  });
  Node header = Surface("Header", surface::kCard,
                        {top, Shape("ShowBorderImg", surface::Neon(kWhite)).Stretch(),
                         Label("ShowTitleText", Term("SongBox/Title"), type::kTitle.Sized(40).Shadowed()).Stretch()})
                    .Height(120);
  // The scroll view is bound as "List" and its content as "Rows", so the content object has to be
  // renamed for contentTF to be found.
  Node rows = ScrollColumn("List", {}, kRowGap).Height(kRowsMaxHeight).Setup([](Object& list) {
    list.Get<ScrollView>()->content->object.name = "Rows";
  });
  Node actions = Node("Actions", {PriceButton("ShowBuyBtn", Id::Diamond, "ShowBuyBtnText", Scale::Large).Stretch(),
                                  AdButton("ShowAdBtn", Term("SongBox/WatchToDraw"), Scale::Large).Stretch()})
                     .Height(size::kControlL);
  Node panel = Panel("ShowArea", {header, rows, actions}, surface::kPopup)
                   .Width(size::kPopupWidth)
                   .Add(CloseButton("ShowCloseBtn"));
  return Screen("ShowPanel", {Scrim("ShowScrim", {EaseIn(panel)})}, order::kPopup + 1).With<SongBoxShowPanel>();
}

}  // namespace marvolune
