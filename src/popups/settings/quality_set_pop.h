/*
 * Declares the graphics popup's view, which draws and reports presses, and its mediator, which
 * holds the pending choice and saves it. `setQualitySignal` changes what is shown, while
 * `submitQualitySignal` makes it take effect. `requestUiSignal` asks for the saved quality to be
 * drawn.
 */
#pragma once

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

namespace marvolune {

class IRunModel;
class IUsrDataModel;
// A scoped enum with no stated base is an int, so this declaration is enough to pass it by value
// here.
enum class RenderQuality;
struct SyncUsrDataSignal;
struct UpdateRenderQualitySignal;

// The graphics quality, low or high, with the one this machine is recommended marked; OK applies it.
class QualitySetPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::QualitySetPop;

  Signal<RenderQuality> setQualitySignal;
  Signal<> submitQualitySignal, requestUiSignal;

  BINDER_INJECT void Init() override;
  void Close() override;
  void UpdateQualityUi(RenderQuality quality, RenderQuality defaultQuality);

 private:
  // Asked again after showing, so a pending choice gives way to the saved one.
  void PostShow() override { requestUiSignal.Dispatch(); }
  ON_CLICK("CloseButton") void OnClose() { Close(); }
  ON_CLICK("SubmitBtn") void OnSubmit();
  ON_CLICK("LowQualityBtn") void OnLow();
  ON_CLICK("HighQualityBtn") void OnHigh();

  BIND_VIEW("LowDefaultImg") Ref<Object> _lowDefault;
  BIND_VIEW("HighDefaultImg") Ref<Object> _highDefault;
  BIND_VIEW("LowQualityBtn") Ref<Object> _lowBtn;
  BIND_VIEW("LowQualityGlowBtn") Ref<Object> _lowGlow;
  BIND_VIEW("HighQualityBtn") Ref<Object> _highBtn;
  BIND_VIEW("HighQualityGlowBtn") Ref<Object> _highGlow;
};

class QualitySetPopMediator : public Mediator<QualitySetPopView> {
  void OnRegister() override;
  void SetQualityUi(RenderQuality quality);
  void SubmitQuality();

  Inject<IUsrDataModel> usrDataModel;
  Inject<IRunModel> runModel;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<UpdateRenderQualitySignal> updateRenderQuality;
  // Zero until the first request replaces it with the saved quality.
  RenderQuality _renderQuality{};
};

Node QualitySetPopTemplate();

}  // namespace marvolune
