/*
 * Holds the tab configuration and indexes it by language. Init builds the lists,
 * SetTabLevelFtrCondition then writes the new songs into the same tabs, and Tabs picks a list for
 * the player.
 */
#include "menu/tabs/tab_config_model.h"

#include "data/save/usr_data_model.h"
#include "engine/core/log.h"

namespace marvolune {

void TabConfigModel::Init(TabConfig tabConf) {
  tabConfig = std::make_shared<TabConfig>(std::move(tabConf));
  TabWrappersDic.clear();
  OriginTabDic.clear();
  ActiveTabDic.clear();
  for (TabWrapper& wrapper : tabConfig->tabWrappers) {
    // The pointer shares ownership of the whole record while pointing at one part, so the part
    // cannot outlive its storage.
    TabWrappersDic.Add(wrapper.lang, {tabConfig, &wrapper});
    TabList& all = OriginTabDic[wrapper.lang];
    TabList& active = ActiveTabDic[wrapper.lang];
    for (int order = 0; Tab & tab : wrapper.tabs) {
      // Disabled tabs take a number too: with the second of three disabled, the active ones keep 0
      // and 2.
      tab.order = order++;
      all.emplace_back(tabConfig, &tab);
      if (tab.enable) active.push_back(all.back());
    }
    std::ranges::stable_sort(active, {}, &Tab::order);
  }
}

void TabConfigModel::SetTabLevelFtrCondition(const std::vector<int>& newSongs, int64_t time) {
  NewSongs = newSongs;
  NextUpdateTime = time;
  if (!tabConfig) return LogError("qwv  TabConfig null");
  if (tabConfig->tabWrappers.empty()) return LogError("qwv  tabWrappers null");
  for (TabWrapper& wrapper : tabConfig->tabWrappers) {
    for (Tab& tab : wrapper.tabs) tab.levelFtrCondition.newSongs = newSongs;
  }
}

TabList TabConfigModel::Tabs() const {
  return ActiveTabDic.Get(usrDataModel->SetLang(), ActiveTabDic.Get(Lang::English));
}

}  // namespace marvolune
