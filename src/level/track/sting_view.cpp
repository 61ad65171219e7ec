/*
 * Handles a sting's cut and its return to use: the mediator shakes the camera, plays the crush and
 * has the view shatter, and the view's recycle signal later makes it active and uncut again.
 */
#include "level/track/sting_view.h"

#include "data/save/usr_data_model.h"
#include "level/level_signals.h"
#include "level/track/sting_destruction.h"

namespace marvolune {
namespace {

constexpr float kCutShake = 0.5f, kCutShakeSeconds = 0.15f;

}  // namespace

void StingView::Init() {
  BINDER_PROLOGUE();
  _sting = &object;
}

void StingView::Cut() {
  IsCut = true;
  // Broken up before it is hidden, while the model is still active.
  stingDestroy->DestroyCube();
  _sting->SetActive(false);
}

void StingMediator::OnRegister() {
  view->Init();
  Listen(view->recycleSignal, &StingMediator::ResetCube);
}

void StingMediator::CutSting() {
  shakeCamera->Dispatch(kCutShake, kCutShakeSeconds);
  if (DestoryParticalPool::Instance) {
    DestoryParticalPool::Instance->PlayCutStingAudio(usrDataModel->usrSettingModel.soundVolume);
  }
  view->Cut();
}

void StingMediator::ResetCube() {
  view->SetActive(true);
  view->IsCut = false;
  view->IsMiss = false;
}

}  // namespace marvolune
