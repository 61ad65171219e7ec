#include "platform/net/mail.h"

#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <list>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/net/curl_library.h"

namespace platform {
namespace {

constexpr long kDefaultPort = 587;  // mail submission
constexpr double kConnectSeconds = 15;
constexpr double kWholeSeconds = 60;
// Of the source text in one encoded word: its base64 (60 characters) with "=?UTF-8?B?" and "?=" stays within the 75
// that RFC 2047 allows.
constexpr size_t kWordBytes = 45;

std::string Base64(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t group = static_cast<uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<uint8_t>(bytes[i + 2]);
    text += kAlphabet[group >> 18 & 63];
    text += kAlphabet[group >> 12 & 63];
    text += i + 1 < bytes.size() ? kAlphabet[group >> 6 & 63] : '=';
    text += i + 2 < bytes.size() ? kAlphabet[group & 63] : '=';
  }
  return text;
}

bool IsContinuation(char byte) { return (static_cast<uint8_t>(byte) & 0xC0) == 0x80; }

// Every line ended by CR LF, whatever ended it before.
std::string WithCrLf(std::string_view text) {
  std::string lines;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines += "\r\n";
    } else if (text[i] == '\n') {
      lines += "\r\n";
    } else {
      lines += text[i];
    }
  }
  return lines;
}

// A body in base64, folded at 76 characters: a message of one long line (500 Chinese characters are 1,500 bytes)
// would pass the 998 bytes a mail line may hold, and a server may refuse it. Any client decodes it as it was.
std::string FoldedBase64(std::string_view text) {
  constexpr size_t kLine = 76;
  const std::string encoded = Base64(text);
  std::string folded;
  for (size_t start = 0; start < encoded.size(); start += kLine) {
    folded += std::string_view(encoded).substr(start, kLine);
    folded += "\r\n";
  }
  return folded;
}

std::string NowForMail() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[64];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S +0000", &utc);
  return text;
}

struct Delivery {
  MailOutcome outcome;
  Mailer::Done done;
};

class CurlMailer final : public Mailer {
 public:
  explicit CurlMailer(double patience) : _patience(patience) {}
  // A mail still on its way is given up rather than waited for: a server that doesn't answer would hold the quit
  // for as long as the send may take. Its connections are shut, which ends every wait of the transfer at once.
  ~CurlMailer() override {
    const int unsent = _busy;  // before the sockets are shut, which ends the sends
    {
      const std::lock_guard lock(_socketsMutex);
      _quitting = true;
      for (const curl_socket_t socket : _sockets) shutdown(socket, SHUT_RDWR);
    }
    if (unsent > 0) LogWarning("Quitting with {} mail{} on the way: given up", unsent, unsent == 1 ? "" : "s");
    for (Sender& sender : _senders) sender.thread.join();
  }

  void Send(const MailSettings& settings, std::string subject, std::string body, Done done) override {
    if (!settings.IsComplete()) {
      return Deliver({{false, "the mail's host, account or password is not set"}, std::move(done)});
    }
    ReapFinished();
    ++_busy;
    std::atomic<bool>& finished = _senders.emplace_back().finished;
    _senders.back().thread =
        std::thread([this, &finished, settings, message = ComposeMail(settings.account, subject, body, NowForMail()),
                     done = std::move(done)]() mutable {
          Deliver({Transfer(settings, message), std::move(done)});
          --_busy;
          finished = true;  // the last it touches of the mailer
        });
  }

  void Poll(double) override {
    // A vector, as an empty one holds no memory: this runs every frame, and mostly finds nothing.
    std::vector<Delivery> arrived;
    {
      const std::lock_guard lock(_mutex);
      arrived.swap(_arrived);
    }
    for (Delivery& delivery : arrived) {
      if (delivery.done) delivery.done(delivery.outcome);
    }
  }

  bool IsBusy() const override { return _busy > 0; }

 private:
  // A thread and its flag, which it sets as it ends.
  struct Sender {
    std::atomic<bool> finished = false;
    std::thread thread;
  };

  // The threads of sends already done: each keeps its stack until it is joined, which then waits for nothing.
  void ReapFinished() {
    std::erase_if(_senders, [](Sender& sender) {
      if (!sender.finished) return false;
      sender.thread.join();
      return true;
    });
  }

  void Deliver(Delivery delivery) {
    const std::lock_guard lock(_mutex);
    _arrived.push_back(std::move(delivery));
  }

  // The transfer's sockets are opened here, so that a quit can shut them; none once it has begun.
  static curl_socket_t OpenSocket(void* self, curlsocktype, curl_sockaddr* address) {
    auto& mailer = *static_cast<CurlMailer*>(self);
    const std::lock_guard lock(mailer._socketsMutex);
    if (mailer._quitting) return CURL_SOCKET_BAD;
    const curl_socket_t opened = socket(address->family, address->socktype, address->protocol);
    if (opened != CURL_SOCKET_BAD) mailer._sockets.insert(opened);
    return opened;
  }
  static int CloseSocket(void* self, curl_socket_t socket) {
    auto& mailer = *static_cast<CurlMailer*>(self);
    const std::lock_guard lock(mailer._socketsMutex);
    mailer._sockets.erase(socket);
    return close(socket);
  }

