#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace drive {

// A mail server on loopback, as a real one answers: it offers STARTTLS and requires it, takes a login only after
// it, and keeps what it receives in files of its folder: each mail as it came, its body as a mail reader shows it
// (transfer encoding undone), and the whole as a reader shows it (headers decoded). Without TLS it offers no
// STARTTLS at all. It takes the password "right horse" alone.
class MailServer {
 public:
  MailServer(const std::filesystem::path& folder, bool tls);
  ~MailServer();
  MailServer(const MailServer&) = delete;
  MailServer& operator=(const MailServer&) = delete;

  // Leaves it running for a later process of the same script, which stops it with `StopMailServer`.
  void Release();

  std::string Logins() const;
  // Numbered from 1, in the order of their arrival.
  std::string Mail(int number) const;
  std::string Body(int number) const;
  std::string Shown(int number) const;

  std::filesystem::path folder;
  std::string port;  // empty if it didn't start

 private:
  pid_t _pid = 0;
};

// Stops a server that a process released in that folder; nothing if there is none.
void StopMailServer(const std::filesystem::path& folder);

// A certificate for "localhost", from an authority of its own, made in the folder as NAMEcert.pem and NAMEkey.pem.
bool MakeCertificate(const std::filesystem::path& folder, const std::string& name);

std::string ReadAll(const std::filesystem::path& file);

}  // namespace drive
