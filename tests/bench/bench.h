#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace marvolune::bench {

// What one benchmark measured: its figure as a player or a builder would read it, whether it meets its goal, and
// which process it measured, with that process's threads.
struct Figure {
  std::string text;
  bool met = false;
  std::string process;
};

struct Benchmark {
  std::string_view what;
  std::string_view goal;
  std::function<Figure()> measure;
};

bool Register(Benchmark benchmark);

// The software rasteriser draws with this many threads in every benchmark, so that a pass over the screen is the
// same unit on a machine of any size.
inline constexpr int kRasteriserThreads = 8;

}  // namespace marvolune::bench

// Defines a benchmark: `MARVOLUNE_BENCH(DensestLevelSpeed, "the densest level, ...", "500 times real time") { ... }`
// The body returns a `Figure`.
#define MARVOLUNE_BENCH(id, what, goal)                                                                          \
  static ::marvolune::bench::Figure Measure##id();                                                               \
  [[maybe_unused]] static const bool kRegistered##id = ::marvolune::bench::Register({what, goal, &Measure##id}); \
  static ::marvolune::bench::Figure Measure##id()
