#include "binder/weaver/tokens.h"

#include <algorithm>
#include <cctype>

namespace binder {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)); }
bool IsWordCharacter(char c) { return c == '_' || std::isalnum(static_cast<unsigned char>(c)); }

// Each of these measures the thing that `rest` starts with. Whatever is left open runs to the end.

size_t LengthThrough(std::string_view rest, std::string_view end, size_t from) {
  size_t found = rest.find(end, from);
  return found == rest.npos ? rest.size() : found + end.size();
}

// Up to an `end` that has no backslash before it.
size_t EscapedLength(std::string_view rest, char end) {
  size_t length = 1;
  while (length < rest.size() && rest[length] != end) length += rest[length] == '\\' ? 2 : 1;
  return std::min(length + 1, rest.size());
}

size_t RawTextLength(std::string_view rest) {
  size_t open = std::min(rest.find('('), rest.size());
  return LengthThrough(rest, ")" + std::string(rest.substr(2, open - 2)) + "\"", open);
}

size_t WordLength(std::string_view rest) {
  bool isNumber = IsDigit(rest[0]);
  size_t length = 1;
  while (length < rest.size() && (IsWordCharacter(rest[length]) || (isNumber && rest[length] == '\''))) ++length;
  return length;
}

struct Lexeme {
  size_t length;
  Token::Kind kind = Token::Kind::Other;
  bool isBlank = false;
};

Lexeme Measure(std::string_view rest) {
  if (std::isspace(static_cast<unsigned char>(rest[0]))) return {.length = 1, .isBlank = true};
  if (rest.starts_with("//") || rest[0] == '#') return {.length = EscapedLength(rest, '\n'), .isBlank = true};
  if (rest.starts_with("/*")) return {.length = LengthThrough(rest, "*/", 2), .isBlank = true};
  if (rest.starts_with("R\"")) return {RawTextLength(rest)};
  if (rest[0] == '"') return {EscapedLength(rest, '"'), Token::Kind::Text};
  if (rest[0] == '\'') return {EscapedLength(rest, '\'')};
  if (IsWordCharacter(rest[0])) return {WordLength(rest), IsDigit(rest[0]) ? Token::Kind::Other : Token::Kind::Word};
  return {rest.starts_with("::") || rest.starts_with("->") ? 2u : 1u};
}

}  // namespace

std::vector<Token> Tokenize(std::string_view source) {
  std::vector<Token> tokens;
  int line = 1;
  int openConditions = 0;
  while (!source.empty()) {
    Lexeme lexeme = Measure(source);
    std::string_view spelling = source.substr(0, lexeme.length);
    if (spelling.starts_with("#if")) ++openConditions;
    if (spelling.starts_with("#endif")) --openConditions;
    if (!lexeme.isBlank) tokens.push_back({lexeme.kind, spelling, line, openConditions > 0});
    line += static_cast<int>(std::ranges::count(spelling, '\n'));
    source.remove_prefix(lexeme.length);
  }
  return tokens;
}

bool OpensGroup(const Token& token) { return token == "(" || token == "{" || token == "["; }

size_t Skip(Tokens tokens, size_t index) {
  int depth = 0;
  do {
    const Token& token = tokens[index++];
    if (OpensGroup(token)) ++depth;
    if (token == ")" || token == "}" || token == "]") --depth;
  } while (depth > 0 && index < tokens.size());
  return index;
}

Tokens Inside(Tokens tokens, size_t index) {
  size_t length = Skip(tokens, index) - index;
  return tokens.subspan(index + 1, std::max<size_t>(length, 2) - 2);
}

std::vector<Tokens> SplitAtCommas(Tokens tokens) {
  std::vector<Tokens> pieces;
  size_t start = 0;
  int angles = 0;
  for (size_t i = 0; i < tokens.size(); i = Skip(tokens, i)) {
    angles += (tokens[i] == "<") - (tokens[i] == ">");
    if (angles > 0 || tokens[i] != ",") continue;
    pieces.push_back(tokens.subspan(start, i - start));
    start = i + 1;
  }
  if (start < tokens.size()) pieces.push_back(tokens.subspan(start));
  return pieces;
}

std::string Spell(Tokens tokens) {
  std::string text;
  for (const Token& token : tokens) {
    if (!text.empty() && IsWordCharacter(text.back()) && IsWordCharacter(token.spelling[0])) text += ' ';
    text += token.spelling;
  }
  return text;
}

}  // namespace binder
