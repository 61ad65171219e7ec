#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace platform {

// A mail server on loopback, as a real one answers: it offers STARTTLS and requires it, takes a login only after
// it, and keeps what it receives in files of its folder: each mail as it came, and its body as a mail reader shows it
// (transfer encoding undone). Without TLS it offers no STARTTLS at all.
inline constexpr char kServer[] = R"(
import asyncio, email, ssl, sys, os
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

folder, tls = sys.argv[1], sys.argv[2] == "tls"

class Keep:
    count = 0
    async def handle_DATA(self, server, session, envelope):
        Keep.count += 1
        # Written aside and renamed, so that a test never reads a mail half written.
        path = os.path.join(folder, "mail-%d.eml" % Keep.count)
        with open(os.path.join(folder, "body-%d.txt" % Keep.count), "wb") as file:
            file.write(email.message_from_bytes(envelope.original_content).get_payload(decode=True))
        with open(path + ".tmp", "wb") as file:
            file.write(envelope.original_content)
        os.replace(path + ".tmp", path)
        return "250 OK"

def check(server, session, envelope, mechanism, auth_data):
    with open(os.path.join(folder, "logins.txt"), "a") as file:
        file.write("%s %s\n" % (auth_data.login.decode(), auth_data.password.decode()))
    # Not handled here, so that the server answers a wrong password at once with 535, as a real one does.
    return AuthResult(success=auth_data.password == b"right horse", handled=False)

context = None
if tls:
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem"))
import socket, time
probe = socket.socket()
probe.bind(("127.0.0.1", 0))
port = probe.getsockname()[1]
probe.close()
controller = Controller(Keep(), hostname="127.0.0.1", port=port, tls_context=context, require_starttls=tls,
                        auth_require_tls=True, authenticator=check)
controller.start()
with open(os.path.join(folder, "port.tmp"), "w") as file:
    file.write(str(port))
os.rename(os.path.join(folder, "port.tmp"), os.path.join(folder, "port"))
time.sleep(3600)
)";

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline int Run(std::vector<std::string> words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// A certificate for "localhost", from an authority of its own, made in the folder.
inline void MakeCertificate(const std::filesystem::path& folder, const std::string& name) {
  ASSERT_EQ(Run({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                 "/CN=localhost", "-addext", "subjectAltName=DNS:localhost", "-keyout", (folder / (name + "key.pem")),
                 "-out", (folder / (name + "cert.pem")), "-batch"}),
            0);
}

class MailServer {
 public:
  MailServer(const std::filesystem::path& folder, bool tls) : folder(folder) {
    std::ofstream(folder / "server.py") << kServer;
    std::string script = folder / "server.py";
    std::vector<std::string> words{"/usr/bin/python3", script, folder.string(), tls ? "tls" : "plain"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn(&_pid, argv[0], nullptr, nullptr, argv.data(), environ);
    for (int wait = 0; wait < 10'000 && !std::filesystem::exists(folder / "port"); ++wait) usleep(1000);
    port = ReadAll(folder / "port");
  }
  ~MailServer() {
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
  }
  std::string Logins() const { return ReadAll(folder / "logins.txt"); }
  std::string Mail(int number) const { return ReadAll(folder / ("mail-" + std::to_string(number) + ".eml")); }
  std::string Body(int number) const { return ReadAll(folder / ("body-" + std::to_string(number) + ".txt")); }

  std::filesystem::path folder;
  std::string port;

 private:
  pid_t _pid = 0;
};

}  // namespace platform
