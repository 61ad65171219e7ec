/*
 * Lets the player pick a number of stars and passes it on as a log message. The lit stars are
 * themselves the state: a click relights the row, and submitting counts what is lit.
 */
#include "popups/small/rate_pop.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/signals/log_signal.h"
#include "engine/ui/button.h"
#include "kit/kit.h"

namespace marvolune {
namespace {

// The digit before the star's index tells the pair apart: star 3 has StarImg03 unlit and StarImg13
// lit.
std::string UnlitName(int star) { return fmt::format("StarImg0{}", star); }
std::string LitName(int star) { return fmt::format("StarImg1{}", star); }

}  // namespace

void RatePopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  for (int star = 0; star < kStars; ++star) Listen(_starButtons.at(star)->onClick, Bind(&RatePopView::LightUpTo, star));
}

void RatePopView::LightUpTo(int star) {
  // Stars above the chosen one are switched off too, so a rating can be lowered.
  for (int i = 0; i < kStars; ++i) _litStars[i]->SetActive(i <= star);
}

// Indices start at 0: after a click on star 2, stars 0 to 2 are lit and 3 is sent.
void RatePopView::OnSubmit() { rateSignal.Dispatch(std::ranges::count_if(_litStars, &Object::ActiveSelf)); }

void RatePopMediator::OnRegister() {
  Listen(view->rateSignal, &RatePopMediator::Rate);
  view->Init();
}

void RatePopMediator::Rate(int stars) { logSignal->Dispatch({LogType::Log, fmt::format("Rate: {}", stars)}); }

Node RatePopTemplate() {
  // A lit star lies inside its unlit one, so one button serves both.
  std::vector<Node> stars;
  for (int star = 0; star < RatePopView::kStars; ++star) {
    stars.push_back(kit::Pressable(kit::StarSlot(LitName(star), kit::size::kControlM).Named(UnlitName(star))));
  }
  return kit::Popup("RatePop", Term("Rate/Title"),
                    {kit::Row("RateArea", stars), kit::PrimaryButton("SubmitBtn", Term("Rate/Submit"))},
                    {.closeName = "CloseButton"})
      .With<RatePopView>();
}

}  // namespace marvolune
