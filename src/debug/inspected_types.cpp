#include "debug/inspected_types.h"

#include "app/state/debug_model.h"
#include "app/state/gift_model.h"
#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "app/state/settings.h"
#include "catalogue/level_ftr_model.h"
#include "catalogue/records/level.h"
#include "data/config/config_model.h"
#include "data/config/flavor.h"
#include "data/save/usr_data_model.h"
#include "engine/core/type_registry.h"
#include "engine/input/application.h"
#include "menu/menu_mediator.h"
#include "store/store_model.h"

namespace marvolune {

void RegisterInspectedTypes() {
  Application::Get().version = FlavorConfig::Instance().CurFlavor().product.bundleVersion;

  TypeRegistry& types = TypeRegistry::Get();
  // Held in the clear in memory, sealed only in the stored text.
  types.Add<IUsrDataModel>("UsrDataModel")
      .Fields([](IUsrDataModel& model) { return std::vector<Field>(FieldsOf(static_cast<UsrData&>(model))); })
      .Method("UnlockLevelCount", &IUsrDataModel::UnlockLevelCount)
      .KeepOut("AppleToken")
      .KeepOut("GoogleToken")
      .KeepOut("FacebookAccessToken");
  types.Add<IConfigModel>("ConfigModel").Fields([](IConfigModel& model) {
    return std::vector<Field>(FieldsOf(static_cast<Config&>(model)));
  });
  types.Add<IGiftModel>("GiftModel").Fields([](IGiftModel& model) { return std::vector{Named("Gifts", model.Gifts)}; });
  types.Add<IStoreModel>("StoreModel").Fields([](IStoreModel& model) {
    return std::vector{Named("Version", model.Version), Named("bpWeaponTrans", model.bpWeaponTrans),
                       Named("Coins", model.Coins), Named("Diamonds", model.Diamonds)};
  });
  types.Add<IRunModel>("RunModel")
      .Fields([](IRunModel& model) {
        return std::vector{Named("level", model.level),
                           Named("Progress", model.Progress),
                           Named("CubeCount", model.CubeCount),
                           Named("ShowRevivePopCount", model.ShowRevivePopCount),
                           Named("IsLoadingScene", model.IsLoadingScene),
                           Named("IsPlayAd", model.IsPlayAd),
                           Named("HaveFC", model.HaveFC),
                           Named("HavePass", model.HavePass),
                           Named("PlayLevelTime", model.PlayLevelTime),
                           Named("IsReStart", model.IsReStart),
                           Named("ShowMenuTime", model.ShowMenuTime),
                           Named("NextStoryStage", model.NextStoryStage),
                           Named("renderQuality", model.renderQuality),
                           Named("PerformanceRunScore", model.PerformanceRunScore),
                           Named("ShowFps", model.ShowFps)};
      })
      .Method("SelectScene", &IRunModel::SelectScene);
  types.Add<ILevelFtrModel>("LevelFtrModel").Fields([](ILevelFtrModel& model) {
    auto* filter = dynamic_cast<LevelFtrModel*>(&model);
    return filter ? std::vector<Field>(FieldsOf(*filter)) : std::vector<Field>{};
  });
  types.Add<MenuMediator>("MenuMediator").Fields([](MenuMediator& mediator) {
    return std::vector<Field>(FieldsOf(mediator));
  });
  types.Add<GameSetting>("GameSetting").One(&GameSetting::Get);
  types.Add<PlatformSetting>("PlatformSetting").One(&PlatformSetting::Get).Fields([](PlatformSetting& setting) {
    return std::vector{Named("InvertPlatform", setting.InvertPlatform)};
  });
  types.Add<FlavorConfig>("FlavorConfig").One(&FlavorConfig::Instance).KeepOut("feedbackMailPassword");
  types.Add<IDebugModel>("DebugModel").Fields([](IDebugModel& model) {
    return std::vector{Named("SkipAd", model.SkipAd), Named("ForDesign", model.ForDesign),
                       Named("DesignServerHost", model.DesignServerHost), Named("DesignLevel", model.DesignLevel)};
  });
}

}  // namespace marvolune
