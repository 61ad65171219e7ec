/*
 * Turns a chosen tab, a search text or a language change into the rows that the menu view shows.
 * The rows come from the filter model or the search mediator, pass the recommendation step in
 * SwitchTab and Search, and then go to the view. CurrentPreviewIndex is worked out from such rows
 * and the last played level, and the scroll calls read it later, so it has to be refreshed before
 * a jump. Start comes first, because the list methods use the stored view without a check.
 */
#include "menu/song_tabs.h"

#include "app/state/run_model.h"
#include "app/util/player_prefs.h"
#include "catalogue/level_config_model.h"
#include "catalogue/level_ftr_model.h"
#include "catalogue/search/search_part.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "menu/menu_rules.h"
#include "menu/menu_signals.h"
#include "menu/tabs/tab_config_model.h"
#include "menu/view/menu_view.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {
namespace {

constexpr float kJumpSeconds = 0.2f;

}  // namespace

void SongTabs::Start(Ref<MenuView> view, Ref<SearchPartMediator> search) {
  _view = std::move(view);
  _search = std::move(search);
}

void SongTabs::SwitchTab(const std::shared_ptr<Tab>& tab) {
  if (!tab) return;
  // The search tab has no filter rows of its own: it is recorded and announced, while the shown
  // list and the recommendation maps stay as they are.
  if (tab->id == TabStrip::kSearchTab) {
    runModel->BeforeGameTab = tab;
    return swithchTabSignal->Dispatch();
  }
  LevelRows rows = levelFtrModel->FtrLevel(tab->levelFtrCondition);
  // Both maps are handed to the recommendation step below, so what the previous tab left in them
  // goes first.
  levelConfigModel->CurLevelListMap.clear();
  levelConfigModel->RecommendLevelListMap.clear();
  HangRecommendations(rows);
  PlayerPrefsTool::SetIntKeyNum(RecommendKey::OnlySwitchTab, 1);
  _view->SetListData(rows);
  _view->ShowFavouritesEmpty(rows.empty() && tab->levelFtrCondition.withCondition == WithCondition::Favorite);
  // Recorded before the dispatch, so that a listener reading BeforeGameTab finds the new tab.
  runModel->BeforeGameTab = tab;
  swithchTabSignal->Dispatch();
  ResetPrviewIndex(rows);
  _view->SetUpdateTimePanel(tabConfigModel->NextUpdateTime);
}

void SongTabs::HangRecommendations(const LevelRows& rows) {
  menu_rules::HangRecommendations(rows, runModel->level,
                                  {levelConfigModel->CurLevelListMap, levelConfigModel->RecommendLevelListMap},
                                  [this](int level) { return levelConfigModel->GetRecommendLevel(level); });
}

void SongTabs::Search(const std::string& text, bool resetPreviewIndex) {
  // Rows found for a search must not replace the list of another tab that is now current.
  if (_view->CurTab() != TabStrip::kSearchTab) return;
  std::string lower = text;
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  LevelRows rows = _search->GetSeachLevels(lower);
  // An empty list would look broken: say that nothing matches.
  if (rows.empty()) rows.push_back(RowOf(DynamicItemType::SearchNone));
  // Rows without Content have no level to report and are left out.
  std::vector<int> levels;
  for (const LevelRow& row : rows) {
    if (row && row->Content) levels.push_back(row->Content->level);
  }
  HangRecommendations(rows);
  _view->SetListData(rows);
  if (resetPreviewIndex) ResetPrviewIndex(rows);
  // A new search cancels the report still waiting. With searches at 0 s and 3 s, one report goes
  // out, at 8 s, with the levels of the second.
  _searchReport.Stop();
  _searchReport = StartRoutine(ReportSearch(std::move(levels)));
}

// The levels are taken by value so that the coroutine owns them across the wait, after the
// caller's list is gone.
Routine SongTabs::ReportSearch(std::vector<int> levels) {
  co_await RealSeconds(kSearchReportSeconds);
  AnalyticsHelper::ReportSearchSong(levels, usrDataModel->GetSearchTabs());
}

void SongTabs::SearchLevel(const std::string& keyWords) {
  const LevelRows rows = levelFtrModel->FtrLevel(std::string_view(keyWords));
  for (const LevelRow& row : rows) {
    // Takes off recommendations that an earlier fill may have hung on these rows.
    if (row) row->recommendList.clear();
  }
  _view->SetListData(rows);
  _view->ToTop(kJumpSeconds, Ease::InOutBounce);
}

