#pragma once

#include <string>

#include "binder/runtime/binder.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace marvolune {

// The form that mails a player's message to the developers: an address if they want an answer, the message, and a
// page of thanks. Two messages leave in each run of the game; one under 5 or over 500 characters doesn't.
class FeedBackPanel : public Component {
 public:
  static constexpr int kLeastInput = 5, kMaxInput = 500;  // UTF-16 code units, as a phone's keyboard counts them
  static constexpr int kMaxTimes = 2;                     // each run of the game

  // On top of its siblings, on the input page, the message cleared and the address kept.
  void Show();
  void Hide();
  void ShowPage(bool isInputPage);
  void OnReWrite();
  void OnSend();

 private:
  BINDER_INJECT void OnAwake() override;
  void OnEnable() override { Show(); }
  void Toast(const std::string& term);

  BIND_VIEW("EmailField") Ref<InputField> EmailField;
  BIND_VIEW("MsgField") Ref<InputField> MsgField;
  BIND_VIEW("SendBtn") Ref<Button> SendBtn;
  BIND_VIEW("ReWriteBtn") Ref<Button> ReWriteBtn;
  BIND_VIEW("CloseBtn") Ref<Button> CloseBtn;
  BIND_VIEW("InputPage") Ref<Object> inputPage;
  BIND_VIEW("ResultPage") Ref<Object> resultPage;
};

Node FeedBackPanelTemplate();

// In UTF-16 code units: a character beyond the first plane counts two.
int Utf16Length(std::string_view utf8);

}  // namespace marvolune
