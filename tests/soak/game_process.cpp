/*
 * Runs a child process with pipes on its standard input and output and a temporary file for its
 * error stream. Send writes to one pipe, ReadLine takes whole lines from the other, and both
 * notice a dead child by a failed or empty transfer. Finish, Kill and a failed ReadLine all end in
 * Wait, which collects the exit status once and keeps it for later calls.
 */
#include "soak/game_process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace soak {
namespace {

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, std::strerror(errno)));
}

}  // namespace

GameProcess::GameProcess(const std::filesystem::path& drive, const std::vector<std::string>& arguments) {
  int input[2], output[2];
  // The child keeps only the copies that dup2 makes, which lose the close-on-exec flag. If it also
  // held the write end of its own input, it would never see that input end.
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) Fail("can't make a pipe");
  char errors[] = "/tmp/marvolune-soak-errors-XXXXXX";
  const int errorFile = mkostemp(errors, O_CLOEXEC);
  if (errorFile < 0) Fail("can't make a file for the errors");
  _errors = errors;

  std::vector<std::string> words{drive.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  words.emplace_back("-");
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);

  _pid = fork();
  if (_pid < 0) Fail("can't start the game");
  if (_pid == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    dup2(errorFile, STDERR_FILENO);
    execv(pointers[0], pointers.data());
    // Reached only if execv fails; _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
  }
  // Without closing output[1] here, ReadLine would never see the end of the output after the
  // child's death.
  close(input[0]);
  close(output[1]);
  close(errorFile);
  _input = input[1];
  _output = output[0];
  signal(SIGPIPE, SIG_IGN);  // a game that has died is noticed by its status
}

GameProcess::~GameProcess() {
  if (_pid > 0) Kill();
  if (_input >= 0) close(_input);
  if (_output >= 0) close(_output);
  std::error_code ignored;
  std::filesystem::remove(_errors, ignored);
}

void GameProcess::Send(std::string_view lines) {
  while (!lines.empty()) {
    const ssize_t count = write(_input, lines.data(), lines.size());
    if (count <= 0) return;  // it has ended, which its status will tell
    lines.remove_prefix(count);
  }
}

std::string GameProcess::ReadLine() {
  for (size_t end; (end = _pending.find('\n')) == std::string::npos;) {
    char chunk[65536];
    const ssize_t count = read(_output, chunk, sizeof chunk);
    if (count <= 0) {
      const int status = Wait();
      throw std::runtime_error(fmt::format("the game {} before it answered:\n{}", DescribeStatus(status), Errors()));
    }
    _pending.append(chunk, count);
  }
  const size_t end = _pending.find('\n');
  std::string line = _pending.substr(0, end);
  // What follows the newline stays for the next call: "ab\ncd" returns "ab" and keeps "cd".
  _pending.erase(0, end + 1);
  return line;
}

int GameProcess::Finish() {
  close(std::exchange(_input, -1));
  return Wait();
}

int GameProcess::Kill() {
  if (_pid <= 0) return Wait();
  // A child that has already exited keeps its pid until waitpid, so the signal can't hit another
  // process and its own exit status survives.
  kill(_pid, SIGKILL);
  return Wait();
}

int GameProcess::Wait() {
  if (_pid <= 0) return _status;
  if (waitpid(_pid, &_status, 0) != _pid) Fail("lost the game's process");
  // Marks the child as collected, so that neither a later Kill nor the destructor signals a pid
  // that may have been reused.
  _pid = -1;
  return _status;
}

std::string GameProcess::Errors() const {
  std::ostringstream text;
  text << std::ifstream(_errors).rdbuf();
  return text.str();
}

std::string DescribeStatus(int status) {
  if (WIFEXITED(status)) return fmt::format("exited with {}", WEXITSTATUS(status));
  if (WIFSIGNALED(status))
    return fmt::format("was ended by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
  return "stopped";
}

}  // namespace soak
