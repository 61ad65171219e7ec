#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marvolune {

// The contexts in which a popup may open, one bit each: its path says which, and a test requires the popup's mediator
// in each of them.
namespace Opens {
inline constexpr unsigned Splash = 1, Menu = 2, Run = 4, Debug = 8;
// Of a template that is no popup: made in no context with a view of its own to mediate, or made once by the root and
// kept for the whole game.
inline constexpr unsigned Nowhere = 0, Root = 16;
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

// The path of a template that is no popup (a page, a cell, a panel, or one of what lives for the whole game), with the
// contexts that make it and mediate its view, in the bits of `Opens`: `TemplatePath StoryPage{path, Opens::Menu}`;
// `Opens::Nowhere` for one whose view, if any, its maker serves, `Opens::Root` for one that the root makes once and
// keeps. A test requires its template, and its view's mediator in each context that it names. Most are constants; one
// made at run time (a season's art, a theme's card) keeps its text.
class TemplatePath {
 public:
  constexpr TemplatePath(const char* path, unsigned madeIn) : _path(path), _madeIn(madeIn) {}
  TemplatePath(std::string path, unsigned madeIn) : _made(std::move(path)), _madeIn(madeIn) {}

  constexpr const char* Name() const { return _path ? _path : _made->c_str(); }
  constexpr unsigned MadeIn() const { return _madeIn; }
  // It stands wherever a path is taken, as text or as a view of it.
  constexpr operator const char*() const { return Name(); }
  constexpr operator std::string_view() const { return Name(); }

 private:
  const char* _path = nullptr;
  // Empty in a constant path, as in `PopPath`.
  std::optional<std::string> _made;
  unsigned _madeIn;
};

}  // namespace marvolune
