#pragma once

#include "engine/core/owner.h"
#include "engine/scene/object.h"
#include "kit/prelude.h"

namespace marvolune {

// The cover over a screen while a payment is pending. It goes on the answer, or after a time without one: a payment
// that comes later is still granted by the screen's checkout.
class PurchaseOverlay : public Owner {
 public:
  static constexpr double kTimeOutSeconds = 30;

  explicit PurchaseOverlay(Owner& screen) : Owner(screen) {}

  void Bind(Ref<Object> panel) { _panel = std::move(panel); }
  void Show(double timeOutSeconds = kTimeOutSeconds);
  void Hide();
  bool Shown() const;

 private:
  Ref<Object> _panel;
  RoutineHandle _timeOut;
};

}  // namespace marvolune
