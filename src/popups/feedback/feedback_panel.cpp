/*
 * Runs the feedback form, which has an input page and a thanks page with one of them active at a
 * time. OnSend checks the message, hands it to SendEmailServer and turns to the thanks page;
 * OnReWrite turns back for another message. The count of mails lives in the server, so closing and
 * reopening the form doesn't reset it.
 */
#include "popups/feedback/feedback_panel.h"

#include "app/widgets/toast_pop.h"
#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "kit/kit.h"
#include "popups/feedback/send_email_server.h"

namespace marvolune {

// Counts lead bytes and skips continuation bytes. A two-byte "é" adds 1 and a four-byte emoji adds
// 2, so "é" followed by an emoji gives 3 from six bytes.
int Utf16Length(std::string_view utf8) {
  int units = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<uint8_t>(utf8[i]);
    if ((byte & 0xC0) == 0x80) continue;  // inside a character
    units += byte >= 0xF0 ? 2 : 1;        // four bytes lie beyond the first plane
  }
  return units;
}

void FeedBackPanel::OnAwake() {
  BINDER_PROLOGUE();
  constexpr int kRoomToSayTooMuch = 2 * kMaxInput;  // a longer message is told so, not cut short
  // Were the field to stop at kMaxInput, the check for too long a message in OnSend could hardly
  // be reached.
  MsgField->characterLimit = kRoomToSayTooMuch;
  Listen(SendBtn->onClick, &FeedBackPanel::OnSend);
  Listen(ReWriteBtn->onClick, &FeedBackPanel::OnReWrite);
  Listen(CloseBtn->onClick, &FeedBackPanel::Hide);
}

// OnEnable calls this too, so each step has to give the same result when it runs twice.
void FeedBackPanel::Show() {
  if (const Ref<Object> parent = object.Parent()) object.SetSiblingIndex(parent->ChildCount() - 1);
  object.SetActive(true);
  ShowPage(true);
  MsgField->SetText("");
}

void FeedBackPanel::Hide() { object.SetActive(false); }

void FeedBackPanel::ShowPage(bool isInputPage) {
  inputPage->SetActive(isInputPage);
  resultPage->SetActive(!isInputPage);
}

void FeedBackPanel::OnReWrite() {
  ShowPage(true);
  MsgField->SetText("");
}

// The result page shows at once; a send that fails later still counts.
void FeedBackPanel::OnSend() {
  const std::string& message = MsgField->GetText();
  const int length = Utf16Length(message);
  // The length is checked before the count, so a refused message doesn't use up one of the two
  // sends.
  if (length > kMaxInput) return Toast("LevelItem/FeedBack_MaxInput");
  if (length < kLeastInput) return Toast("LevelItem/FeedBack_LeastInput");
  SendEmailServer& server = SendEmailServer::Instance();
  // Two sends take the count from 0 to 2; the third finds 2 >= 2 and is refused.
  if (server.SendTime >= kMaxTimes) return Toast("LevelItem/FeedBack_MaxTime");
  ++server.SendTime;
  server.StartSend(message, EmailField->GetText());
  ShowPage(false);
}

void FeedBackPanel::Toast(const std::string& term) {
  ToastPop::Instance()->PopToast(Translate(term), &object);  // gone when the form closes
}

Node FeedBackPanelTemplate() {
  using namespace kit;
  Node input = Column("InputPage",
                      {TextField("EmailField", Term("FeedBackPanel/Email")),
                       TextField("MsgField", Term("FeedBackPanel/Message")).Height(size::kControlL * 2),
                       PrimaryButton("SendBtn", Term("FeedBackPanel/Send"))},
                      {.gap = space::kS});
  // Starts inactive to agree with ShowPage(true), which shows the input page first.
  Node result = Column("ResultPage",
                       {Body("ThanksText", Term("FeedBackPanel/Thanks")).Height(size::kControlM),
                        SecondaryButton("ReWriteBtn", Term("FeedBackPanel/ReWrite"))},
                       {.gap = space::kS})
                    .Inactive();
  return Popup("FeedBackPanel", Term("FeedBackPanel/Title"), {input, result}).With<FeedBackPanel>();
}

}  // namespace marvolune
