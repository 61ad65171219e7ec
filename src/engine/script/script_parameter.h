#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/script_text.h"

namespace engine {

class CustomVariables;
class ScriptCommand;

// A name with an optional value, "name.value": split at the first separator of the script's text, before any
// variable is put in, so that a value taken from a variable may hold separators of its own.
struct NamedValue {
  std::string name;
  std::optional<std::string> value;

  bool operator==(const NamedValue&) const = default;
};

struct ParameterOptions {
  std::string_view alias;  // a script may use it in place of the field's name
  bool nameless = false;   // the one value that a script writes without a name
  bool required = false;
  bool localisable = false;  // a text that the player reads: its translations are terms
  bool raw = false;          // script text that runs later: its variables are put in then, never here
  char separator = '.';      // of a named value
};

// One argument of a command, declared as a member of it in the order in which a reader expects them:
//
//   Parameter<int> level{*this, "level", {.alias = "Level"}, -1};
//
// A script writes it by its alias or its field's name, in any case, as `name:value` ("quotes" keep blanks), or
// bare when it is the nameless one. Lists are written with commas: `pos:12,-40`. The value is read again at each
// execution, after the variables are put in; a default stands where the script wrote none.
class ScriptParameter {
 public:
  ScriptParameter(const ScriptParameter&) = delete;
  ScriptParameter& operator=(const ScriptParameter&) = delete;
  virtual ~ScriptParameter() = default;

  // Its alias or its field's name, in any case.
  bool Matches(std::string_view name) const;

  const std::string field;
  const ParameterOptions options;

 protected:
  enum class Shape { Single, Named, List };
  ScriptParameter(ScriptCommand& command, std::string_view field, ParameterOptions options, Shape shape);

 private:
  friend class ScriptCommand;

  // What the script wrote, quotes and all. A value that can never be read gives the reason.
  std::optional<std::string> Write(std::string_view written, std::string term);
  // The value for one execution, or why there is none.
  std::optional<std::string> Resolve(const CustomVariables& variables);
  std::vector<std::string> Pieces(std::string_view written) const;

  // Takes the value from its pieces: one for a single value, a name and perhaps a value, or a list's entries.
  virtual std::optional<std::string> Take(std::vector<std::string> pieces) = 0;
  virtual void TakeDefault() = 0;

  Shape _shape;
  bool _given = false;
  std::string _written;
  std::string _term;  // of a localisable text
};

// `T` is one of std::string, bool, int, float, NamedValue, std::vector<std::string> and std::vector<float>.
template <class T>
class Parameter final : public ScriptParameter {
 public:
  Parameter(ScriptCommand& command, std::string_view field, ParameterOptions options = {},
            std::optional<T> fallback = std::nullopt);

  // Given, or with a default.
  bool HasValue() const { return _value.has_value(); }
  // Throws without one.
  const T& Value() const;
  T ValueOr(T fallback) const { return _value ? *_value : fallback; }

 private:
  std::optional<std::string> Take(std::vector<std::string> pieces) override;
  void TakeDefault() override { _value = _default; }

  std::optional<T> _default, _value;
};

}  // namespace engine
