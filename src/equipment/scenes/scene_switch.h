#pragma once

#include <deque>
#include <vector>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "data/config/config_records.h"
#include "engine/scene/node.h"
#include "equipment/gear/tab_content.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Button;
class Image;
class LocalizedText;
}  // namespace engine

namespace marvolune {

class IGiftModel;
class IIAPModel;
class IRunModel;
class IThemeModel;
class IUsrDataModel;
struct ScenePopCheckUnlokSignal;

// One scene of the choice: its picture and name, and either its select button (unlocked) or the button that opens
// the offer whose pack unlocks it (locked), or a note that it can't be had now. Bound as the page makes its cells.
class SceneSwitchCell : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("SceneNameText") Ref<LocalizedText> sceneNameLoc;
  BIND_VIEW("SceneImage") Ref<Image> sceneImg;
  BIND_VIEW("Active") Ref<Object> acitveObj;
  BIND_VIEW("DisActive") Ref<Object> disAcitveObj;
  BIND_VIEW("Active/SelectedObj") Ref<Object> selectObj;
  BIND_VIEW("Active/SelectBtn") Ref<Button> selectBtn;
  BIND_VIEW("DisActive/GetBtn") Ref<Button> getBtn;
  BIND_VIEW("DisActive/TimeOutObj") Ref<Object> timeOutObj;
  bool isAcitve = false;
  int sceneIndex = -1;
  GiftPtr gift;
  bool isOnTime = false;

  void SetScene(int id);
  void SetAcitve(bool unlocked);
  // A locked scene whose offer can't be bought now has no get button.
  void SetTimeOut(bool timedOut, bool offerShows);
  void SetSelected(bool selected);
};

// The Gear page's run scenes: the next run plays in the one chosen here.
class SceneSwitchContentView : public PopView, public ITabContent {
 public:
  BINDER_INJECT void Init() override;
  void TabShow() override;
  void TabClose() override;
  // Which scenes are unlocked, which offers are on sale, and the cells' order.
  void CheckUnlcok();
  void SetSelected(int id);

  Inject<IGiftModel> giftModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<IRunModel> runModel;
  Inject<IThemeModel> themeModel;
  Inject<IIAPModel> iapModel;

 private:
  void OpenGiftPop(const GiftPtr& gift);

  std::deque<SceneSwitchCell> _cells;  // an owner stays where it was made
  bool _isInit = false;

  BIND_VIEW("Content") Ref<Object> _cellParent;
};

class SceneSwitchContentMediator : public Mediator<SceneSwitchContentView> {
  void OnRegister() override;

  Inject<ScenePopCheckUnlokSignal> checkUnlock;
};

// The scenes page of the Gear page (`PrefabsPaths::EquipmentPop`), and `PrefabsPaths::SceneSwitchCell`.
Node SceneSwitchPageTemplate();
Node SceneSwitchCellTemplate();

}  // namespace marvolune
