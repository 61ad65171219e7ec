/*
 * Shows the two graphics choices, keeps the pending one, and applies it on OK. A press goes from
 * the view to the mediator, which remembers the quality and sends it back to be drawn; nothing is
 * saved until the submit signal. Submitting writes the quality to the run and to the save, then
 * dispatches the sync and update signals. Closing, with or without OK, runs the caller's action if
 * one was given, and OK submits before that.
 */
#include "popups/settings/quality_set_pop.h"

#include "app/state/run_model.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/ui/button.h"
#include "kit/kit.h"
#include "popups/framework/pop_signals.h"
#include "popups/settings/setting_parts.h"

namespace marvolune {

void QualitySetPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  requestUiSignal.Dispatch();
}

void QualitySetPopView::Close() {
  if (auto* action = ExtraData(kPath)) {
    // Taken out and cleared before the call, so an action that closes the popup again finds
    // nothing to run a second time.
    const Action once = std::move(*action);
    popCache->ExtraData.reset();
    if (once) once();
  }
  PopView::Close();
}

void QualitySetPopView::OnSubmit() {
  submitQualitySignal.Dispatch();
  Close();
}
void QualitySetPopView::OnLow() { setQualitySignal.Dispatch(RenderQuality::Low); }
void QualitySetPopView::OnHigh() { setQualitySignal.Dispatch(RenderQuality::High); }

void QualitySetPopView::UpdateQualityUi(RenderQuality quality, RenderQuality defaultQuality) {
  _lowDefault->SetActive(defaultQuality == RenderQuality::Low);
  _highDefault->SetActive(defaultQuality == RenderQuality::High);
  const bool low = quality == RenderQuality::Low, high = quality == RenderQuality::High;
  _lowGlow->SetActive(low);
  _highBtn->SetActive(low || high);
  _highGlow->SetActive(high);
  _lowBtn->SetActive(low || high);
}

void QualitySetPopMediator::OnRegister() {
  Listen(view->setQualitySignal, &QualitySetPopMediator::SetQualityUi);
  Listen(view->submitQualitySignal, &QualitySetPopMediator::SubmitQuality);
  Listen(view->requestUiSignal,
         [this] { SetQualityUi(static_cast<RenderQuality>(usrDataModel->usrSettingModel.renderQuality)); });
  // Last, since Init dispatches `requestUiSignal` and its listener must already be there.
  view->Init();
}

void QualitySetPopMediator::SetQualityUi(RenderQuality quality) {
  _renderQuality = quality;
  view->UpdateQualityUi(quality, runModel->DefaultRenderQuality);
}

void QualitySetPopMediator::SubmitQuality() {
  runModel->renderQuality = _renderQuality;
  usrDataModel->usrSettingModel.renderQuality = static_cast<int>(_renderQuality);
  syncUsrData->Dispatch();
  updateRenderQuality->Dispatch();
}

Node QualitySetPopTemplate() {
  using namespace kit;
  // From "Low" come LowQualityBtn, LowQualityGlowBtn and LowDefaultImg, which the view binds by
  // name.
  auto choice = [](const std::string& name, const char* term) {
    return Node(name + "Choice", {Preset(name + "QualityBtn", name + "QualityGlowBtn", Term(term)),
                                  Floating(kit::Tag(name + "DefaultImg", Term("SettingPop/Recommended"), color::kGreen))
                                      .Anchor({0.5f, 1}, {0, 22})
                                      .Inactive()})
        .Size(240, size::kControlS);
  };
  return Popup("QualitySetPop", Term("SettingPop/Graphics"),
               {Row({choice("Low", "SettingPop/Low"), choice("High", "SettingPop/High")}),
                PrimaryButton("SubmitBtn", Term("Common/OK"))},
               {.closeName = "CloseButton"})
      .With<QualitySetPopView>();
}

}  // namespace marvolune
