#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/service.h"

namespace platform {

// Where a mail goes, and as whom.
struct MailSettings {
  std::string host;     // "host" or "host:port"; 587 without a port
  std::string account;  // the sender, the recipient and the login
  std::string password;
  std::string caFile;  // the authority that signs the server's certificate; empty: the system's

  bool IsComplete() const { return !host.empty() && !account.empty() && !password.empty(); }
};

struct MailOutcome {
  bool sent = false;
  std::string error;  // why not, never with the password in it
};

// One plain-text UTF-8 message over SMTP, sent off the main thread. The connection must turn to TLS with STARTTLS,
// and the server's certificate must be valid for its host, before the account logs in: a server that offers no
// STARTTLS, or shows a certificate that doesn't check out, never sees the password.
class Mailer : public Service {
 public:
  using Done = std::function<void(const MailOutcome&)>;

  // `done` is called once, on the main thread, at the start of a later frame.
  virtual void Send(const MailSettings& settings, std::string subject, std::string body, Done done) = 0;
};

// On libcurl, a thread for each message. Every time-out is multiplied by `patience`.
std::unique_ptr<Mailer> MakeMailer(double patience = 1);

// The message as it goes over the wire, from and to the account: headers, a blank line and the body, each line ended
// by CR LF. The subject loses its control characters, so that no text can add a header, and is encoded as RFC 2047
// asks of a header that isn't plain ASCII.
std::string ComposeMail(std::string_view account, std::string_view subject, std::string_view body,
                        std::string_view date);
std::string EncodeSubject(std::string_view subject);

}  // namespace platform
