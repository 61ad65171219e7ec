#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marvolune {

// The contexts in which a popup may open, one bit each: its path says which, and a test requires the popup's mediator
// in each of them.
namespace Opens {
inline constexpr unsigned Splash = 1, Menu = 2, Run = 4, Debug = 8;
}  // namespace Opens

// The path of a popup's template together with the type of the record that the popup reads, so that a request for it
// can carry that record and no other: `PopPath<HintExtraDataModel>`, or `PopPath<>` for a popup that reads none.
// `Extra` need only be declared. Most paths are constants; one made at run time (a theme's gift offer) keeps its text.
// Each names the contexts that may open it, as in `PopPath<> RatePop{path, Opens::Menu}`.
template <class Extra = void>
class PopPath {
 public:
  constexpr PopPath(const char* path, unsigned openedIn) : _literal(path), _openedIn(openedIn) {}
  PopPath(std::string path, unsigned openedIn) : _made(std::move(path)), _openedIn(openedIn) {}

  constexpr std::string_view Name() const { return _literal ? std::string_view(_literal) : std::string_view(*_made); }
  // The `Opens` bits of the contexts that may open it.
  constexpr unsigned OpenedIn() const { return _openedIn; }
  // Wherever a template is named by its path: `Resources::Load<Node>(PrefabsPaths::StorePop)`.
  constexpr operator std::string_view() const { return Name(); }

 private:
  const char* _literal = nullptr;
  // Empty in a constant path: clang cannot make a std::string of this standard library at compile time.
  std::optional<std::string> _made;
  unsigned _openedIn;
};

}  // namespace marvolune
