#pragma once

#include <optional>
#include <string>

#include "catalogue/records/level_rows.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IConfigModel;
class ILevelConfigModel;
class ILevelFtrModel;
class IRunModel;
class ITabConfigModel;
class IUsrDataModel;
class MenuView;
class SearchPartMediator;
struct SwitchTabSignal;
struct SyncUsrDataSignal;
struct Tab;

// Fills the song list for the chosen tab, counts each tab's new songs, runs the search, and keeps the place of the
// song on preview, to which the list jumps.
class SongTabs : public Owner {
 public:
  static constexpr double kSearchReportSeconds = 5;  // the words have to rest this long

  explicit SongTabs(Owner& parent) : Owner(parent) {}
  void Start(Ref<MenuView> view, Ref<SearchPartMediator> search);

  void SwitchTab(const std::shared_ptr<Tab>& tab);
  void Search(const std::string& text, bool resetPreviewIndex);
  // Songs whose title or artist has the words.
  void SearchLevel(const std::string& keyWords);
  void GetRedPointNum(const std::shared_ptr<Tab>& tab, bool isSwitch);
  // Makes the save's badge records for the language the tabs follow.
  void CheckSongsList();
  void SwitchLang();

  // Where the last played song stands in the shown list, for the current tab.
  void GetPreviewingSongIndex(int curTab);
  int CurrentPreviewIndex = 0;

  // The list's jumps: the scroller counts one place further on.
  void ScrollListToPreviewInit();
  void ScrollListToPreview();
  Routine ScrollListToPreviewAfterAnim();
  void ToTop();
  // For the debug tools' inspector.
  ILevelFtrModel& FilterModel() { return *levelFtrModel; }

 private:
  void ResetPrviewIndex(const LevelRows& rows);
  void HangRecommendations(const LevelRows& rows);
  Routine ReportSearch(std::vector<int> levels);

  Inject<IConfigModel> configModel;
  Inject<ILevelConfigModel> levelConfigModel;
  Inject<ILevelFtrModel> levelFtrModel;
  Inject<IRunModel> runModel;
  Inject<ITabConfigModel> tabConfigModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<SwitchTabSignal> swithchTabSignal;
  Inject<SyncUsrDataSignal> syncUsrData;

  Ref<MenuView> _view;
  Ref<SearchPartMediator> _search;
  RoutineHandle _searchReport;
};

}  // namespace marvolune
