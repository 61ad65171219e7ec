#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The script's text variables, by name as written (the case counts). A script shows one as `{Name}`.
class CustomVariables {
 public:
  void Set(std::string name, std::string value) { _values[std::move(name)] = std::move(value); }
  // Null when the variable was never set.
  const std::string* Find(std::string_view name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? nullptr : &found->second;
  }
  const std::map<std::string, std::string, std::less<>>& All() const { return _values; }
  void Clear() { _values.clear(); }

 private:
  std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace engine
