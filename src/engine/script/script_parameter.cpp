/*
 * Turns the text that a script wrote for a command's argument into a typed value. A parameter adds
 * itself to its command; `Write` then stores the text and checks it early where it can, and
 * `Resolve` makes the value for one execution. Both cut the text into pieces by shape, fill in the
 * templates and hand the pieces to the `Take` of the type, but only `Resolve` has variables and
 * translations at hand. `_written` keeps the text as it came, so an execution starts from it
 * afresh.
 */
#include "engine/script/script_parameter.h"

#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/locale/locale.h"
#include "engine/script/custom_variables.h"
#include "engine/script/script_command.h"
#include "engine/text/letter_case.h"

namespace engine {
namespace {

bool SameInAnyCase(std::string_view left, std::string_view right) { return ToLower(left) == ToLower(right); }

// Drops the quotes that keep blanks together and reads `\"` as a quote. Other escapes stay for the template.
std::string Unquote(std::string_view written) {
  std::string text;
  for (size_t at = 0; at < written.size(); ++at) {
    if (written[at] == '\\' && at + 1 < written.size()) {
      // The backslash stays before anything but a quote, since `FindBare` and the template still
      // need to see the escape. Taking both characters at once keeps the second backslash of a
      // pair from escaping a quote after it.
      if (written[at + 1] != '"') text += '\\';
      text += written[++at];
    } else if (written[at] != '"') {
      text += written[at];
    }
  }
  return text;
}

// The first `separator` that is not escaped, nor quoted where quotes still count; or npos.
size_t FindBare(std::string_view text, char separator, bool quotesCount) {
  bool quoted = false;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\\') {
      // Skips the escaped character: in `a\.b.c` the dot at 2 is passed over and the one at 4 is
      // found.
      ++at;
    } else if (text[at] == '"' && quotesCount) {
      quoted = !quoted;
    } else if (text[at] == separator && !quoted) {
      return at;
    }
  }
  return text.npos;
}

// Only these two words count: ` True ` reads as true, while `1` or an empty text gives no value.
std::optional<bool> ReadBoolean(std::string_view text) {
  if (SameInAnyCase(Trim(text), "true")) return true;
  if (SameInAnyCase(Trim(text), "false")) return false;
  return std::nullopt;
}

std::optional<float> ReadDecimal(std::string_view text) {
  const std::optional<double> value = ParseDouble(text);
  return value ? std::optional(static_cast<float>(*value)) : std::nullopt;
}

}  // namespace

ScriptParameter::ScriptParameter(ScriptCommand& command, std::string_view field, ParameterOptions options, Shape shape)
    : field(field), options(options), _shape(shape) {
  // Stores only the address, as the derived part isn't built yet. Copying is deleted, so the
  // pointer can't end up naming the member of another command.
  command._parameters.push_back(this);
}

bool ScriptParameter::Matches(std::string_view name) const {
  // Without the check for an empty alias, an empty name would match every parameter that has none.
  return SameInAnyCase(name, field) || (!options.alias.empty() && SameInAnyCase(name, options.alias));
}

std::vector<std::string> ScriptParameter::Pieces(std::string_view written) const {
  std::vector<std::string> pieces;
  switch (_shape) {
    case Shape::Single: pieces.push_back(Unquote(written)); break;
    case Shape::Named: {
      // Quotes may hold the separator: `save:"Best time.{Time}"`.
      const std::string unquoted = Unquote(written);
      // Quotes that are left by now are plain text, so they don't count. `a.b.c` gives `a` and
      // `b.c`.
      const size_t split = FindBare(unquoted, options.separator, false);
      pieces.push_back(unquoted.substr(0, split));
      if (split != unquoted.npos) pieces.push_back(unquoted.substr(split + 1));
      break;
    }
    case Shape::List:
      // `start` may equal the size, so `12,` gives `12` and an empty last entry, while an empty
      // text gives no entries. `comma` counts from `start`: in `12,-40` it is 2, and the next
      // entry begins at 3.
      for (size_t start = 0; start <= written.size() && !written.empty();) {
        const size_t comma = FindBare(written.substr(start), ',', true);
        pieces.push_back(Unquote(written.substr(start, comma)));
        if (comma == written.npos) break;
        start += comma + 1;
      }
      break;
  }
  return pieces;
}

