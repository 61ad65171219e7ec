#pragma once

#include <string>
#include <vector>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Button;
}

namespace marvolune {

class IUsrDataModel;

// A language's entry, one for each of the game's languages in their order, bound as the popup opens.
class LanguageEntry : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("Button") Ref<Button> button;
  BIND_VIEW("Check") Ref<Object> check;
  BIND_VIEW("RawImage") Ref<Object> frame;
};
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

 private:
  ON_CLICK("CloseButton") void OnClose() { Close(); }
  ON_CLICK("SubmitBtn") void OnReset() { resetSignal.Dispatch(); }

  BIND_VIEW("Languages") Ref<Object> _languages;
  // Entry i's tick and frame: those of the language numbered i + 1.
  std::vector<Ref<Object>> _checks, _frames;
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
