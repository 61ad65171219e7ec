// Heap allocations in the steady frames of a run. Every operator new of this program is counted while a step runs
// on the main thread. With MARVOLUNE_BENCH_TRACE=1 in the environment, it also prints where the counted ones came
// from: one backtrace for each distinct caller, the most frequent first. MARVOLUNE_BENCH_TRACE=all does the same for
// every running frame, events and all.
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <set>

#include "app/sound/audio_inject.h"
#include "bench/bench.h"
#include "bench/harness.h"
#include "engine/core/owner.h"
#include "engine/scene/object.h"
#include "level/game_beat_label.h"
#include "level/level_signals.h"
#include "level/run_level_resources_model.h"

namespace marvolune::bench {
namespace {

// A frame's allocations are kept aside until the frame is known to be steady. Nothing here may allocate.
constexpr int kDepth = 16, kFrameTraces = 4096, kTraces = 16384;

struct Trace {
  int depth = 0;
  void* frames[kDepth];
  long count = 0;
};

thread_local bool t_counting = false, t_tracing = false, t_inside = false;
thread_local long t_allocations = 0;
// This frame's traces, and those of all the steady frames.
Trace g_frame[kFrameTraces];
int g_frameCount = 0;
long g_frameLost = 0;
Trace g_traces[kTraces];
long g_lostTraces = 0;

uint64_t HashOf(void* const* frames, int depth) {
  uint64_t hash = 1469598103934665603ull;
  for (int i = 0; i < depth; ++i) hash = (hash ^ reinterpret_cast<uintptr_t>(frames[i])) * 1099511628211ull;
  return hash;
}

void NoteAllocation() {
  if (!t_counting) return;
  ++t_allocations;
  if (!t_tracing || t_inside) return;
  t_inside = true;
  void* frames[kDepth + 2];
  const int depth = std::max(backtrace(frames, kDepth + 2) - 2, 0);  // without this function and operator new
  if (g_frameCount < kFrameTraces) {
    Trace& trace = g_frame[g_frameCount++];
    trace.depth = depth;
    std::memcpy(trace.frames, frames + 2, sizeof(void*) * depth);
    trace.count = 1;
  } else {
    ++g_frameLost;
  }
  t_inside = false;
}

void KeepFrameTraces() {
  g_lostTraces += std::exchange(g_frameLost, 0);
  for (int i = 0; i < g_frameCount; ++i) {
    const Trace& trace = g_frame[i];
    const uint64_t hash = HashOf(trace.frames, trace.depth);
    for (uint64_t probe = 0; probe < kTraces; ++probe) {
      Trace& slot = g_traces[(hash + probe) % kTraces];
      const bool same = slot.depth == trace.depth &&
                        std::memcmp(slot.frames, trace.frames, sizeof(void*) * trace.depth) == 0 && slot.count > 0;
      if (slot.count == 0)
        slot = trace;
      else if (same)
        ++slot.count;
      else
        continue;
      break;
    }
  }
  g_frameCount = 0;
}

void* Allocate(std::size_t size) {
  NoteAllocation();
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  NoteAllocation();
  const auto align = static_cast<std::size_t>(alignment);
  if (void* memory = std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align))
    return memory;
  throw std::bad_alloc();
}

// Function names for the program's own addresses, from its symbol table.
std::map<void*, std::string> Symbolise(const std::set<void*>& addresses) {
  std::map<void*, std::string> names;
  std::string offsets;
  std::vector<void*> own;
  for (void* address : addresses) {
    Dl_info info{};
    if (dladdr(address, &info) && info.dli_sname) {
      names[address] = info.dli_sname;
    } else if (info.dli_fbase) {
      // One byte back: a return address can lie past the end of its call's function.
      offsets +=
          fmt::format(" {:#x}", reinterpret_cast<uintptr_t>(address) - 1 - reinterpret_cast<uintptr_t>(info.dli_fbase));
      own.push_back(address);
    }
  }
  if (own.empty()) return names;
  FILE* pipe = popen(fmt::format("addr2line -f -C -e /proc/{}/exe{}", getpid(), offsets).c_str(), "r");
  if (!pipe) return names;
  char line[4096];
  for (void* address : own) {
    if (!std::fgets(line, sizeof line, pipe)) break;
    std::string name(line, strcspn(line, "\n"));
    if (!std::fgets(line, sizeof line, pipe)) break;  // the file and line, which a build without debug lines lacks
    names[address] = name;
  }
  pclose(pipe);
  return names;
}

void PrintTraces(int frames) {
  std::vector<const Trace*> kept;
  std::set<void*> addresses;
  for (const Trace& trace : g_traces) {
    if (trace.count == 0) continue;
    kept.push_back(&trace);
    addresses.insert(trace.frames, trace.frames + trace.depth);
  }
  std::ranges::sort(kept, std::greater{}, &Trace::count);
  const auto names = Symbolise(addresses);
  const auto shorten = [](std::string name) {
    if (name.size() > 150) name = name.substr(0, 147) + "...";
    return name;
  };
  fmt::print("    where the allocations come from ({} lost):\n", g_lostTraces);
  for (const Trace* trace : kept) {
    fmt::print("    {} times, {:.3f} a frame:\n", trace->count, static_cast<double>(trace->count) / frames);
    for (int i = 0; i < trace->depth; ++i) {
      const auto name = names.find(trace->frames[i]);
      fmt::print("        {}\n", shorten(name != names.end() ? name->second : "?"));
    }
  }
}

// What happened in a frame that makes it no steady one.
class Events : Owner {
 public:
  Events(Context& level, IRunLevelResourcesModel& resources) : _resources(resources) {
    Listen(level.Get<InputHitRankSignal>(), [this](InputHitRank) { happened = underWay = true; });
    Listen(level.Get<EndEntitySignal>(), [this] { happened = true; });
    Listen(level.Get<PlayerEndEntitySignal>(), [this] { happened = true; });
    Listen(Context::Root()->Get<AudioInjectSignal>(), [this](const AudioInjectModel&) { happened = true; });
    Look();
  }

