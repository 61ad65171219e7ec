#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Moves the device into a time zone ("Europe/Berlin") for the length of a scope.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* previous = std::getenv("TZ")) _previous = previous;
    setenv("TZ", zone, 1);
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ~ScopedTimeZone() {
    _previous ? setenv("TZ", _previous->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> _previous;
};
