#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/localized_text.h"
#include "kit/theme.h"

namespace marvolune::kit {

// What a label says: a `Term`, which follows the language, or plain words for what code fills in.
class Words {
 public:
  Words() = default;
  Words(Term term) : _text(std::move(term.key)), _isTerm(true) {}
  Words(const char* plain) : _text(plain) {}
  Words(std::string plain) : _text(std::move(plain)) {}
  // A name, of a song, an artist, a player or a language, which stays as written in every language.
  static Words Name(std::string plain = {});

  // Gives a node's `Text` these words.
  void WriteOn(Node& node) const;

 private:
  std::string _text;
  bool _isTerm = false, _isName = false;
};

// A `Text` as large as its words, unless it is given a size. Short of room it shrinks, to no less than `kLeastFit` of
// its size; a wrapped one then takes more lines; and what still doesn't fit ends in an ellipsis.
Node Label(std::string name, const Words& words = {}, const TextStyle& style = type::kLabel);

Node Title(std::string name, const Words& words = {});
Node Heading(std::string name, const Words& words = {});
// A paragraph.
Node Body(std::string name, const Words& words = {});
// Small print.
Node Note(std::string name, const Words& words = {});
Node Number(std::string name, const TextStyle& style = type::kNumber);

}  // namespace marvolune::kit
