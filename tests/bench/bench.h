#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace marvolune::bench {

// What one benchmark measured: its figure as a player or a builder would read it, and whether it meets its target.
struct Figure {
  std::string text;
  bool met = false;
};

struct Benchmark {
  std::string_view what;
  std::string_view target;
  std::function<Figure()> measure;
};

bool Register(Benchmark benchmark);

}  // namespace marvolune::bench

// Defines a benchmark: `MARVOLUNE_BENCH(DensestLevelSpeed, "the densest level, ...", "100 times faster") { ... }`
// The body returns a `Figure`.
#define MARVOLUNE_BENCH(id, what, target)                                                                          \
  static ::marvolune::bench::Figure Measure##id();                                                                 \
  [[maybe_unused]] static const bool kRegistered##id = ::marvolune::bench::Register({what, target, &Measure##id}); \
  static ::marvolune::bench::Figure Measure##id()
