#pragma once

#include "data/config/data_assets.h"
#include "engine/core/ordered_map.h"
#include "engine/inject/inject.h"

namespace marvolune {

class IUsrDataModel;

using TabList = std::vector<std::shared_ptr<Tab>>;

// The song tabs of each language.
class ITabConfigModel {
 public:
  virtual ~ITabConfigModel() = default;

  virtual void Init(TabConfig tabConf) = 0;
  // Tells every tab the newest batch of songs, and notes when the next one comes.
  virtual void SetTabLevelFtrCondition(const std::vector<int>& newSongs, int64_t time) = 0;
  // The enabled tabs of the player's language, or else the English ones.
  virtual TabList Tabs() const = 0;

  // The wrappers and tabs below are parts of this one record.
  std::shared_ptr<TabConfig> tabConfig;
  OrderedMap<Lang, std::shared_ptr<TabWrapper>> TabWrappersDic;  // a language's first
  OrderedMap<Lang, TabList> OriginTabDic;
  OrderedMap<Lang, TabList> ActiveTabDic;

  std::vector<int> NewSongs;
  int64_t NextUpdateTime = 0;  // in the seconds of `TimeTool::CurTotleSecond`; 0 if no batch lies ahead
};

class TabConfigModel final : public ITabConfigModel {
 public:
  void Init(TabConfig tabConf) override;
  void SetTabLevelFtrCondition(const std::vector<int>& newSongs, int64_t time) override;
  TabList Tabs() const override;

 private:
  Inject<IUsrDataModel> usrDataModel;
};

}  // namespace marvolune
