#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Just enough of C++'s grammar to find declarations, however they are laid out.
namespace binder {

struct Token {
  enum class Kind { Word, Text, Other };

  Kind kind = Kind::Other;
  std::string_view spelling;  // a view of the source; a text keeps its quotes
  int line = 0;
  bool isConditional = false;  // between #if and #endif

  bool operator==(std::string_view other) const { return spelling == other; }
};

using Tokens = std::span<const Token>;

// Drops comments and preprocessor lines. Punctuation comes one character at a time, except for `::` and `->`.
std::vector<Token> Tokenize(std::string_view source);

bool OpensGroup(const Token& token);

// The index after the token at `index`, or after the whole group if that token is an opening bracket.
size_t Skip(Tokens tokens, size_t index);

// What stands between the bracket at `index` and its partner.
Tokens Inside(Tokens tokens, size_t index);

// Splits at the commas outside of brackets, angle brackets included.
std::vector<Tokens> SplitAtCommas(Tokens tokens);

// The tokens as source text, with a space only between two words.
std::string Spell(Tokens tokens);

}  // namespace binder
