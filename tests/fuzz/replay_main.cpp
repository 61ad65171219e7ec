// Without libFuzzer, a fuzz target runs each file that it is given, and each file in each folder that it is given.
// `--times N` runs them all N times over, and `--least-rate R` then fails if fewer than R inputs ran in a second of
// this process's processor time (the boot before the first input not counted): a fuzzer that tries few inputs a second
// finds little in the time it is given. The N passes are timed in five rounds and the fastest round counts: beside a
// suite running on every core, a process's processor time stretches with what its neighbours do to the shared caches,
// by a third at times, while the reader's own cost is what the fastest round shows.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  std::vector<std::filesystem::path> inputs;
  long times = 1;
  double leastRate = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if ((argument == "--times" || argument == "--least-rate") && i + 1 < argc) {
      if (argument == "--times")
        times = std::max(1L, std::strtol(argv[++i], nullptr, 10));
      else
        leastRate = std::strtod(argv[++i], nullptr);
      continue;
    }
    if (std::filesystem::is_directory(argv[i])) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i]))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    } else {
      inputs.emplace_back(argv[i]);
    }
  }
  std::ranges::sort(inputs);
  if (inputs.empty()) {
    std::fprintf(stderr, "No inputs to replay\n");
    return 1;
  }
  std::vector<std::string> files;
  for (const auto& path : inputs) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "Can't read %s\n", path.c_str());
      return 1;
    }
    files.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  constexpr long kRounds = 5;
  double rate = 0;
  for (long round = 0, done = 0; round < kRounds && done < times; ++round) {
    const long passes = (times - done) / (kRounds - round) + ((times - done) % (kRounds - round) != 0);
    const double started = ProcessorSeconds();
    for (long time = 0; time < passes; ++time) {
      for (const std::string& bytes : files) {
        // A copy of its own, so that the sanitizers see a read past the end.
        std::vector<uint8_t> copy(bytes.begin(), bytes.end());
        LLVMFuzzerTestOneInput(copy.data(), copy.size());
      }
    }
    const double runs = static_cast<double>(files.size()) * static_cast<double>(passes);
    rate = std::max(rate, runs / std::max(ProcessorSeconds() - started, 1e-6));
    done += passes;
  }
  std::printf("Replayed %zu inputs %ld times, %.0f a second of processor time in the fastest round\n", files.size(),
              times, rate);
  if (rate < leastRate) {
    std::fprintf(stderr, "Fewer than %.0f inputs a second\n", leastRate);
    return 1;
  }
  return 0;
}
