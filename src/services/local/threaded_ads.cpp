/*
 * Imitates an ad service whose answers arrive on a second thread. Starting, loading and showing
 * each queue a function through `Later`, and the worker runs them one at a time in the order
 * asked. One mutex guards the queue, the loaded units, the mode and the listener, and stays held
 * while an answer runs. An event that comes up before a listener is set is dropped.
 */
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "platform/ads/ad_mediation.h"
#include "services/local/local_services.h"

namespace marvolune {
namespace {

using namespace platform;

// The second mediation service, as a desktop game has it: no cards, and every answer from a thread of its own. "fail"
// fails its start, loads and shows; "cancel" closes each ad unwatched; "hang" answers nothing.
class ThreadedAds final : public AltAdMediation {
 public:
  // Answers still queued are dropped. The lock is released before the join, because the worker
  // needs it to see `_stopping` and return.
  ~ThreadedAds() override {
    {
      const std::scoped_lock lock(_mutex);
      _stopping = true;
    }
    _wake.notify_all();
    if (_worker.joinable()) _worker.join();
  }

  bool SetMode(std::string_view name) override {
    for (const std::string_view known : {"ok", "fail", "cancel", "hang"}) {
      if (name != known) continue;
      const std::scoped_lock lock(_mutex);
      // `_mode` is a view, so it takes the literal from the list: the text behind `name` may be
      // gone after the call.
      _mode = known;
      return true;
    }
    return false;
  }

  void Initialise(const Settings&, std::function<void(const std::string&)> done) override {
    Later([this, done] { done(_mode == "fail" ? "the service is switched off" : ""); });
  }
  void AskIsInEu(std::function<void(bool)> answer) override {
    Later([answer] { answer(false); });
  }
  bool IsConsentKnown() const override { return true; }
  void ShowConsentDialog() override {}
  void SetListener(AdListener listener) override {
    const std::scoped_lock lock(_mutex);
    _listener = std::move(listener);
  }

  void Load(AdFormat format, const std::string& unit) override {
    Later([this, format, unit] {
      if (_mode == "fail") return Tell(AdEvent::LoadFailed, format, unit);
      _loaded.insert(unit);
      Tell(AdEvent::Loaded, format, unit);
    });
  }
  void Show(AdFormat format, const std::string& unit) override {
    Later([this, format, unit] {
      // The erase comes first, so each show uses up its load, even one that fails: a second `Show`
      // needs another `Load`.
      if (!_loaded.erase(unit) || _mode == "fail") return Tell(AdEvent::DisplayFailed, format, unit);
      Tell(AdEvent::Displayed, format, unit);
      if (format == AdFormat::Rewarded && _mode != "cancel") Tell(AdEvent::Rewarded, format, unit);
      Tell(AdEvent::Hidden, format, unit);
    });
  }
  bool HasAdReady(const std::string& unit) const override {
    const std::scoped_lock lock(_mutex);
    return _loaded.contains(unit);
  }

 private:
  // Runs on the worker, with the lock held.
  void Tell(AdEvent event, AdFormat format, const std::string& unit) {
    if (_listener) _listener(event, {"Threaded", unit, format, 0});
  }

  void Later(std::function<void()> answer) {
    {
      const std::scoped_lock lock(_mutex);
      if (!_worker.joinable()) _worker = std::thread([this] { Work(); });
      _answers.push_back(std::move(answer));
    }
    _wake.notify_all();
  }

  void Work() {
    std::unique_lock lock(_mutex);
    while (true) {
      // Requests made under "hang" stay queued and run once `SetMode` picks another mode.
      _wake.wait(lock, [this] { return _stopping || (!_answers.empty() && _mode != "hang"); });
      if (_stopping) return;
      const std::function<void()> answer = std::move(_answers.front());
      _answers.pop_front();
      answer();
    }
  }

  // Recursive, because a listener called from `Tell` may call `Load` or `HasAdReady` on the same
  // thread.
  mutable std::recursive_mutex _mutex;
  std::condition_variable_any _wake;
  std::thread _worker;
  std::deque<std::function<void()>> _answers;
  std::set<std::string> _loaded;
  AdListener _listener;
  std::string_view _mode = "ok";
  bool _stopping = false;
};

}  // namespace

void InstallThreadedAds(Host& host) { host.Emplace<AltAdMediation, ThreadedAds>(); }

}  // namespace marvolune