  MailOutcome Transfer(const MailSettings& settings, const std::string& message) {
    CURL* curl = CurlLibrary::Get().easyInit();
    if (!curl) return {false, "no mail client"};
    const bool hasPort = settings.host.find(':') != std::string::npos;
    const std::string url =
        hasPort ? fmt::format("smtp://{}", settings.host) : fmt::format("smtp://{}:{}", settings.host, kDefaultPort);
    const std::string from = fmt::format("<{}>", settings.account);
    curl_slist* recipients = CurlLibrary::Get().slistAppend(nullptr, from.c_str());
    struct Reading {
      std::string_view rest;
    } reading{message};
    const auto read = +[](char* buffer, size_t size, size_t count, void* context) -> size_t {
      auto& source = *static_cast<Reading*>(context);
      const size_t taken = std::min(size * count, source.rest.size());
      std::copy_n(source.rest.data(), taken, buffer);
      source.rest.remove_prefix(taken);
      return taken;
    };
    char error[CURL_ERROR_SIZE] = {};
    CurlLibrary::Get().easySetopt(curl, CURLOPT_URL, url.c_str());
    CurlLibrary::Get().easySetopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
    // STARTTLS or nothing: without it the login would go in the clear.
    CurlLibrary::Get().easySetopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    CurlLibrary::Get().easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    CurlLibrary::Get().easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) CurlLibrary::Get().easySetopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
    CurlLibrary::Get().easySetopt(curl, CURLOPT_USERNAME, settings.account.c_str());
    CurlLibrary::Get().easySetopt(curl, CURLOPT_PASSWORD, settings.password.c_str());
    CurlLibrary::Get().easySetopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    CurlLibrary::Get().easySetopt(curl, CURLOPT_MAIL_RCPT, recipients);
    CurlLibrary::Get().easySetopt(curl, CURLOPT_READFUNCTION, read);
    CurlLibrary::Get().easySetopt(curl, CURLOPT_READDATA, &reading);
    CurlLibrary::Get().easySetopt(curl, CURLOPT_UPLOAD, 1L);
    CurlLibrary::Get().easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    CurlLibrary::Get().easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                                  static_cast<long>(kConnectSeconds * _patience * 1000));
    CurlLibrary::Get().easySetopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(kWholeSeconds * _patience * 1000));
    CurlLibrary::Get().easySetopt(curl, CURLOPT_ERRORBUFFER, error);
    CurlLibrary::Get().easySetopt(curl, CURLOPT_OPENSOCKETFUNCTION, &CurlMailer::OpenSocket);
    CurlLibrary::Get().easySetopt(curl, CURLOPT_OPENSOCKETDATA, this);
    CurlLibrary::Get().easySetopt(curl, CURLOPT_CLOSESOCKETFUNCTION, &CurlMailer::CloseSocket);
    CurlLibrary::Get().easySetopt(curl, CURLOPT_CLOSESOCKETDATA, this);
    const CURLcode code = CurlLibrary::Get().easyPerform(curl);
    CurlLibrary::Get().slistFreeAll(recipients);
    CurlLibrary::Get().easyCleanup(curl);
    if (code == CURLE_OK) return {true, {}};
    if (_quitting) return {false, "given up at quit"};
    return {false, error[0] ? error : CurlLibrary::Get().easyStrerror(code)};
  }

  const double _patience;
  std::list<Sender> _senders;  // a list, as each thread holds its own flag by reference
  std::atomic<int> _busy = 0;
  std::mutex _socketsMutex;
  std::atomic<bool> _quitting = false;  // set under the sockets' mutex
  std::set<curl_socket_t> _sockets;     // open, under the sockets' mutex
  std::mutex _mutex;
  std::vector<Delivery> _arrived;  // under the mutex
};

}  // namespace

std::string EncodeSubject(std::string_view subject) {
  std::string plain;
  for (const char c : subject) {
    const auto byte = static_cast<uint8_t>(c);
    if (byte >= 0x20 && byte != 0x7F) plain += c;
  }
  std::string encoded;
  for (size_t start = 0; start < plain.size();) {
    size_t end = std::min(start + kWordBytes, plain.size());
    while (end < plain.size() && end > start && IsContinuation(plain[end])) --end;  // whole characters in each word
    if (!encoded.empty()) encoded += "\r\n ";
    encoded += "=?UTF-8?B?" + Base64(std::string_view(plain).substr(start, end - start)) + "?=";
    start = end;
  }
  return encoded;
}

std::string ComposeMail(std::string_view account, std::string_view subject, std::string_view body,
                        std::string_view date) {
  return fmt::format(
      "Date: {}\r\nFrom: <{}>\r\nTo: <{}>\r\nSubject: {}\r\nMIME-Version: 1.0\r\n"
      "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n{}",
      date, account, account, EncodeSubject(subject), FoldedBase64(WithCrLf(body) + "\r\n"));
}

std::unique_ptr<Mailer> MakeMailer(double patience) { return std::make_unique<CurlMailer>(patience); }

}  // namespace platform
