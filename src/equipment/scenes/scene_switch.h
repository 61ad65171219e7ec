#pragma once

#include <vector>

#include "binder/runtime/binder.h"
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
// the offer whose pack unlocks it (locked), or a note that it can't be had now.
struct SceneSwitchCell {
  Ref<Object> self, acitveObj, disAcitveObj, selectObj, timeOutObj;
  Ref<LocalizedText> sceneNameLoc;
  Ref<Image> sceneImg;
  Ref<Button> getBtn, selectBtn;
  bool isAcitve = false;
  int sceneIndex = -1;
  GiftPtr gift;
  bool isOnTime = false;

  // Finds the parts below `object`.
  static SceneSwitchCell Init(const Ref<Object>& object);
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

  std::vector<SceneSwitchCell> _cells;
  bool _isInit = false;

  BIND_VIEW("Content") Ref<Object> _cellParent;
};

class SceneSwitchContentMediator : public Mediator<SceneSwitchContentView> {
  void OnRegister() override;

  Inject<ScenePopCheckUnlokSignal> checkUnlock;
};

// The scenes page of the Gear page (`PrefabsPaths::EquipmentPop`), and "Prefabs/menu/SceneSwitchCell".
Node SceneSwitchPageTemplate();
Node SceneSwitchCellTemplate();

}  // namespace marvolune
