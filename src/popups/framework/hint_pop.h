#pragma once

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Text;
}

namespace marvolune {

struct HintExtraDataModel;

// One line and an OK button. Its argument is a `HintExtraDataModel`.
class HintPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::HintPop;

  // Raised with the request's argument whenever the popup is shown.
  Signal<const HintExtraDataModel*> extraDataSignal;

  BINDER_INJECT void Init() override;
  void SetData(const std::string& contentTerm);
  void Close() override;

 private:
  void PostShow() override;
  ON_CLICK("SubmitBtn") void OnSubmit() { Close(); }

  BIND_VIEW("ContentText") Ref<Text> _contentText;
};

class HintPopMediator : public Mediator<HintPopView> {
  void OnRegister() override;
  void SetExtraData(const HintExtraDataModel* model);
};

Node HintPopTemplate();

// Tells the player that no rewarded ad is ready.
void ShowNoAdHint(Ref<Canvas> canvas);

}  // namespace marvolune
