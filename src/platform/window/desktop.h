#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/service.h"

namespace platform {

// The machine's other programs, as far as the game deals with them.
class Desktop : public Service {
 public:
  virtual void SetClipboard(const std::string& text) = 0;
  virtual std::string Clipboard() const = 0;

  // Opens the address in the browser, or in the program registered for its scheme.
  // False, and logged, if it isn't one that `IsOpenableUrl` allows or nothing could be started.
  bool OpenUrl(const std::string& url);
  // The same for a link to a web page: anything but an http or https address is refused.
  bool OpenWebUrl(const std::string& url);

 protected:
  virtual bool Launch(const std::string& url) = 0;
};

// Addresses come from downloaded configuration, so one must not be able to name a local file or pass for an option.
bool IsOpenableUrl(std::string_view url);
bool IsWebUrl(std::string_view url);

// Keeps everything to itself: for tests and the driver.
class RecordingDesktop : public Desktop {
 public:
  void SetClipboard(const std::string& text) override { _clipboard = text; }
  std::string Clipboard() const override { return _clipboard; }

  std::vector<std::string> openedUrls;

 private:
  bool Launch(const std::string& url) override;

  std::string _clipboard;
};

// The real one. Its clipboard needs an open `Window`.
class SystemDesktop : public Desktop {
 public:
  void SetClipboard(const std::string& text) override;
  std::string Clipboard() const override;
  void Poll(double seconds) override;

 private:
  bool Launch(const std::string& url) override;

  std::vector<int> _openers;  // process ids, until they have ended
};

}  // namespace platform
