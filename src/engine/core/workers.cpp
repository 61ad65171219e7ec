#include "engine/core/workers.h"

#include <algorithm>

// After a standard header, which tells whether the C library is glibc.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

Workers::~Workers() {
  {
    const std::scoped_lock lock(_mutex);
    _ending = true;
    _jobs.clear();
  }
  _woken.notify_all();
  for (std::thread& thread : _threads) thread.join();
}

void Workers::Queue(std::function<void()> job) {
  {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    // One more thread while all are busy, up to the most; one core stays the game's.
    const unsigned most = std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1;
    if (_idle < _jobs.size() && _threads.size() < most) _threads.emplace_back(&Workers::Serve, this);
  }
  _woken.notify_one();
}

void Workers::GiveBackMemory() {
#if defined(__GLIBC__)
  if (_threads.empty()) return;
  ++_givenBack;
  Queue([] { malloc_trim(0); });
#endif
}

void Workers::Serve() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(_mutex);
      ++_idle;
      _woken.wait(lock, [&] { return _ending || !_jobs.empty(); });
      --_idle;
      if (_ending) return;
      job = std::move(_jobs.front());
      _jobs.pop_front();
    }
    job();
  }
}

}  // namespace engine
