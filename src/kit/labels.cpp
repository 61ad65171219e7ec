/*
 * Turns a style and some words into a node that carries a configured `Text`. `Label` sets the look
 * and then has `Words::WriteOn` put the words in, and the other builders only choose a style or a
 * first value for it. Plain words go straight into the `Text`, while a term goes through a
 * `LocalizedText`.
 */
#include "kit/labels.h"

namespace marvolune::kit {

Words Words::Name(std::string plain) {
  Words name(std::move(plain));
  name._isName = true;
  return name;
}

void Words::WriteOn(Node& node) const {
  // Only `Name` sets this flag, and it starts from plain words, so a name never takes the term
  // branch below.
  if (_isName) node.With<Text>([](Text& text) { text.showsName = true; });
  if (_isTerm) {
    node.With<LocalizedText>([key = _text](LocalizedText& localized) { localized.SetTerm(key); });
  } else {
    node.With<Text>([plain = _text](Text& text) { text.SetText(plain); });
  }
}

Node Label(std::string name, const Words& words, const TextStyle& style) {
  Node label(std::move(name));
  label.With<Text>([style](Text& text) {
    text.SetFormat({.font = style.font,
                    .size = style.size,
                    .minSize = style.size * kLeastFit,
                    .align = style.align,
                    .wrap = style.wrap,
                    .ellipsis = true});
    text.color = style.color;
    text.glow = style.glow;
    text.outline = style.outline;
    text.footTint = style.footTint;
  });
  words.WriteOn(label);
  return label;
}

Node Title(std::string name, const Words& words) { return Label(std::move(name), words, type::kTitle); }
Node Heading(std::string name, const Words& words) { return Label(std::move(name), words, type::kHeading); }
Node Body(std::string name, const Words& words) { return Label(std::move(name), words, type::kBody); }
// `kNote` is a single line by itself, unlike `kBody`, so the wrapping is added here.
Node Note(std::string name, const Words& words) { return Label(std::move(name), words, type::kNote.Wrapped()); }
Node Number(std::string name, const TextStyle& style) { return Label(std::move(name), "0", style); }

}  // namespace marvolune::kit
