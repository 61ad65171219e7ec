/*
 * Builds two popups of fixed texts, a scrolling page of answers and a warning about flashing, and
 * sets up their views.
 */
#include "popups/small/message_pops.h"

#include "kit/kit.h"

namespace marvolune {
namespace {

// The topic names the panel and picks both texts: "Play" uses Faq/Play and Faq/PlayAnswer, so a
// new topic needs two terms.
Node Answer(const std::string& topic) {
  return kit::Panel(
      topic,
      {
          kit::Label("Question", Term("Faq/" + topic), kit::type::kLabel.Left().Wrapped().Tinted(kit::color::kCyan)),
          kit::Label("Answer", Term("Faq/" + topic + "Answer"), kit::type::kBody.Left()),
      },
      kit::surface::kCard);
}

}  // namespace

void FaqPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
}

Node FaqPopTemplate() {
  constexpr float kPageHeight = 656;
  Node page = kit::ScrollColumn("Page", {Answer("Play"), Answer("Timing"), Answer("Cloud")}).Height(kPageHeight);
  return kit::Popup("FaqPop", Term("Faq/Title"), {page}).With<FaqPopView>();
}

void WarningPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
}

// Both button names must match the view's single click handler, or that button does nothing.
Node WarningPopTemplate() {
  return kit::Popup("WarningPop", Term("Warning/Title"),
                    {
                        kit::Icon(Icon::Warning, kit::size::kIconXl, kit::color::kGold),
                        kit::Body("ContentText", Term("Warning/Flashing")),
                        kit::PrimaryButton("SubmitBtn", Term("Common/OK")),
                    },
                    {.closeName = "CloseButton"})
      .With<WarningPopView>();
}

}  // namespace marvolune
