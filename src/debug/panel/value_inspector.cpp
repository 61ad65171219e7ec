/*
 * Finds a value by the chosen target and the typed name, then logs, clears or changes it. Run
 * stores the mode and reads the name, and OnGetValue picks the way: preferences and the CDN have
 * their own handlers, models go to OnObject, and what is left goes to OnStatic, which finds the
 * object through the type registry and hands it to OnObject as well. The handlers read the stored
 * mode, so Run has to set it before they are called.
 */
#include "debug/panel/value_inspector.h"

#include "app/state/gift_model.h"
#include "app/state/run_model.h"
#include "app/state/settings.h"
#include "app/util/player_prefs.h"
#include "catalogue/level_ftr_model.h"
#include "data/config/config_model.h"
#include "data/config/flavor.h"
#include "data/save/usr_data_model.h"
#include "debug/panel/debug_mediator.h"
#include "debug/panel/debug_view.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/scene/resources.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "menu/menu_mediator.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

// A value as the log shows it, with what any type keeps out taken away.
std::string Shown(const Field& field) { return TypeRegistry::Get().TextOf(field); }

void LogObject(const InspectedType& type, void* object) {
  Json shown = Json::Object();
  for (const Field& field : type.FieldsOf(object)) shown.SetNew(field.name, field.Get());
  // The fields are gathered raw, so Shown has to filter them before Dump turns them into text.
  Log("{} {}", type.Name(), TypeRegistry::Get().Shown(shown).Dump(true));
}

}  // namespace

const std::vector<std::string>& ValueInspector::Targets() {
  // OnGetValue compares the chosen text with these names, so a name changed here must change there
  // too; one that matches no branch, such as "Static Type", is treated as a registered type's
  // member.
  static const std::vector<std::string> kTargets{
      "UsrDataModel", "ConfigModel",  "GiftModel",     "PlayerPrefs",      "RunModel",
      "StoreModel",   "MenuMediator", "LevelFtrModel", "Flavor_CDN",       "Static Type",
      "DebugIndex",   "DebugMsg",     "Resources",     "ResourcesAllType", ""};
  return kTargets;
}

const std::vector<std::string>& ValueInspector::MemberPresets() {
  static const std::vector<std::string> kPresets{"",
                                                 "已解锁的歌曲:UsrLevelData",
                                                 "已解锁的歌曲数量:UnlockLevelCount",
                                                 "已拥有的武器:UsrOwnedWeapon",
                                                 "已拥有的头套:UsrOwnedDecorationDic",
                                                 "已购买的礼包:UsrGiftPurchasedDict",
                                                 "已购买赛季通行证:UsrSeasonDataDic",
                                                 "已兑换的:UsrSeasonDataDic"};
  return kPresets;
}

void ValueInspector::Init() {
  _view.GetValueDropdown->SetOptions(Targets());
  _view._fieldDropdown->SetOptions(MemberPresets());
}

void ValueInspector::ChooseMember(int index) {
  const std::vector<std::string>& presets = MemberPresets();
  if (index < 0 || index >= static_cast<int>(presets.size())) return;
  const std::string& preset = presets[static_cast<size_t>(index)];
  // The part after the last colon is what gets looked up: the preset ending in ":UnlockLevelCount"
  // writes "UnlockLevelCount". The first preset is empty and has no colon, so choosing it clears
  // the name field.
  const size_t colon = preset.rfind(':');
  _view._getValueField->SetText(colon == std::string::npos ? preset : preset.substr(colon + 1));
}

void ValueInspector::Run(DelData mode) {
  _mode = mode;
  const std::string text = _view._getValueField->GetText();
  // An empty name stops every target, so even DebugIndex and DebugMsg, whose branches don't read
  // the name, need some text in that field.
  if (text.empty()) return;
  OnGetValue(text, _view.GetValueDropdown->ChosenText());
}