  // Whether anything but the ordinary spawning and moving happened since the last look: a hit or a miss, a sound such
  // as a star's, a fake item starting or ending, or a pool making a new object; or the end marker has come out.
  bool Look() {
    const Ref<Object>& track = _resources.GameRunningView;
    const size_t objects = track ? track->Children().size() : 0;
    const size_t fakes = _resources.FunctionBeatModels.size();
    const bool endNext =
        !_resources.BeatModels.empty() && _resources.BeatModels.front().ModelName == GameBeatLabel::EndEntity;
    bool any = std::exchange(happened, false);
    _ending |= _endNext && !endNext;
    any |= objects > _objects || fakes != _fakes || _ending;
    _objects = std::max(objects, _objects);
    _fakes = fakes;
    _endNext = endNext;
    return any;
  }

  bool happened = false;
  bool underWay = false;  // once the first cube is met, the run's start-up is over

 private:
  IRunLevelResourcesModel& _resources;
  size_t _objects = 0, _fakes = 0;
  bool _endNext = false;
  bool _ending = false;  // once the end marker is out, the run is finishing
};

}  // namespace

MARVOLUNE_BENCH(
    SteadyFrameAllocations,
    "heap allocations in a steady running frame of the densest level (from the first cube to the end marker, "
    "with no hit, miss, sound, fake item or pool growth in it or the two frames before)",
    "0") {
  // The steady frames lie between the first cube met and the end marker's coming out. A frame may still answer what
  // happened in the one before it, so the two frames after an event are left out too.
  constexpr int kQuietFrames = 3;
  const char* trace = std::getenv("MARVOLUNE_BENCH_TRACE");
  const bool tracing = trace != nullptr, tracingAll = tracing && std::string_view(trace) == "all";
  const DensestLevel level = FindDensestLevel();
  Harness harness;
  harness.LaunchToMenu();
  harness.PressPlay(level.level);

  Events events(*Harness::LevelContext(), Context::Root()->Get<IRunLevelResourcesModel>());
  long steadyAllocations = 0, runningAllocations = 0, mostInAFrame = 0;
  int steadyFrames = 0, runningFrames = 0, sinceEvent = 0;
  bool wasRunning = false;
  harness.beforeStep = [&] {
    wasRunning = Harness::RunState() == GameState::Running;
    g_frameCount = 0;
    g_frameLost = 0;
    t_allocations = 0;
    t_tracing = tracing;
    t_counting = true;
  };
  harness.afterStep = [&] {
    t_counting = false;
    const bool running = wasRunning && Harness::RunState() == GameState::Running;
    sinceEvent = events.Look() ? 0 : sinceEvent + 1;
    runningFrames += running;
    if (running) runningAllocations += t_allocations;
    if (running && tracingAll) KeepFrameTraces();
    if (!running || !events.underWay || sinceEvent < kQuietFrames) return;
    ++steadyFrames;
    steadyAllocations += t_allocations;
    mostInAFrame = std::max(mostInAFrame, t_allocations);
    if (tracing && !tracingAll) KeepFrameTraces();
  };
  harness.PlayPerfectly();
  harness.beforeStep = harness.afterStep = nullptr;

  if (steadyFrames == 0) throw std::runtime_error("the run had no steady frame");
  if (tracing) PrintTraces(tracingAll ? runningFrames : steadyFrames);
  const double perFrame = static_cast<double>(steadyAllocations) / steadyFrames;
  return {
      fmt::format("{:.2f} a frame (at most {}; {} steady of {} running frames, which made {:.1f} a frame)", perFrame,
                  mostInAFrame, steadyFrames, runningFrames, static_cast<double>(runningAllocations) / runningFrames),
      steadyAllocations == 0, ThisProcess("the driver's game in virtual time, without drawing")};
}

}  // namespace marvolune::bench

void* operator new(std::size_t size) { return marvolune::bench::Allocate(size); }
void* operator new[](std::size_t size) { return marvolune::bench::Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return marvolune::bench::AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return marvolune::bench::AllocateAligned(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return marvolune::bench::Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return marvolune::bench::Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
