#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Texts and numbers, the same in every locale. `Format` is for patterns that are data (terms, configuration) and for
// its number styles; a fixed pattern is better served by fmt.
namespace engine {

struct FormatError : std::runtime_error {
  using runtime_error::runtime_error;
};

// A value that can stand in a placeholder.
class FormatArg {
 public:
  FormatArg(std::string text) : _text(std::move(text)) {}
  FormatArg(std::string_view text) : _text(text) {}
  FormatArg(const char* text) : _text(text) {}
  FormatArg(bool value) : _text(value ? "True" : "False") {}
  template <std::integral Integer>
  FormatArg(Integer value) : _isNumber(true), _text(std::to_string(value)) {}
  FormatArg(float value);
  FormatArg(double value);

  // Number styles: "D2" pads, "N0" groups thousands, "F2" fixes the decimals ("N" and "F" mean two), and "0.0", "00"
  // or "0.##" show the digits by example. Ties round away from zero.
  std::string ToString(std::string_view style = {}) const;

 private:
  bool _isNumber = false;
  std::string _text;
};

// Fills "{0}" and "{1:D2}"; "{{" and "}}" are braces. Throws `FormatError` for a stray brace or a missing argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArg> list{FormatArg(args)...};
  return FormatList(pattern, {list.begin(), list.size()});
}

// The whole text must be one finite number within range; blanks around it and a sign are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
// Keeps empty pieces: "a,,b" has three.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

}  // namespace engine
