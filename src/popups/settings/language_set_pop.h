#pragma once

#include <map>
#include <string>

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

namespace marvolune {

class IUsrDataModel;
struct SwitchLangSignal;

// The game's language, one entry each; its button goes back to the device's.
class LanguageSetPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::LanguageSetPop;

  Signal<> resetSignal;
  Signal<int> LanguageSetSignal;  // the entry's number, from 1

  BINDER_INJECT void Init() override;
  void Close() override;
  // Marks the language in use.
  void SetCheck();

  std::map<int, Ref<Object>> LanguageContent;

 private:
  ON_CLICK("CloseButton") void OnClose() { Close(); }
  ON_CLICK("SubmitBtn") void OnReset() { resetSignal.Dispatch(); }
};

class LanguageSetPopMediator : public Mediator<LanguageSetPopView> {
  void OnRegister() override;
  void SetLanguage(int entry);
  void ReSetLanguage();
  void Choose(const std::string& name);

  Inject<IUsrDataModel> usrDataModel;
  Inject<SwitchLangSignal> switchLang;
};

Node LanguageSetPopTemplate();

}  // namespace marvolune