void SongTabs::GetRedPointNum(const std::shared_ptr<Tab>& tab, bool isSwitch) {
  if (!tab) return;
  IUsrDataModel& save = *usrDataModel;
  const int key = save.EnableUpdateLang;
  const CheckedNewSongs* checked = save.UsrCheckedNewSongsDictionary.Find(key);
  TabShowRedDot* dots = save.TabShowRedDotDictionary.Find(key);
  Tab4ShowRed* entry = nullptr;
  if (dots) {
    for (Tab4ShowRed& candidate : dots->tab4ShowReds) {
      if (candidate.tabId == tab->id) {
        entry = &candidate;
        break;
      }
    }
  }
  int count = 0;
  // The count stays 0 for a tab being chosen, one without a record, or one whose badge is already
  // out. The save is synced just when the flag really changes.
  if (isSwitch || !entry || !entry->isShowRedDot) {
    // Choosing a tab puts its badge out for good.
    if (isSwitch && entry && entry->isShowRedDot) {
      entry->isShowRedDot = false;
      syncUsrData->Dispatch();
    }
  } else {
    // Without a record of checked songs, the count runs as if none had been seen.
    static const std::vector<int> kNone;
    count = menu_rules::CountUnseenNewSongs(levelFtrModel->FtrLevel(tab->levelFtrCondition), tabConfigModel->NewSongs,
                                            checked ? checked->checkedSongs : kNone);
  }
  _view->SetTabRedPoint(tab->id, count);
}

void SongTabs::CheckSongsList() {
  IUsrDataModel& save = *usrDataModel;
  Lang lang = save.SetLang();
  if (!tabConfigModel->TabWrappersDic.contains(lang)) {
    Log("Dong Have This Lang Key");
    lang = Lang::English;
  }
  const int key = static_cast<int>(lang);
  // GetRedPointNum looks up both dictionaries by this key, so it must name the same language as
  // the records made below.
  save.EnableUpdateLang = key;
  // An existing record is left alone, so a badge that was put out does not come back from the
  // configuration.
  if (!save.TabShowRedDotDictionary.Find(key)) {
    Log("Dont Have tab data");
    TabShowRedDot dots;
    if (const auto* wrapper = tabConfigModel->TabWrappersDic.Find(lang)) {
      for (const Tab& tab : (*wrapper)->tabs) dots.tab4ShowReds.push_back({tab.id, tab.isShowRedPoint});
    }
    save.TabShowRedDotDictionary.Add(key, std::move(dots));
    syncUsrData->Dispatch();
  }
  if (!save.UsrCheckedNewSongsDictionary.Find(key)) {
    save.UsrCheckedNewSongsDictionary.Add(key, CheckedNewSongs{});
    Log("Dont Have Key");
  }
}

void SongTabs::SwitchLang() {
  // Comes first, so that the new language's key and records exist before the view is told of the
  // change.
  CheckSongsList();
  _view->InvalidateTab(tabConfigModel->Tabs(), runModel->BeforeGameTab, configModel->ForCheck());
  _view->SetLanguageChanged();
  _view->ToTop(0, Ease::InOutBounce);
}

void SongTabs::ResetPrviewIndex(const LevelRows& rows) {
  // A last played song that is not among the rows gives 0, the same as a song in first place.
  CurrentPreviewIndex = menu_rules::PlaceOfSong(rows, usrDataModel->LastPlayLevel).value_or(0);
}

void SongTabs::GetPreviewingSongIndex(int curTab) {
  if (const LevelFtrCondition* condition = _view->GetLevelFtrCondition(curTab)) {
    ResetPrviewIndex(levelFtrModel->FtrLevel(*condition));
  }
}

void SongTabs::ScrollListToPreviewInit() {
  // Index 0 needs no jump, as the list starts there; index 4 jumps to 5.
  if (CurrentPreviewIndex != 0) _view->JumpListTo(CurrentPreviewIndex + 1);
}

void SongTabs::ScrollListToPreview() { _view->MoveListTo(CurrentPreviewIndex + 1, kJumpSeconds, Ease::InOutBounce); }

Routine SongTabs::ScrollListToPreviewAfterAnim() {
  co_await Seconds(_view->GetSwitchAnimTime() + 0.1);
  // The tab's own jump to the top is due at the same moment, and must not undo this one.
  co_await NextFrame();
  ScrollListToPreview();
}

void SongTabs::ToTop() { _view->ToTop(kJumpSeconds, Ease::InOutBounce); }

}  // namespace marvolune
