/*
 * Declares the view and the mediator of the sensitivity popup. They meet through two signals:
 * `InitSensitiveSignal` brings the saved value in to be drawn, and `SetSensititiveSignal` takes
 * the slider's value out on closing. In between, the slider itself is the state; no field keeps
 * the value apart from it.
 */
#pragma once

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace marvolune {

class IUsrDataModel;
struct SetSensitiveSignal;
struct SyncUsrDataSignal;

// How far a drag steers the runner: three presets or a value of the slider, saved when the popup closes.
class SensitityPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::SensitivitySetPop;
  // These three are exact in binary and survive rounding to two decimals, so they can be compared
  // with ==.
  static constexpr float SensitiveLow = 0.25f, SensitiveMedium = 0.5f, SensitiveHigh = 0.75f;

  Signal<float> SetSensititiveSignal;  // to the mediator, on closing
  Signal<float> InitSensitiveSignal;   // from the mediator

  BINDER_INJECT void Init() override;
  void UpdateSensitiveUi(float value);
  static bool IsSensitiveCustom(float value);

 private:
  void Update() override;
  ON_CLICK("LowQualityBtn") void OnLow() { UpdateSensitiveUi(SensitiveLow); }
  ON_CLICK("MediumQualityBtn") void OnMedium() { UpdateSensitiveUi(SensitiveMedium); }
  ON_CLICK("HighQualityBtn") void OnHigh() { UpdateSensitiveUi(SensitiveHigh); }
  ON_CLICK("CustomQualityBtn") void OnCustom();
  // The value is sent from here, not from an override of Close.
  ON_CLICK("CloseButton") void OnClose();

  BIND_VIEW("Slider") Ref<Slider> _slider;
  BIND_VIEW("SliderText") Ref<Text> _sliderText;
  BIND_VIEW("CustomQualityGlowBtn") Ref<Object> _customGlow;
  BIND_VIEW("LowQualityGlowBtn") Ref<Object> _lowGlow;
  BIND_VIEW("MediumQualityGlowBtn") Ref<Object> _mediumGlow;
  BIND_VIEW("HighQualityGlowBtn") Ref<Object> _highGlow;
};

class SensitivityPopMediator : public Mediator<SensitityPopView> {
  void OnRegister() override;
  void SaveSensitive(float value);

  Inject<IUsrDataModel> usrDataModel;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<SetSensitiveSignal> setSensitive;
};

Node SensitivitySetPopTemplate();

}  // namespace marvolune
