/*
 * Runs a small mail server as a Python child process and talks to it only through files in one
 * folder. The constructor writes the script there, starts it and waits for the file `port`; the
 * accessors then read back the logins and mails that the script has stored. The child ends with
 * its `MailServer`, unless `Release` writes its process id to the file `pid`, from which
 * `StopMailServer` can end it later.
 */
#include "drive/mail_server.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <vector>

extern char** environ;

namespace drive {
namespace {

// Binding to port 0 lets the system pick a free port, which is read back and given to the
// controller. The file `port` appears only after `controller.start()`, and by a rename, so whoever
// sees it finds the whole number and a server that already listens.
constexpr char kServer[] = R"(
import asyncio, email, email.header, ssl, sys, os
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

folder, tls = sys.argv[1], sys.argv[2] == "tls"

class Keep:
    count = 0
    async def handle_DATA(self, server, session, envelope):
        Keep.count += 1
        # Written aside and renamed, so that a test never reads a mail half written.
        path = os.path.join(folder, "mail-%d.eml" % Keep.count)
        message = email.message_from_bytes(envelope.original_content)
        body = message.get_payload(decode=True)
        with open(os.path.join(folder, "body-%d.txt" % Keep.count), "wb") as file:
            file.write(body)
        # As a mail reader shows it: each header decoded, a blank line, the body.
        with open(os.path.join(folder, "shown-%d.txt" % Keep.count), "w", encoding="utf-8") as file:
            for name, value in message.items():
                file.write("%s: %s\n" % (name, email.header.make_header(email.header.decode_header(value))))
            file.write("\n" + body.decode("utf-8", "replace").replace("\r\n", "\n"))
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

// With `quiet`, what it prints goes nowhere.
pid_t Spawn(std::vector<std::string> words, bool quiet = false) {
  // The pointers lead into `words`, which is taken by value and so outlives the call that reads
  // them. The closing null ends the list.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = 0;
  // `posix_spawn` returns an error number rather than -1, and doesn't search PATH, so the first
  // word must be a full path. Failure gives 0, which callers must test before `kill`, where 0
  // would mean the caller's whole process group.
  const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  return spawned ? pid : 0;
}

}  // namespace

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Copies the bytes as they are, white space and line ends included. A file that can't be opened
  // gives an empty string, which callers take as "not there yet".
  return {std::istreambuf_iterator<char>(in), {}};
}

bool MakeCertificate(const std::filesystem::path& folder, const std::string& name) {
  const pid_t pid = Spawn({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                           "/CN=localhost", "-addext", "subjectAltName=DNS:localhost", "-keyout",
                           folder / (name + "key.pem"), "-out", folder / (name + "cert.pem"), "-batch"},
                          true);
  // Stays -1, and so gives false, if openssl couldn't be started; 0 means that it exited by itself
  // with code 0.
  int status = -1;
  if (pid) waitpid(pid, &status, 0);
  return status == 0;
}

MailServer::MailServer(const std::filesystem::path& folder, bool tls) : folder(folder) {
  // The temporary stream closes at the end of this statement, so the script is wholly on disk
  // before Python opens it.
  std::ofstream(folder / "server.py") << kServer;
  // Without the warnings of the server's library about its own future.
  _pid = Spawn({"/usr/bin/python3", "-W", "ignore", folder / "server.py", folder.string(), tls ? "tls" : "plain"});
  // Looks once a millisecond, 10,000 times at most, so for ten seconds or a little more. If the
  // file never comes, the read below leaves `port` empty.
  for (int wait = 0; _pid && wait < 10'000 && !std::filesystem::exists(folder / "port"); ++wait) usleep(1000);
  port = ReadAll(folder / "port");
}

MailServer::~MailServer() {
  if (!_pid) return;
  kill(_pid, SIGTERM);
  // Waits for the child to end, so that no zombie stays behind.
  waitpid(_pid, nullptr, 0);
}

void MailServer::Release() {
  // The id must be written before it is cleared; the 0 then keeps the destructor from stopping the
  // server.
  std::ofstream(folder / "pid") << _pid;
  _pid = 0;
}

void StopMailServer(const std::filesystem::path& folder) {
  const std::string pid = ReadAll(folder / "pid");
  if (pid.empty()) return;
  kill(std::stoi(pid), SIGTERM);
  // With the file gone a second call does nothing, rather than signal a process that has since
  // been given the same id.
  std::filesystem::remove(folder / "pid");
}

std::string MailServer::Logins() const { return ReadAll(folder / "logins.txt"); }
// Empty until that mail has arrived. The script renames this file into place last, so once it can
// be read, the body and shown text of the same number are complete too.
std::string MailServer::Mail(int number) const { return ReadAll(folder / fmt::format("mail-{}.eml", number)); }
std::string MailServer::Body(int number) const { return ReadAll(folder / fmt::format("body-{}.txt", number)); }
std::string MailServer::Shown(int number) const { return ReadAll(folder / fmt::format("shown-{}.txt", number)); }

}  // namespace drive
