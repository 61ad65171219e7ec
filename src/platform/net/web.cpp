#include "platform/net/web.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/net/curl_library.h"

namespace platform {
namespace {

constexpr size_t kMaxBodyBytes = 256 << 20;
constexpr double kStallSeconds = 30;
constexpr long kMaxRedirects = 8;
constexpr long kFirstErrorStatus = 400;
constexpr int kIdleMilliseconds = 1000;

// One exchange. The worker owns `_answer` until it sets `done`; the main thread owns it from then on.
class Transfer {
 public:
  Transfer(const WebCall& call, double patience) {
    Set(CURLOPT_URL, call.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, call.url.starts_with("https:") ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Don't wait for a name lookup that is stuck.
    Set(CURLOPT_TIMEOUT_MS, std::lround(call.timeoutSeconds * patience * 1000));
    Set(CURLOPT_CONNECTTIMEOUT_MS, std::lround(kStallSeconds * patience * 1000));
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, std::lround(std::ceil(kStallSeconds * patience)));
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_PRIVATE, this);
    for (const std::string& header : call.headers) _headers = CurlLibrary::Get().slistAppend(_headers, header.c_str());
    Set(CURLOPT_HTTPHEADER, _headers);
    if (call.method != "GET") {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(call.body.size()));
      Set(CURLOPT_COPYPOSTFIELDS, call.body.c_str());
      if (call.method != "POST") Set(CURLOPT_CUSTOMREQUEST, call.method.c_str());
    }
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    CurlLibrary::Get().easyCleanup(handle);
    CurlLibrary::Get().slistFreeAll(_headers);
  }

  void Finish(CURLcode code) {
    CurlLibrary::Get().easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &_answer.responseCode);
    if (code != CURLE_OK) {
      const bool unusable = code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING;
      _answer.result = unusable ? WebResult::DataProcessingError : WebResult::ConnectionError;
      _answer.error = CurlLibrary::Get().easyStrerror(code);
    } else if (_answer.responseCode >= kFirstErrorStatus) {
      _answer.result = WebResult::ProtocolError;
      _answer.error = fmt::format("HTTP {}", _answer.responseCode);
    } else {
      _answer.result = WebResult::Success;
      _answer.progress = 1;
    }
    done = true;
  }

  // Brings the caller's request up to date. True once there is nothing more to tell.
  bool Report() {
    const auto told = request.lock();
    if (!told) return true;
    if (done) {
      *told = std::move(_answer);
    } else {
      told->progress = _progress;
    }
    return told->IsDone();
  }

  CURL* const handle = CurlLibrary::Get().easyInit();
  std::weak_ptr<WebRequest> request;
  std::atomic<bool> done = false;

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    CurlLibrary::Get().easySetopt(handle, option, value);
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    std::string& body = transfer._answer.body;
    if (body.size() + count > kMaxBodyBytes) return 0;
    body.append(bytes, count);
    curl_off_t total = 0;
    CurlLibrary::Get().easyGetinfo(transfer.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    if (total > 0) transfer._progress = std::min(1.0f, static_cast<float>(body.size()) / static_cast<float>(total));
    return count;
  }

  curl_slist* _headers = nullptr;
  WebRequest _answer;
  std::atomic<float> _progress = 0;
};

// Runs transfers side by side on a thread of its own.
class Worker {
 public:
  Worker() = default;
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker() {
    _stopping = true;
    CurlLibrary::Get().multiWakeup(_multi);
    _thread.join();
    CurlLibrary::Get().multiCleanup(_multi);
  }

  void Add(std::shared_ptr<Transfer> transfer) {
    const std::lock_guard lock(_mutex);
    _arrivals.push_back(std::move(transfer));
    CurlLibrary::Get().multiWakeup(_multi);
  }

 private:
  void Run() {
    while (!_stopping) {
      Admit();
      Advance();
      std::erase_if(_running, [&](const std::shared_ptr<Transfer>& transfer) {
        const bool over = transfer->done || transfer->request.expired();
        if (over) CurlLibrary::Get().multiRemoveHandle(_multi, transfer->handle);
        return over;
      });
      CurlLibrary::Get().multiPoll(_multi, nullptr, 0, kIdleMilliseconds, nullptr);
    }
    for (const auto& transfer : _running) CurlLibrary::Get().multiRemoveHandle(_multi, transfer->handle);
  }

  void Admit() {
    const std::lock_guard lock(_mutex);
    for (auto& transfer : std::exchange(_arrivals, {})) {
      CurlLibrary::Get().multiAddHandle(_multi, transfer->handle);
      _running.push_back(std::move(transfer));
    }
  }

  void Advance() {
    int left = 0;
    CurlLibrary::Get().multiPerform(_multi, &left);
    while (const CURLMsg* message = CurlLibrary::Get().multiInfoRead(_multi, &left)) {
      void* transfer = nullptr;
      CurlLibrary::Get().easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
  }

  CURLM* const _multi = CurlLibrary::Get().multiInit();
  std::atomic<bool> _stopping = false;
  std::mutex _mutex;
  std::vector<std::shared_ptr<Transfer>> _arrivals;  // Under the mutex.
  std::vector<std::shared_ptr<Transfer>> _running;   // The thread's own.
  std::thread _thread{&Worker::Run, this};
};

bool HasNetworkInterface() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    found |= (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return found;
}

class CurlWeb : public Web {
 public:
  explicit CurlWeb(double patience) : _patience(patience) {}

  std::shared_ptr<const WebRequest> Send(WebCall call) override {
    const auto request = std::make_shared<WebRequest>();
    const bool hasServer = call.url.starts_with("http://") || call.url.starts_with("https://");
    if (!hasServer || _forcedOnline == false) {
      _refused.push_back(request);
      return request;
    }
    // Most starts never use the web, and so pay for neither the thread nor the TLS library's set-up.
    if (!_worker) _worker.emplace();
    _transfers.push_back(std::make_shared<Transfer>(call, _patience));
    _transfers.back()->request = request;
    _worker->Add(_transfers.back());
    return request;
  }

  bool IsReachable() const override { return _forcedOnline ? *_forcedOnline : HasNetworkInterface(); }

  void Poll(double) override {
    for (const auto& request : std::exchange(_refused, {})) {
      *request = {.result = WebResult::ConnectionError, .error = "No server to connect to"};
    }
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->Report(); });
  }

  bool IsBusy() const override { return !_transfers.empty(); }

  bool SetMode(std::string_view mode) override {
    if (mode != "ok" && mode != "online" && mode != "offline" && mode != "fail") return false;
    _forcedOnline = mode == "ok" ? std::nullopt : std::optional(mode == "online");
    return true;
  }

 private:
  double _patience;
  std::optional<bool> _forcedOnline;
  std::vector<std::shared_ptr<WebRequest>> _refused;
  std::vector<std::shared_ptr<Transfer>> _transfers;
  std::optional<Worker> _worker;
};

}  // namespace

std::string_view NameOf(WebResult result) {
  constexpr std::string_view kNames[] = {"InProgress", "Success", "ConnectionError", "ProtocolError",
                                         "DataProcessingError"};
  return kNames[static_cast<int>(result)];
}

std::unique_ptr<Web> MakeWeb(double patience) { return std::make_unique<CurlWeb>(patience); }

}  // namespace platform