void ValueInspector::OnGetValue(const std::string& text, const std::string& target) {
  if (target == "PlayerPrefs") return OnPlayerPrefs(text);
  if (target == "Flavor_CDN") return OnCdn(text);
  GameSetting& setting = GameSetting::Get();
  const std::string newValue = _view.ModifyField->GetText();
  if (target == "DebugIndex") {
    if (_mode == DelData::Modify) Named("DebugIndex", setting.DebugIndex).SetText(newValue);
    Log("DebugIndex =  {}", setting.DebugIndex);
  } else if (target == "DebugMsg") {
    if (_mode == DelData::Modify) setting.DebugMsg = newValue;
    Log("DebugMsg =  {}", setting.DebugMsg);
  } else if (target == "Resources") {
    const AnyAsset asset = Resources::LoadAny(text);
    if (!asset) {
      Log("qwv  Null Res");
    } else if (const InspectedType* type = TypeRegistry::Get().Find(asset.type)) {
      // Only a registered type can list its fields; for any other resource the log gets just the
      // type's name.
      LogObject(*type, asset.asset.get());
    } else {
      Log("qwv  Res {}", asset.type->name);
    }
  } else if (target == "ResourcesAllType") {
    const TypeRegistry::MemberPath path = TypeRegistry::Get().Resolve(text);
    if (path.type) {
      const std::vector<void*> live = path.type->Live();
      Log("find len {}", live.size());
      for (void* object : live) LogObject(*path.type, object);
    }
  }

  const DebugMediator& models = *_view.mediator;
  // The models are registered by their interfaces, whatever class stands behind each.
  const auto as = [](const char* name, void* object) {
    // The object arrives as a void pointer, so nothing checks that it fits the name: the address
    // passed must be that of the very type registered under it. If the name isn't registered, the
    // object is left null and the result counts as empty.
    const InspectedType* type = TypeRegistry::Get().Find(name);
    return Inspected{type, type ? object : nullptr};
  };
  Inspected inspected;
  if (target == "UsrDataModel") inspected = as("UsrDataModel", &*models.UsrDataModel);
  if (target == "ConfigModel") inspected = as("ConfigModel", &*models.ConfigModel);
  if (target == "GiftModel") inspected = as("GiftModel", &*models.GiftModel);
  if (target == "StoreModel") inspected = as("StoreModel", &*models.StoreModel);
  if (target == "RunModel") inspected = as("RunModel", &*models.RunModel);
  if (target == "MenuMediator" || target == "LevelFtrModel") {
    // The menu is looked up at each press because it exists only while its scene does; without it,
    // inspected stays empty.
    if (const Ref<MenuMediator> menu = Object::GetInScene<MenuMediator>()) {
      inspected =
          target == "MenuMediator" ? as("MenuMediator", &*menu) : as("LevelFtrModel", &menu->Tabs().FilterModel());
    }
  }
  if (inspected) return OnObject(inspected, text);
  // Reached by "Static Type", by a model that couldn't be found, and by the branches above that
  // don't return, with the same text each time.
  OnStatic(text);
}

void ValueInspector::OnObject(const Inspected& inspected, const std::string& member) {
  // Fields come before methods, so a field hides a method of the same name. A method is called
  // whatever the mode is, so even Find runs it, with all its effects. A name that is neither logs
  // nothing.
  if (const std::optional<Field> field = inspected.FindField(member)) {
    return ShowField(*field, _mode, _view.ModifyField->GetText());
  }
  if (const Method* method = inspected.FindMethod(member)) {
    const std::optional<Json> result = inspected.Call(*method);
    Log("qwv  res {}", ResultText(result));
  }
}

std::string ValueInspector::ResultText(const std::optional<Json>& result) {
  if (!result) return "";
  return result->IsString() ? result->AsString() : TypeRegistry::Get().Shown(*result).Dump();
}

