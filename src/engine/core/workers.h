#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

// Threads, `kMostThreads` at most, for work that would hold up a frame, such as decoding a picture. A job touches
// nothing that the game's thread uses meanwhile: it gets copies or shared, unchanging data, and hands back its result
// through the future. Jobs start in the order given. Made by `Engine::Get`; the threads start with the first job, and
// the engine takes them with it, after the jobs under way: those still waiting are dropped, and their futures break.
class Workers {
 public:
  // Each thread that allocates is given a heap of its own by the C library, which keeps much of what it once held:
  // with four, the menu at rest held 16 to 20 MB more, memory given back or not. Two hold what one did (the menu at
  // rest 62 MB above a bare window, against 65 with one), and bring a screenful of song covers (about 3 ms each) in
  // sooner after the menu's first frame: 67 to 92 ms in the quicker six of sixteen launches, against 108 to 136 with
  // one under the same load.
  static constexpr unsigned kMostThreads = 2;

  Workers() = default;
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  template <class Job>
  std::future<std::invoke_result_t<Job>> Run(Job job) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
    std::future<std::invoke_result_t<Job>> result = task->get_future();
    Queue([task] { (*task)(); });
    return result;
  }
  // Gives back to the system the free memory that jobs left in the C library's heaps, as a job of its own: for after
  // a burst of jobs whose results are gone, or large blocks freed.
  void GiveBackMemory();
  // How many times memory has been given back so far.
  int MemoryGivenBack() const { return _givenBack; }

 private:
  void Queue(std::function<void()> job);
  void Serve();

  std::mutex _mutex;
  std::condition_variable _woken;
  std::deque<std::function<void()>> _jobs;
  bool _ending = false;
  size_t _idle = 0;  // threads waiting for a job
  int _givenBack = 0;
  std::vector<std::thread> _threads;
};

}  // namespace engine
