/*
 * Shows the steering sensitivity and saves it when the popup is closed by its button. The mediator
 * sends the saved value in once the view is ready; from then on the slider holds the working
 * value, and the presets move it. A preset locks the slider and the custom choice frees it. On
 * closing, the value is rounded to two decimals and sent to the mediator, which writes it to the
 * save, dispatches its signals and reports it.
 */
#include "popups/settings/sensitivity_set_pop.h"

#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "popups/framework/pop_signals.h"
#include "popups/settings/setting_parts.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {

void SensitityPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  Listen(InitSensitiveSignal, &SensitityPopView::UpdateSensitiveUi);
}

bool SensitityPopView::IsSensitiveCustom(float value) {
  return value != SensitiveLow && value != SensitiveMedium && value != SensitiveHigh;
}

void SensitityPopView::UpdateSensitiveUi(float value) {
  _lowGlow->SetActive(value == SensitiveLow);
  _mediumGlow->SetActive(value == SensitiveMedium);
  _highGlow->SetActive(value == SensitiveHigh);
  _customGlow->SetActive(IsSensitiveCustom(value));
  _slider->SetInteractable(IsSensitiveCustom(value));
  _slider->SetValueSilently(value);
  _sliderText->SetText(PercentText(value));
}

void SensitityPopView::OnCustom() {
  // Never a preset, so the slider comes free.
  constexpr float kNudge = 0.001f;
  // A preset's exact value would light that preset and lock the slider, so a small step takes it
  // off: 0.5 becomes 0.501. Closed without a drag, that rounds back to 0.5, and Medium is what
  // gets saved.
  UpdateSensitiveUi(_slider->Value() + kNudge);
}

void SensitityPopView::Update() {
  // A preset's text is set once, along with its locked slider; a custom value changes as it is
  // dragged, so it is read here each frame.
  if (_customGlow->ActiveSelf()) _sliderText->SetText(PercentText(_slider->Value()));
}

void SensitityPopView::OnClose() {
  SetSensititiveSignal.Dispatch(RoundSetting(_slider->Value()));
  Close();
}

void SensitivityPopMediator::OnRegister() {
  view->Init();
  // After Init, which adds the listener that draws this value.
  view->InitSensitiveSignal.Dispatch(usrDataModel->usrSettingModel.customSensitive);
  Listen(view->SetSensititiveSignal, &SensitivityPopMediator::SaveSensitive);
}

void SensitivityPopMediator::SaveSensitive(float value) {
  usrDataModel->usrSettingModel.customSensitive = value;
  syncUsrData->Dispatch();
  setSensitive->Dispatch();
  AnalyticsHelper::ReportSettingSensitivity(Hundredths(value));
}

Node SensitivitySetPopTemplate() {
  using namespace kit;
  Node presets = Row({Grow(Preset("LowQualityBtn", "LowQualityGlowBtn", Term("SettingPop/SensitivityLow"))),
                      Grow(Preset("MediumQualityBtn", "MediumQualityGlowBtn", Term("SettingPop/SensitivityMedium"))),
                      Grow(Preset("HighQualityBtn", "HighQualityGlowBtn", Term("SettingPop/SensitivityHigh"))),
                      Grow(Preset("CustomQualityBtn", "CustomQualityGlowBtn", Term("SettingPop/SensitivityCustom")))},
                     {.gap = space::kXs});
  return Popup("SensitivitySetPop", Term("SettingPop/Sensitivity"),
               {Body("Explanation", Term("SettingPop/SensitivityTip")), presets,
                // The slider shows the sensitivity in use, a preset's too: it is not named after the custom one.
                PercentSlider("Slider", "SliderText", marvolune::Icon::Hand, Term("SettingPop/Sensitivity"))},
               {.closeName = "CloseButton"})
      .With<SensitityPopView>();
}

}  // namespace marvolune
