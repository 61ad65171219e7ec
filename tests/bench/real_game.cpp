#include "bench/real_game.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/start/game.h"
#include "bench/harness.h"
#include "data/splash/splash_mediator.h"
#include "drive/autoplay.h"
#include "drive/driver.h"
#include "drive/virtual_host.h"
#include "engine/core/date_time.h"
#include "engine/core/engine.h"
#include "engine/core/json.h"
#include "engine/input/application.h"
#include "platform/storage/preferences.h"

namespace marvolune::bench {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kQuitSeconds = 20;

fs::path BesideThisProgram(const std::string& name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

// Waits for a child for up to `seconds`; true if it has ended.
bool Reap(pid_t pid, double seconds) {
  for (const auto end = Clock::now() + std::chrono::duration<double>(seconds); Clock::now() < end;) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return true;
    usleep(10'000);
  }
  return false;
}

// The fields of /proc/PID/stat after the program's name, which may hold spaces.
std::vector<std::string> StatFields(pid_t pid) {
  std::ifstream file(fmt::format("/proc/{}/stat", pid));
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::istringstream rest(text.substr(text.rfind(')') + 2));
  std::vector<std::string> fields;
  for (std::string field; rest >> field;) fields.push_back(field);
  return fields;
}

}  // namespace

VirtualScreen::VirtualScreen() {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe for the X server");
  _server = fork();
  if (_server == 0) {
    close(ends[0]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    const std::string fd = std::to_string(ends[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "720x1280x24", "-nolisten", "tcp", nullptr);
    _exit(127);
  }
  close(ends[1]);
  std::string number;
  char c = 0;
  while (read(ends[0], &c, 1) == 1 && c != '\n') number += c;
  close(ends[0]);
  if (number.empty()) throw std::runtime_error("Xvfb didn't start");
  display = ":" + number;
}

VirtualScreen::~VirtualScreen() {
  kill(_server, SIGTERM);
  if (!Reap(_server, 5)) {
    kill(_server, SIGKILL);
    waitpid(_server, nullptr, 0);
  }
}

WindowProcess::WindowProcess(const VirtualScreen& screen, const std::string& program,
                             const std::vector<std::string>& arguments)
    : _display(screen.display), _program(program) {
  const std::string path = BesideThisProgram(program);
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error(fmt::format("no pipe for the output of {}", program));
  _started = Clock::now();
  _pid = fork();
  if (_pid == 0) {
    close(ends[0]);
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    setenv("DISPLAY", _display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // A player has a sound card; this one takes the sound at the pace of the clock.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  close(ends[1]);
  _reader = std::thread([this, from = ends[0], pid = _pid] { Read(from, pid); });
}

WindowProcess::~WindowProcess() {
  try {
    Quit();
  } catch (...) {
  }
}

void WindowProcess::Read(int from, pid_t pid) {
  std::string pending;
  std::array<char, 4096> buffer{};
  for (ssize_t got; (got = read(from, buffer.data(), buffer.size())) > 0;) {
    const double now = std::chrono::duration<double>(Clock::now() - _started).count();
    pending.append(buffer.data(), got);
    const std::scoped_lock lock(_mutex);
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
      _lines.push_back({now, pending.substr(0, end)});
    _heard.notify_all();
  }
  close(from);
  const std::scoped_lock lock(_mutex);
  _ended = true;
  _heard.notify_all();
  // For whoever times a launch step by step: each program's output, every line with its time since the start.
  if (const char* folder = std::getenv("MARVOLUNE_BENCH_LOGS")) {
    std::ofstream log(fmt::format("{}/{}-{}.log", folder, _program, pid));
    for (const Line& line : _lines) log << fmt::format("{:8.4f} {}\n", line.seconds, line.text);
  }
}

double WindowProcess::Seconds() const { return std::chrono::duration<double>(Clock::now() - _started).count(); }

double WindowProcess::WaitFor(std::string_view text, double patience) {
  std::unique_lock lock(_mutex);
  for (size_t seen = 0;; ++seen) {
    while (seen == _lines.size()) {
      if (_ended) throw std::runtime_error(fmt::format("the game ended before saying \"{}\"", text));
      if (_heard.wait_until(lock, _started + std::chrono::duration<double>(patience)) == std::cv_status::timeout)
        throw std::runtime_error(fmt::format("the game didn't say \"{}\" in {} s", text, patience));
    }
    if (_lines[seen].text.find(text) != std::string::npos) return _lines[seen].seconds;
  }
}

double WindowProcess::LastBeforeQuiet(std::string_view text, double quietSeconds, double patience) {
  while (true) {
    std::optional<double> last;
    {
      const std::scoped_lock lock(_mutex);
      for (const Line& line : _lines) {
        if (line.text.find(text) != std::string::npos) last = line.seconds;
      }
      if (_ended) throw std::runtime_error(fmt::format("the game ended while it said \"{}\"", text));
    }
    if (last && Seconds() - *last >= quietSeconds) return *last;
    if (Seconds() > patience)
      throw std::runtime_error(fmt::format("the game said \"{}\" on and on, or never, for {} s", text, patience));
    Sleep(0.05);
  }
}

void WindowProcess::Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

double WindowProcess::ProcessorSeconds() const {
  const std::vector<std::string> fields = StatFields(_pid);
  // utime and stime, the 14th and 15th fields, the 12th and 13th after the name and the state.
  if (fields.size() < 13) throw std::runtime_error("the game's /proc/PID/stat is short");
  return static_cast<double>(std::stoll(fields[11]) + std::stoll(fields[12])) /
         static_cast<double>(sysconf(_SC_CLK_TCK));
}

long WindowProcess::ResidentBytes() const {
  std::ifstream status(fmt::format("/proc/{}/status", _pid));
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6)) * 1024;
  throw std::runtime_error("the game has no VmRSS");
}

void WindowProcess::KeepMap(std::string_view name) const { KeepMemoryMap(_pid, name); }

int WindowProcess::Threads() const {
  std::ifstream status(fmt::format("/proc/{}/status", _pid));
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
  throw std::runtime_error("the game has no thread count");
}

GameProcess::GameProcess(const VirtualScreen& screen, const fs::path& profile)
    : WindowProcess(screen, "marvolune", {"--profile", profile.string(), "--size", "540x960", "--verbose"}) {}

void GameProcess::Xdotool(std::string_view actions) const {
  const std::string command =
      fmt::format("DISPLAY={} xdotool search --sync --onlyvisible --name '^Marvolune$' {}", _display, actions);
  if (std::system(command.c_str()) != 0) throw std::runtime_error(fmt::format("xdotool failed: {}", actions));
}

void WindowProcess::Quit() {
  if (_pid > 0) {
    kill(_pid, SIGTERM);  // as the window manager's close
    if (!Reap(_pid, kQuitSeconds)) {
      kill(_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
    }
    _pid = 0;
  }
  if (_reader.joinable()) _reader.join();
}

Floor MeasureFloor(const VirtualScreen& screen, bool offscreen) {
  constexpr double kPatience = 30, kClearingSeconds = 3, kSampleSeconds = 0.1;
  WindowProcess bare(screen, "marvolune-bare-window",
                     offscreen ? std::vector<std::string>{"--offscreen"} : std::vector<std::string>{});
  Floor floor{.firstFrame = bare.WaitFor(kFirstFrame, kPatience)};
  // The most that it holds while it goes on clearing, as the game's rows take the most of a stretch.
  for (const double end = bare.Seconds() + kClearingSeconds; bare.Seconds() < end; WindowProcess::Sleep(kSampleSeconds))
    floor.residentBytes = std::max(floor.residentBytes, bare.ResidentBytes());
  floor.threads = bare.Threads();
  return floor;
}

namespace {

// The first start as a new player plays it, in the driver on the profile at today's date: the choice of styles, the
// first song to its end, its result, and the menu's guide. The menu then lists the songs that such a player can play.
void PlayFirstStart(const fs::path& profile) {
  constexpr double kStylesPatience = 20, kReadyPatience = 30, kGuidePatience = 10;
  const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  drive::VirtualHost host(
      {.profile = profile, .size = {540, 960}, .date = engine::DateTime::FromUnixSeconds(now).ToLocal()});
  engine::Engine engine(host);
  drive::Driver driver(host);
  StartGame();
  driver.WaitReady("Cell[0]", kStylesPatience);
  driver.Tap("Cell[0]");
  driver.Tap("Cell[2]");
  driver.WaitReady("ConfirmBtn");
  driver.Tap("ConfirmBtn");
  driver.WaitScene("GameScene");
  driver.WaitReady("GameReady", kReadyPatience);
  drive::Play(driver, drive::PlayStyle::Perfect);
  driver.WaitReady("NxtStepBtn");
  driver.Tap("NxtStepBtn");
  driver.WaitScene("MenuScene");
  driver.WaitReady("GuidanceMask", kGuidePatience);
  driver.TapAt({270, 800});  // beside the highlighted song, which lets the menu be
  driver.WaitGone("GuidanceMask", kGuidePatience);
  engine::Application::Get().End();
  driver.Frames(1);
}

}  // namespace

void MakeReturningProfile(const VirtualScreen& screen, const fs::path& profile) {
  constexpr double kPatience = 60;
  PlayFirstStart(profile);
  platform::Preferences preferences(profile);
  engine::Json save = engine::Json::Parse(preferences.GetString(drive::kSaveKey));
  if (!save["passBeginnerGuide"].AsBool()) throw std::runtime_error("the first start left the guide unpassed");
  // A player who has come back is past the first starts, which hold the flashing-lights notice in front.
  save.Set("showWarningTimes", engine::Json(SplashMediator::kStartsWithWarning));
  if (!preferences.SetString(drive::kSaveKey, save.Dump())) throw std::runtime_error("can't store the save");
  // Its second start, on the menu, is a returning player's, in the real program.
  GameProcess game(screen, profile);
  game.LastBeforeQuiet(kCoverShown, kCoversQuietSeconds, kPatience);
}

}  // namespace marvolune::bench
