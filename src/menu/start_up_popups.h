#pragma once

#include <any>
#include <string>

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace engine {
class Canvas;
}

namespace marvolune {

class IConfigModel;
class IDataModel;
class IIAPModel;
class IRunModel;
class IUsrDataModel;
class MenuView;
struct PopSignal;
struct SongBoxPopOpenSignal;

// The popups that may open by themselves as the menu comes up: of those that are due, only the first. One whose
// popup has not been made counts as not due, so that no offer is used up unseen.
class StartUpPopups : public Owner {
 public:
  static constexpr const char* kRollingMachinePop = "Prefabs/pop/RollingMachinePop";
  static constexpr const char* kSongBoxPop = "Prefabs/pop/SongBoxPop";
  static constexpr const char* kNoAdPop = "Prefabs/pop/NoAdPop";
  static constexpr const char* kVipPop = "Prefabs/pop/VipPop";
  static constexpr const char* kBeginnerPackPop = "Prefabs/pop/BeginnerPackPop";

  explicit StartUpPopups(Owner& parent) : Owner(parent) {}
  void Start(Ref<MenuView> view) { _view = std::move(view); }

  void CheckPop();
  bool IsCanShowVipPop();

 private:
  static bool Made(const char* path);
  void Open(const char* path, Ref<Canvas> canvas, std::any extraData = {});
  void PopVipPop();
  void PopBeginnerPack();

  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IIAPModel> iapModel;
  Inject<IRunModel> runModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<PopSignal> popSignal;
  Inject<SongBoxPopOpenSignal> songBoxPopOpen;

  Ref<MenuView> _view;
};

}  // namespace marvolune
