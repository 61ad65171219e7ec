#pragma once

#include <string>

#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace engine {
class LocalizedText;
class Text;
}  // namespace engine

namespace marvolune {

// A component on a song cell's object, which tells the callback there what the cell shows.
class ILevelCellTerms {
 public:
  // The term of the shown song's difficulty, empty for none.
  virtual const std::string& DifficultyTerm() const = 0;

 protected:
  ~ILevelCellTerms() = default;
};

// Sits on a template whose texts show words that the template itself doesn't hold, such as a song cell's difficulty.
// Those texts' localisation calls it, and it writes their words in the language just chosen, from the view on its
// object. Without that view it leaves the text alone.
class LanguageCallBack : public Component {
 public:
  // The difficulty of the song that the cell on this object shows.
  void ChangeLevelDifficultyText(Text& text) const;

  // Makes `localized` call `operation` of the nearest callback above its text, each time it localises.
  static void Hook(LocalizedText& localized, void (LanguageCallBack::*operation)(Text&) const);
};

}  // namespace marvolune
