#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Keeps a profile to one running game, and carries links from later starts to that one.
// The claim ends with the process, however that ends.
class SingleInstance {
 public:
  explicit SingleInstance(const std::filesystem::path& folder);
  SingleInstance(const SingleInstance&) = delete;
  ~SingleInstance();

  bool IsFirst() const { return _isFirst; }

  // For a later instance: sends the link to the first. False if that doesn't take it within two seconds.
  bool HandOver(std::string_view url) const;

  // For the first: the next link that was handed over. Never waits.
  std::optional<std::string> TakeUrl() const;

 private:
  int _folder = -1;
  int _socket = -1;
  bool _isFirst = true;
};

}  // namespace platform
