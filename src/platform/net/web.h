#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/service.h"

namespace platform {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

std::string_view NameOf(WebResult result);

struct WebCall {
  std::string url;
  double timeoutSeconds = 0;  // For the whole exchange. With 0, only a connection that stalls is given up.
  std::string method = "GET";
  std::vector<std::string> headers;  // Each as "Name: value".
  std::string body;
};

// A call under way, and then its answer. It changes only at the start of a frame.
struct WebRequest {
  bool IsDone() const { return result != WebResult::InProgress; }
  bool Succeeded() const { return result == WebResult::Success; }

  WebResult result = WebResult::InProgress;
  float progress = 0;  // Of the download, from 0 to 1.
  long responseCode = 0;
  std::string error;
  std::string body;
};

// HTTP and HTTPS. Modes: "offline" (or "fail"), "online" and "ok", which goes by the machine's network again.
class Web : public Service {
 public:
  // Never answers before the next frame, which is when an address without a server fails.
  // Letting go of the request aborts it.
  virtual std::shared_ptr<const WebRequest> Send(WebCall call) = 0;

  // Whether the machine is on a network at all.
  virtual bool IsReachable() const = 0;
};

// On libcurl, off the main thread, with certificates verified. Every time-out is multiplied by `patience`.
std::unique_ptr<Web> MakeWeb(double patience = 1);

}  // namespace platform