void ValueInspector::OnStatic(const std::string& text) {
  const TypeRegistry::MemberPath path = TypeRegistry::Get().Resolve(text);
  Log("qwv typeName {} proName {}", path.typeName, path.member);
  if (!path.type) return;
  Log("qwv ty {}", path.type->Name());
  void* instance = path.type->Instance();
  // A type can be registered and still have no object at the moment; there is nothing to read
  // then.
  if (!instance) return Log("qwv  {} has no value", path.type->Name());
  OnObject({path.type, instance}, path.member);
}

void ValueInspector::ShowField(const Field& field, DelData mode, std::string_view newValue) {
  if (field.Absent()) return Log("qwv  {} {} is absent", field.TypeName(), field.Member());
  // Each kind logs the value before touching it, so the log shows what a change replaces. Lists,
  // maps and records can be cleared but not retyped: for them Modify only logs.
  switch (field.Kind()) {
    case FieldKind::List: {
      const Json items = TypeRegistry::Get().Shown(field.Get());
      Log("qwv ListLen = {}", items.Items().size());
      for (size_t i = 0; i < items.Items().size(); ++i) {
        Log("qwv List[{}] : {}", i, items[i].IsString() ? items[i].AsString() : items[i].Dump());
      }
      if (mode == DelData::Del) {
        field.Reset();
        Log("qwv Clear{}", field.TypeName());
      }
      return;
    }
    case FieldKind::Map:
    case FieldKind::Record:
      Log("qwv {} {} {}", field.TypeName(), field.Member(), Shown(field));
      if (mode == DelData::Del) {
        field.Reset();
        Log("qwv  Clear {}", field.TypeName());
      }
      return;
    case FieldKind::Bool:
      Log("qwv  {} {} {}", field.TypeName(), field.Member(), Shown(field));
      // Both buttons that change a value flip a boolean.
      if (mode != DelData::Find) {
        field.Set(Json(!field.Get().AsBool()));
        Log("qwv Resver{}", field.TypeName());
      }
      return;
    case FieldKind::Float:
      // A float is a tuning: the inspector shows it and neither button changes it.
      Log("qwv  {} {} {}", field.TypeName(), field.Member(), Shown(field));
      if (mode != DelData::Find) Log("qwv  {} {} doesn't change", field.TypeName(), field.Member());
      return;
    default:
      Log("qwv  {} {} {}", field.TypeName(), field.Member(), Shown(field));
      if (mode == DelData::Del) field.Reset();
      // SetText reports whether the typed text could be read as the field's type; if not, the log
      // says so.
      if (mode == DelData::Modify && !field.SetText(newValue)) {
        Log("qwv  \"{}\" is no {}", newValue, field.TypeName());
      }
      return;
  }
}

void ValueInspector::OnPlayerPrefs(const std::string& key) {
  platform::Preferences& preferences = PlayerPrefs();
  // Only existing keys go further, so Modify can't create one. The value is read again after the
  // change, so the log shows the new text, or what GetString gives for a key just deleted.
  if (!preferences.HasKey(key)) return;
  if (_mode == DelData::Modify) preferences.SetString(key, _view.ModifyField->GetText());
  if (_mode == DelData::Del) preferences.DeleteKey(key);
  std::string value = preferences.GetString(key);
  // The stored save holds the login tokens sealed; what the inspector shows keeps them out all the same.
  if (const std::optional<Json> json = Json::TryParse(value); json && json->IsObject()) {
    value = TypeRegistry::Get().Shown(*json).Dump();
  }
  Log("clear {} {}", key, value);
}

void ValueInspector::OnCdn(const std::string& text) {
  const std::string& host = FlavorConfig::Instance().CurFlavor().cdnHost;
  Log("cdn: {}", host);
  // Only a preview for the log; the flavor's host isn't changed. The part from the last slash on
  // is replaced by the text: with a host "a/b/c", typing "/d" logs "a/b/d".
  if (_mode == DelData::Modify && !text.empty()) Log("new cdn {}{}", host.substr(0, host.rfind('/')), text);
}

}  // namespace marvolune
