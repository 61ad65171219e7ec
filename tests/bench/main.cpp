// Runs the benchmarks and prints each figure beside the game's goal for it, with the process that was measured and the
// machine's load. A missed goal is reported, not failed: these are measurements, and the machine that they run on
// (shared with other work, as the load shows) decides some of them.
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench.h"

namespace marvolune::bench {
namespace {

std::vector<Benchmark>& All() {
  static std::vector<Benchmark> all;
  return all;
}

}  // namespace

bool Register(Benchmark benchmark) {
  All().push_back(std::move(benchmark));
  return true;
}

namespace {

Figure Measure(const Benchmark& benchmark) {
  try {
    return benchmark.measure();
  } catch (const std::exception& e) {
    return {fmt::format("failed: {}", e.what()), false, ""};
  }
}

// The machine's load averages over 1, 5 and 15 minutes.
std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return fmt::format("{} {} {}", one, five, fifteen);
}

constexpr char kSeparator = '\x1f';

// In a process of its own, so that what one benchmark drew, loaded or cached weighs on no other: memory least of all.
Figure MeasureApart(const Benchmark& benchmark) {
  std::array<int, 2> pipeEnds{};
  if (pipe(pipeEnds.data()) != 0) return Measure(benchmark);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return Measure(benchmark);
  }
  if (child == 0) {
    close(pipeEnds[0]);
    const Figure figure = Measure(benchmark);
    const std::string said = (figure.met ? "1" : "0") + figure.text + kSeparator + figure.process;
    for (size_t written = 0; written < said.size();) {
      const ssize_t now = write(pipeEnds[1], said.data() + written, said.size() - written);
      if (now <= 0) break;
      written += static_cast<size_t>(now);
    }
    std::fflush(nullptr);
    _exit(0);
  }
  close(pipeEnds[1]);
  std::string heard;
  std::array<char, 4096> buffer{};
  for (ssize_t now; (now = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) heard.append(buffer.data(), now);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (heard.empty()) {
    return {
        WIFSIGNALED(status) ? fmt::format("failed: stopped by signal {}", WTERMSIG(status)) : "failed: said nothing",
        false, ""};
  }
  const size_t separator = heard.find(kSeparator);
  return {heard.substr(1, separator - 1), heard[0] == '1',
          separator == std::string::npos ? "" : heard.substr(separator + 1)};
}

}  // namespace

}  // namespace marvolune::bench

int main(int argc, char** argv) {
  using namespace marvolune::bench;
  // Before any GL context is made, in this process or in those that it starts.
  setenv("LP_NUM_THREADS", std::to_string(kRasteriserThreads).c_str(), 1);
  // Any arguments pick the benchmarks whose description contains one of them.
  auto picked = [&](std::string_view what) {
    if (argc < 2) return true;
    for (int i = 1; i < argc; ++i)
      if (what.find(argv[i]) != std::string_view::npos) return true;
    return false;
  };

  int missed = 0, ran = 0;
  for (const auto& benchmark : All()) {
    if (!picked(benchmark.what)) continue;
    fmt::print("{}\n", benchmark.what);
    std::fflush(stdout);
    const std::string loadBefore = LoadAverage();
    // A profiler that doesn't follow a fork measures the benchmark in this very process.
    const Figure figure = std::getenv("MARVOLUNE_BENCH_IN_PROCESS") ? Measure(benchmark) : MeasureApart(benchmark);
    ++ran;
    missed += !figure.met;
    fmt::print("    {}\n    goal {}: {}\n    measured in {}; load {} before, {} after\n", figure.text, benchmark.goal,
               figure.met ? "met" : "missed", figure.process.empty() ? "?" : figure.process, loadBefore, LoadAverage());
    std::fflush(stdout);
  }
  if (ran == 0)
    fmt::print("no benchmark matches\n");
  else
    fmt::print("{}\n", missed ? fmt::format("{} of {} goals missed", missed, ran) : "every goal met");
  return 0;
}
