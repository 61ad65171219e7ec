/*
 * Fills the type registry with the names, fields and methods by which the debug tools reach the
 * game's objects. A type is added under a name, with a function that lists its fields where
 * needed, and secrets are named so that they are kept out. `TestConsole::LogUsrData` relies on the
 * entry for the user data to know which fields not to print.
 */
#include "debug/inspected_types.h"

#include "app/state/debug_model.h"
#include "app/state/gift_model.h"
#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "app/state/settings.h"
#include "catalogue/level_ftr_model.h"
#include "catalogue/records/level.h"
#include "data/config/config_model.h"
#include "data/config/data_assets.h"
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
    // The cast picks the fields of the `Config` record rather than those of the interface.
    return std::vector<Field>(FieldsOf(static_cast<Config&>(model)));
  });
  types.Add<IGiftModel>("GiftModel").Fields([](IGiftModel& model) { return FieldsOf(model); });
  types.Add<IStoreModel>("StoreModel").Fields([](IStoreModel& model) { return FieldsOf(model); });
  types.Add<IRunModel>("RunModel")
      .Fields([](IRunModel& model) { return FieldsOf(model); })
      .Method("SelectScene", &IRunModel::SelectScene);
  types.Add<ILevelFtrModel>("LevelFtrModel").Fields([](ILevelFtrModel& model) {
    // The fields belong to the concrete class: any other implementation of the interface gets an
    // empty list instead of a failed cast.
    auto* filter = dynamic_cast<LevelFtrModel*>(&model);
    return filter ? std::vector<Field>(FieldsOf(*filter)) : std::vector<Field>{};
  });
  types.Add<MenuMediator>("MenuMediator").Fields([](MenuMediator& mediator) {
    return std::vector<Field>(FieldsOf(mediator));
  });
  // `One` takes the function that returns the single object.
  types.Add<GameSetting>("GameSetting").One(&GameSetting::Get);
  types.Add<PlatformSetting>("PlatformSetting").One(&PlatformSetting::Get).Fields([](PlatformSetting& setting) {
    return std::vector{Named("InvertPlatform", setting.InvertPlatform)};
  });
  // The member is matched by its text, so the compiler won't notice if the member is renamed and
  // this isn't.
  types.Add<FlavorConfig>("FlavorConfig").One(&FlavorConfig::Instance).KeepOut("feedbackMailPassword");
  types.Add<IDebugModel>("DebugModel").Fields([](IDebugModel& model) {
    // Listed by hand: a new member of the debug model stays out of reach until it is named here.
    return std::vector{Named("SkipAd", model.SkipAd), Named("ForDesign", model.ForDesign),
                       Named("DesignServerHost", model.DesignServerHost), Named("DesignLevel", model.DesignLevel)};
  });
}

}  // namespace marvolune
