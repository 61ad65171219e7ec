/*
 * Fills the hint popup with a translated line and signals when it comes up and closes. The view
 * raises its request's record through `extraDataSignal`, and the mediator passes the content term
 * back to `SetData`. It does so again at each show, because a parked instance gets a new record
 * without a new `Init`.
 */
#include "popups/framework/hint_pop.h"

#include "engine/locale/locale.h"
#include "kit/kit.h"
#include "popups/framework/extra_data.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"

namespace marvolune {

void HintPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  extraDataSignal.Dispatch(ExtraData(kPath));
}

void HintPopView::SetData(const std::string& contentTerm) { _contentText->SetText(Translate(contentTerm)); }

void HintPopView::PostShow() {
  extraDataSignal.Dispatch(ExtraData(kPath));
  Inject<NoAdHintSignal>()->Dispatch(true);
}

void HintPopView::Close() {
  PopView::Close();
  Inject<NoAdHintSignal>()->Dispatch(false);
}

void HintPopMediator::OnRegister() {
  // `Init` dispatches the record at once, so the listener must be in place first.
  Listen(view->extraDataSignal, &HintPopMediator::SetExtraData);
  view->Init();
}

void HintPopMediator::SetExtraData(const HintExtraDataModel* model) {
  // A request without a record arrives as null, and the label keeps its text.
  if (model) view->SetData(model->Content);
}

Node HintPopTemplate() {
  return kit::Popup("HintPop", Term("HintPOp/Title"),
                    {
                        kit::Body("ContentText"),
                        kit::PrimaryButton("SubmitBtn", Term("Common/OK")),
                    },
                    {.closeName = ""})
      .With<HintPopView>();
}

void ShowNoAdHint(Ref<Canvas> canvas) {
  Inject<PopSignal>()->Open(HintPopView::kPath, canvas, HintExtraDataModel{.Content = "HintPOp/HintPop_text1"});
}

}  // namespace marvolune