std::optional<std::string> ScriptParameter::Write(std::string_view written, std::string term) {
  _given = true;
  _written = written;
  _term = std::move(term);
  if (options.raw) return std::nullopt;
  // A value without variables can be checked now, which is when its writer hears of it.
  std::vector<std::string> pieces = Pieces(written);
  for (const std::string& piece : pieces) {
    if (TextTemplate::Parse(piece).HasPlaces()) return std::nullopt;
  }
  const CustomVariables none;
  // No variable is left to put in, but the template still reads the escapes that `Unquote` kept.
  for (std::string& piece : pieces) piece = TextTemplate::Parse(piece).Fill(none);
  return Take(std::move(pieces));
}

std::optional<std::string> ScriptParameter::Resolve(const CustomVariables& variables) {
  if (!_given) {
    TakeDefault();
    return std::nullopt;
  }
  const std::optional<std::string_view> translation = _term.empty() ? std::nullopt : Locale::Get().Find(_term);
  // A translation replaces the written text as one piece, neither split nor unquoted. Without a
  // term or a translation the script's own text stands.
  std::vector<std::string> pieces = translation ? std::vector{std::string(*translation)} : Pieces(_written);
  if (!options.raw) {
    for (std::string& piece : pieces) piece = TextTemplate::Parse(piece).Fill(variables);
  }
  if (auto error = Take(std::move(pieces))) return fmt::format("{}: {}", field, *error);
  return std::nullopt;
}

template <class T>
Parameter<T>::Parameter(ScriptCommand& command, std::string_view field, ParameterOptions options,
                        std::optional<T> fallback)
    : ScriptParameter(command, field, options,
                      std::is_same_v<T, NamedValue> ? Shape::Named
                      : std::is_same_v<T, std::vector<std::string>> || std::is_same_v<T, std::vector<float>>
                          ? Shape::List
                          : Shape::Single),
      _default(std::move(fallback)) {}

template <class T>
const T& Parameter<T>::Value() const {
  // Reached when the script left the parameter out and it has no fallback; `HasValue` tells
  // beforehand.
  if (!_value) throw std::logic_error(fmt::format("The parameter {} has no value", field));
  return *_value;
}

template <class T>
std::optional<std::string> Parameter<T>::Take(std::vector<std::string> pieces) {
  // A list may come without pieces, and `front` of an empty vector is undefined.
  const std::string first = pieces.empty() ? std::string() : pieces.front();
  if constexpr (std::is_same_v<T, std::string>) {
    _value = first;
  } else if constexpr (std::is_same_v<T, bool>) {
    // Assigning before testing clears the value of an earlier execution when this text can't be
    // read; the numbers below do the same.
    if (!(_value = ReadBoolean(first))) return fmt::format("\"{}\" is neither true nor false", first);
  } else if constexpr (std::is_same_v<T, int>) {
    if (!(_value = ParseInt(first))) return fmt::format("\"{}\" is not a whole number", first);
  } else if constexpr (std::is_same_v<T, float>) {
    if (!(_value = ReadDecimal(first))) return fmt::format("\"{}\" is not a number", first);
  } else if constexpr (std::is_same_v<T, NamedValue>) {
    _value = NamedValue{first, pieces.size() > 1 ? std::optional(pieces[1]) : std::nullopt};
  } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
    _value = std::move(pieces);
  } else {
    // Gathered aside, so that a bad entry returns before `_value` is touched.
    std::vector<float> numbers;
    for (const std::string& piece : pieces) {
      const std::optional<float> number = ReadDecimal(piece);
      if (!number) return fmt::format("\"{}\" is not a number", piece);
      numbers.push_back(*number);
    }
    _value = std::move(numbers);
  }
  return std::nullopt;
}

// The template's bodies are in this file, so other files can link only against the types listed
// here. A further type needs a line here and its own branch in `Take`, whose last branch takes it
// for a list of numbers.
template class Parameter<std::string>;
template class Parameter<bool>;
template class Parameter<int>;
template class Parameter<float>;
template class Parameter<NamedValue>;
template class Parameter<std::vector<std::string>>;
template class Parameter<std::vector<float>>;

}  // namespace engine
