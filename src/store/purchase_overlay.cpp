/*
 * Shows and hides the cover, with a timer that Show restarts and Hide ends; without a bound panel
 * only the timer runs.
 */
#include "store/purchase_overlay.h"

#include "engine/scene/object.h"

namespace marvolune {

void PurchaseOverlay::Show(double timeOutSeconds) {
  _timeOut.Stop();
  if (_panel) _panel->SetActive(true);
  _timeOut = CallAfter(timeOutSeconds, &PurchaseOverlay::Hide);
}

void PurchaseOverlay::Hide() {
  _timeOut.Stop();
  if (_panel) _panel->SetActive(false);
}

bool PurchaseOverlay::Shown() const { return _panel && _panel->ActiveSelf(); }

}  // namespace marvolune
