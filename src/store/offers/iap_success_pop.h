#pragma once

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/extra_data.h"
#include "popups/framework/pop_view.h"

namespace marvolune {

struct AudioInjectSignal;
struct VipPopCloseSignal;

// Welcomes a new VIP: a chime, the lights after a moment, and the button to go on a little later. Dismissed, it lets
// the screen that offered VIP go on as if the offer had just closed. It is kept, and shown again for the next one.
class IapSuccessPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::IapSuccessPop;
  static constexpr double kEffectSeconds = 0.9, kButtonSeconds = 3;

  Signal<VipExtraDataModel> extraDataSignal;
  Signal<> closePopSignal;

  BINDER_INJECT void Init() override;
  void Show() override;
  void Close() override;

 private:
  void PostShow() override;
  void Anim();
  void FireAnim();
  void ActiveSubmitButton();
  void HandOverExtraData();

  ON_CLICK("SubmitBtn") void OnSubmit() { Close(); }
  BIND_VIEW("SubmitBtn") Ref<Object> _submitBtn;
  BIND_VIEW("ProductBgEffect") Ref<Object> _productBgEffect;
  BIND_VIEW("ProductEffect") Ref<Object> _productEffect;
  RoutineHandle _fire, _button;
};

class IapSuccessPopMediator : public Mediator<IapSuccessPopView> {
  void OnRegister() override;

  VipExtraDataModel _vipExtraDataModel{.InterAdType = VipExtraDataModel::InterAdTypes::None};
  Inject<AudioInjectSignal> audioInject;
  Inject<VipPopCloseSignal> vipPopClose;
};

Node IapSuccessPopTemplate();

}  // namespace marvolune
