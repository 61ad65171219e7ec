/*
 * Splits the first declaration of a token span into head, parameters and body. `Read` steps over a
 * template prefix, measures the head, picks the kind from the token after it and then looks for
 * the end, in that order, since each step starts where the last one stopped. The results are parts
 * of the caller's span, so they last no longer than its tokens.
 */
#include "binder/weaver/declaration.h"

#include <algorithm>

namespace binder {
namespace {

using Kind = Declaration::Kind;

// Also skips a whole list of template arguments.
size_t SkipInHead(Tokens tokens, size_t index) {
  // Runs at least once, so a plain token moves the index too. For `<class T>` the depth goes 1, 1,
  // 1, 0 and the index ends past the `>`; a `<` that is never closed stops at the next `;`.
  int angles = 0;
  do {
    angles += (tokens[index] == "<") - (tokens[index] == ">");
    index = Skip(tokens, index);
  } while (angles > 0 && index < tokens.size() && tokens[index] != ";");
  return index;
}

size_t HeadLength(Tokens tokens) {
  size_t i = 0;
  while (i < tokens.size()) {
    const Token& token = tokens[i];
    if (token == "(" || token == "{" || token == "=" || token == ";" || token == ":") break;
    if (token == "operator") {
      // Its name is punctuation, as in `operator<` and `operator()`.
      i = std::min(i + 2, tokens.size());
      while (i < tokens.size() && tokens[i] != "(" && tokens[i] != ";") ++i;
    } else {
      // The `(` of `alignas(16)` would otherwise end the head as if it opened the parameters.
      bool takesOperand = (token == "decltype" || token == "alignas") && i + 1 < tokens.size();
      i = SkipInHead(tokens, takesOperand ? i + 1 : i);
    }
  }
  return i;
}

// The order matters: `static_assert(...)` would pass for a function, and `enum class` has both
// words, so it must meet the enum test first.
Kind KindOf(const Declaration& declaration, const Token& afterHead) {
  if (declaration.head.empty()) return Kind::Other;
  for (const char* word : {"using", "typedef", "static_assert", "concept"}) {
    if (declaration.HeadHas(word)) return Kind::Other;
  }
  if (afterHead == "(") return Kind::Function;
  if (declaration.HeadHas("namespace")) return afterHead == "{" ? Kind::Namespace : Kind::Other;
  if (declaration.HeadHas("enum")) return Kind::Enum;
  for (const char* word : {"class", "struct", "union"}) {
    if (declaration.HeadHas(word)) return Kind::Class;
  }
  return Kind::Variable;
}

// Finds the body, and returns the index after the declaration.
size_t ReadTail(Declaration& declaration, Tokens tokens, size_t i) {
  bool mayHaveBody = declaration.kind != Kind::Variable && declaration.kind != Kind::Other;
  bool inInitialisers = false;
  for (; i < tokens.size(); i = Skip(tokens, i)) {
    if (tokens[i] == ";") return i + 1;
    if (tokens[i] == ":" && declaration.kind == Kind::Function) inInitialisers = true;
    if (tokens[i] != "{" || !mayHaveBody) continue;
    // In `Lane() : _width{2} {}`, the first braces belong to the member.
    if (inInitialisers && tokens[i - 1] != ")" && tokens[i - 1] != "}") continue;
    declaration.body = Inside(tokens, i);
    declaration.hasBody = true;
    // The `;` after a class isn't taken in: read on its own, it has an empty head and becomes
    // `Other`.
    return Skip(tokens, i);
  }
  return i;
}

}  // namespace

Declaration Declaration::Read(Tokens tokens) {
  Declaration declaration;
  declaration.isTemplate = tokens.size() > 1 && tokens[0] == "template" && tokens[1] == "<";
  size_t start = declaration.isTemplate ? SkipInHead(tokens, 1) : 0;
  size_t end = start + HeadLength(tokens.subspan(start));
  declaration.head = tokens.subspan(start, end - start);
  if (end < tokens.size()) declaration.kind = KindOf(declaration, tokens[end]);

  // Dropped so that `Name` gives the class's own name.
  if (declaration.kind == Kind::Class && declaration.head.back() == "final") {
    declaration.head = declaration.head.first(declaration.head.size() - 1);
  }
  if (declaration.kind == Kind::Function) declaration.parameters = Inside(tokens, end);
  declaration.tokens = tokens.first(ReadTail(declaration, tokens, end));
  return declaration;
}

std::string Declaration::Name() const {
  return !head.empty() && head.back().kind == Token::Kind::Word ? std::string(head.back().spelling) : "";
}

bool Declaration::HeadHas(std::string_view word) const {
  return std::find(head.begin(), head.end(), word) != head.end();
}

bool Declaration::IsPureVirtual() const {
  return kind == Kind::Function && tokens.size() > 3 && Spell(tokens.last(3)) == "=0;";
}

}  // namespace binder
