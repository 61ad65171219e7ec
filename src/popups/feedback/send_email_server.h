#pragma once

#include <functional>
#include <string>

#include "kit/prelude.h"

namespace marvolune {

// Mails a player's feedback to the developers, with a line that tells the build and the player. The mail leaves in
// the background; the outcome is logged when it is known.
class SendEmailServer {
 public:
  static SendEmailServer& Instance();

  // With an address, the message starts with an "Email: " line, and the subject ends with the address.
  void StartSend(const std::string& feedback, const std::string& mail, std::function<void()> completeAct = {});
  // "Android_4.0.0_1_v1" and the player's line.
  std::string GetUsrInfoStr() const;
  // "Android_4.0.0_".
  std::string GetTitle() const;

  // Feedback mails started in this run of the game.
  int SendTime = 0;

 private:
  void SendEmail(const std::string& title, const std::string& message, std::function<void()> completeAct);
};

}  // namespace marvolune
