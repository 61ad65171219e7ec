#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The name a binding looks for: "Price", or a scoped one such as "FreeCoin/NewPriceBtn", where each step is searched
// for below the one before it. A step may take an index, "MusicCell[2]", for a part that its scope repeats: it is
// then the third part of that name in the order of the search, whatever it carries. Shared by the weaver, which
// refuses a malformed name, and by the woven code, which walks it.
namespace binder {

struct PartStep {
  std::string_view text;  // as written
  std::string_view name;
  int index = 0;  // how many earlier matches the search passes over
};

// Empty for a malformed name: an empty step, or brackets that don't hold a number alone at the end of a step.
inline std::optional<std::vector<PartStep>> ParsePartPath(std::string_view path) {
  constexpr int kMaxIndex = 9999;
  std::vector<PartStep> steps;
  while (true) {
    const size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    PartStep part{step, step};
    if (const size_t open = step.find('['); open != step.npos) {
      if (!step.ends_with(']') || open + 2 >= step.size()) return std::nullopt;
      part.name = step.substr(0, open);
      int index = 0;
      for (char digit : step.substr(open + 1, step.size() - open - 2)) {
        if (digit < '0' || digit > '9' || index > kMaxIndex) return std::nullopt;
        index = index * 10 + (digit - '0');
      }
      part.index = index;
    }
    if (part.name.empty() || part.name.find_first_of("[]") != part.name.npos) return std::nullopt;
    steps.push_back(part);
    if (slash == path.npos) return steps;
    path.remove_prefix(slash + 1);
  }
}

}  // namespace binder
