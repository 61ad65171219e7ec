#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace soak {

// The driver playing the real game in a process of its own, fed its script line by line through a pipe.
class GameProcess {
 public:
  GameProcess(const std::filesystem::path& drive, const std::vector<std::string>& arguments);
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  // Kills it if it still runs.
  ~GameProcess();

  void Send(std::string_view lines);
  // The next line that the script printed; throws if the process ended first.
  std::string ReadLine();
  // Ends the script, and gives the exit status with what the process wrote to its error stream.
  int Finish();
  // SIGKILL, as when the system ends the game without warning. The status tells whether it had already ended.
  int Kill();
  // What it wrote to its error stream.
  std::string Errors() const;

 private:
  int Wait();

  pid_t _pid = -1;
  int _status = 0;
  int _input = -1;
  int _output = -1;
  std::filesystem::path _errors;
  std::string _pending;
};

// What a process that ended says about itself, for a message.
std::string DescribeStatus(int status);

}  // namespace soak
