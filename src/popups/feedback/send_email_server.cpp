/*
 * Composes a feedback mail and hands it to the platform's mailer. StartSend builds the subject
 * from the platform and version and puts a line on the build and the player above the message,
 * then SendEmail adds the current flavor's mail settings. The outcome arrives later in a callback,
 * which logs it and then runs the caller's completion.
 */
#include "popups/feedback/send_email_server.h"

#include "app/state/data_model.h"
#include "app/util/string_tool.h"
#include "data/config/flavor.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/inject/inject.h"
#include "engine/input/application.h"
#include "platform/net/mail.h"

namespace marvolune {

SendEmailServer& SendEmailServer::Instance() { return Engine::Get<SendEmailServer>(); }

void SendEmailServer::StartSend(const std::string& feedback, const std::string& mail,
                                std::function<void()> completeAct) {
  const std::string message = mail.empty() ? feedback : "Email: " + mail + "\n" + feedback;
  // GetTitle ends in an underscore, so the address can follow it directly; without an address the
  // subject just ends there.
  SendEmail("【Marvolune】" + GetTitle() + mail, GetUsrInfoStr() + "\n" + message, std::move(completeAct));
}

std::string SendEmailServer::GetUsrInfoStr() const {
  const Application& application = Application::Get();
  FlavorConfig& flavor = FlavorConfig::Instance();
  std::string info = fmt::format("{}_{}_{}_{}\n", application.platform, application.version, flavor.BuildVerson,
                                 flavor.GetCdnVerStr());
  const IUsrDataModel& usr = *Inject<IUsrDataModel>();
  // One id is sent, not both: the cloud account's as "pid" once there is one, else the local
  // "usrid".
  info += usr.SyncUsrId.empty() ? "usrid : " + usr.UsrId : "pid : " + usr.SyncUsrId;
  return StringTool::LogStr(std::move(info), "Log");
}

std::string SendEmailServer::GetTitle() const {
  const Application& application = Application::Get();
  return fmt::format("{}_{}_", application.platform, application.version);
}

void SendEmailServer::SendEmail(const std::string& title, const std::string& message,
                                std::function<void()> completeAct) {
  // The settings below are filled by position, so the order of host, account, password and
  // certificate file matters.
  const Flavor& flavor = FlavorConfig::Instance().CurFlavor();
  const platform::MailSettings settings{flavor.feedbackMailHost, flavor.feedbackMailAccount,
                                        flavor.feedbackMailPassword, flavor.feedbackMailCaFile};
  // Without settings the mailer answers at once: nothing starts, and the completion still comes.
  if (settings.IsComplete()) {
    Log("SendEmail async start");
  } else {
    Log("The feedback mail's host, account or password is not set: nothing is sent");
  }
  // The completion moves into the callback, which has to own it because StartSend may have
  // returned before the mail is done.
  GetService<platform::Mailer>().Send(settings, title, message,
                                      [completeAct = std::move(completeAct)](const platform::MailOutcome& outcome) {
                                        if (outcome.sent) {
                                          Log("success");
                                        } else {
                                          LogWarning("The feedback mail wasn't sent: {}", outcome.error);
                                        }
                                        Log("SendCompleted");
                                        // Runs after a failure as well and isn't told the outcome.
                                        // The check is needed because StartSend's default is an
                                        // empty function, and calling one throws.
                                        if (completeAct) completeAct();
                                      });
}

}  // namespace marvolune
