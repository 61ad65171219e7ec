// Runs the benchmarks and prints each figure beside its target. A missed target is reported, not failed: these are
// measurements, and the machine they run on decides some of them.
#include <fmt/format.h>

#include <cstdio>
#include <exception>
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

}  // namespace marvolune::bench

int main(int argc, char** argv) {
  using namespace marvolune::bench;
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
    Figure figure;
    try {
      figure = benchmark.measure();
    } catch (const std::exception& e) {
      figure = {fmt::format("failed: {}", e.what()), false};
    }
    ++ran;
    missed += !figure.met;
    fmt::print("    {:<44} target {:<36} {}\n", figure.text, benchmark.target, figure.met ? "met" : "MISSED");
    std::fflush(stdout);
  }
  if (ran == 0)
    fmt::print("no benchmark matches\n");
  else
    fmt::print("{}\n", missed ? fmt::format("{} of {} targets missed", missed, ran) : "every target met");
  return 0;
}
