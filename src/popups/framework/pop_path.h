#pragma once

#include <string>
#include <string_view>

namespace marvolune {

// The path of a popup's template together with the type of the record that the popup reads, so that a request for it
// can carry that record and no other: `PopPath<HintExtraDataModel>`, or `PopPath<>` for a popup that reads none.
// `Extra` need only be declared. Most paths are constants; one made at run time (a theme's gift offer) keeps its text.
template <class Extra = void>
class PopPath {
 public:
  constexpr explicit PopPath(const char* path) : _literal(path) {}
  explicit PopPath(std::string path) : _made(std::move(path)) {}

  constexpr std::string_view Name() const { return _literal ? std::string_view(_literal) : std::string_view(_made); }
  // Wherever a template is named by its path: `Resources::Load<Node>(PrefabsPaths::StorePop)`.
  constexpr operator std::string_view() const { return Name(); }

 private:
  const char* _literal = nullptr;
  std::string _made;
};

}  // namespace marvolune
