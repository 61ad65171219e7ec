/*
 * Fills patterns such as "{0:N2}" with arguments, and holds the text helpers which that needs. A
 * `FormatArg` made from a `float` or `double` keeps it as plain decimal text; `FormatList` finds
 * the holes, `ParseStyle` turns a hole's style into digit counts, and `Styled` rounds and lays out
 * the text by them. A pattern or style that can't be followed throws `FormatError`, while the
 * parsing functions answer bad input with an empty optional.
 */
#include "engine/core/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Also turns away a precision that isn't a number: its -1 becomes a huge `size_t`.
constexpr size_t kMaxPrecision = 99;

struct NumberStyle {
  size_t leastWholeDigits = 1, leastDecimals = 0, mostDecimals = 0;
  bool grouped = false;
};

// Takes either a picture of the digits or a letter with an optional precision. "#,##0.0#" asks for
// at least one whole digit, one or two decimals and grouping; "N2" for grouping and exactly two
// decimals; "D3" for at least three whole digits and no decimals.
NumberStyle ParseStyle(std::string_view style) {
  if (style.find_first_not_of("0#,.") == style.npos) {
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
    auto zeros = [](std::string_view part) -> size_t { return std::count(part.begin(), part.end(), '0'); };
    return {zeros(whole), zeros(decimals), decimals.size(), Contains(whole, ",")};
  }
  const char letter = std::toupper(static_cast<unsigned char>(style[0]));
  const size_t precision = style.size() > 1 ? ParseInt(style.substr(1)).value_or(-1) : letter == 'D' ? 1 : 2;
  if (precision <= kMaxPrecision) {
    if (letter == 'D') return {.leastWholeDigits = std::max<size_t>(precision, 1)};
    if (letter == 'N' || letter == 'F') return {1, precision, precision, letter == 'N'};
  }
  throw FormatError(fmt::format("unknown number style \"{}\"", style));
}

// Adds one to a number written in digits: 199 becomes 200, and 999 grows a place to become 1000.
void Increment(std::string& digits) {
  size_t place = digits.size();
  while (place > 0 && digits[place - 1] == '9') digits[--place] = '0';
  if (place == 0) {
    digits.insert(0, "1");
  } else {
    ++digits[place - 1];
  }
}

// Works on the decimal text, so that 0.15f rounds as the 0.15 that a reader sees.
std::string Styled(std::string_view number, const NumberStyle& style) {
  const bool negative = number.starts_with('-');
  number.remove_prefix(negative);
  const size_t point = std::min(number.find('.'), number.size());
  std::string digits = ReplaceAll(number, ".", "");
  // Keeps one digit more than will be shown, filling up with zeros if the number is shorter. That
  // digit alone decides the rounding, and with the sign set aside a half goes away from zero.
  digits.resize(point + style.mostDecimals + 1, '0');
  const bool roundsUp = digits.back() >= '5';
  digits.pop_back();
  if (roundsUp) Increment(digits);

  // Counted from the end, because rounding may have added a digit in front: 9.99 to one decimal
  // becomes the digits 100, so 10 and 0.
  std::string text = digits.substr(0, digits.size() - style.mostDecimals);
  std::string decimals = digits.substr(text.size());
  while (decimals.size() > style.leastDecimals && decimals.back() == '0') decimals.pop_back();
  if (text.size() < style.leastWholeDigits) text.insert(0, style.leastWholeDigits - text.size(), '0');
  // Goes from right to left, so that a comma put in doesn't shift the places still to come:
  // 1234567, then 1234,567, then 1,234,567.
  for (size_t place = text.size(); style.grouped && place > 3;) text.insert(place -= 3, ",");
  if (!decimals.empty()) text += "." + decimals;
  // A number that rounds to nothing loses its sign: -0.04 to one decimal is 0.0.
  return negative && digits.find_first_not_of('0') != digits.npos ? "-" + text : text;
}

// The shortest text that reads back as the same number, without an exponent.
template <class Real>
std::string PlainText(Real value) {
  // Room for any double without an exponent: the largest has 309 digits, and the smallest need
  // over 300 decimals.
  char buffer[400];
  if (!std::isfinite(value) || value == 0) return "0";
  return {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr};
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes a minus but no plus. "+-5" keeps its plus and so fails, where it would
  // otherwise read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be used up, so "12a" is no number. `from_chars` also reads "inf" and "nan"
  // as doubles, which are refused here.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

FormatArg::FormatArg(float value) : _isNumber(true), _text(PlainText(value)) {}
FormatArg::FormatArg(double value) : _isNumber(true), _text(PlainText(value)) {}

// Text ignores its style, even an unknown one; a number without a style shows all its digits.
std::string FormatArg::ToString(std::string_view style) const {
  return style.empty() || !_isNumber ? _text : Styled(_text, ParseStyle(style));
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const char symbol = pattern[at];
    if (symbol != '{' && symbol != '}') {
      text += symbol;
    } else if (pattern.substr(at + 1).starts_with(symbol)) {
      // A doubled brace stands for a single one, and the second is skipped.
      text += pattern[++at];
    } else {
      const size_t close = pattern.find('}', at);
      // For a lone closing brace the search finds that brace itself, hence `close == at`.
      if (close == at || close == pattern.npos) throw FormatError(fmt::format("stray brace in \"{}\"", pattern));
      const std::string_view hole = pattern.substr(at + 1, close - at - 1);
      const size_t colon = hole.find(':');
      // A missing, malformed or negative index becomes a huge `size_t`, so the one comparison
      // below catches them all.
      const size_t index = ParseInt(hole.substr(0, colon)).value_or(-1);
      if (index >= args.size()) throw FormatError(fmt::format("no argument for {{{}}} in \"{}\"", hole, pattern));
      text += args[index].ToString(colon == hole.npos ? "" : hole.substr(colon + 1));
      at = close;
    }
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // In a text of blanks alone nothing is found, and the whole of it is removed. The search below
  // then gives `npos`, which plus 1 wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Gives one piece more than there are separators, empty ones included: "a,,b" makes three, and an
// empty text one.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t start = 0; start <= text.size(); start += pieces.back().size() + 1) {
    pieces.emplace_back(text.substr(start, text.find(separator, start) - start));
  }
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Goes on behind each match, so a `from` inside `to` isn't replaced again. An empty `from` would
  // match forever at the front, and therefore changes nothing.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

}  // namespace engine
