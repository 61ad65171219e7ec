#include "debug/console/convert_json.h"

#include <algorithm>

namespace marvolune {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Pieces of at most `count` characters.
std::vector<std::string_view> Pieces(std::string_view text, size_t count) {
  std::vector<std::string_view> pieces;
  size_t start = 0, characters = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    const bool atCharacter = i == text.size() || !IsContinuation(text[i]);
    if (!atCharacter) continue;
    if (characters == count || (i == text.size() && i > start)) {
      pieces.push_back(text.substr(start, i - start));
      start = i;
      characters = 0;
    }
    ++characters;
  }
  return pieces;
}

size_t Characters(std::string_view text) {
  return static_cast<size_t>(std::ranges::count_if(text, [](char c) { return !IsContinuation(c); }));
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string ConvertJson::GetAutoLineString(std::string_view text, size_t lineLength) {
  if (lineLength == 0 || Characters(text) <= lineLength) return std::string(text);
  std::string lines;
  for (const std::string_view piece : Pieces(text, lineLength)) lines.append(piece).append("\n");
  return lines;
}

std::vector<std::string> ConvertJson::GetSeparateSubString(std::string_view text, size_t chunkLength,
                                                           size_t lineLength) {
  std::vector<std::string> chunks;
  if (chunkLength == 0) return chunks;
  for (const std::string_view chunk : Pieces(text, chunkLength)) chunks.push_back(GetAutoLineString(chunk, lineLength));
  return chunks;
}

std::string ConvertJson::Compress(std::string_view json) {
  std::string out;
  bool inString = false;
  for (size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '"' && (i == 0 || json[i - 1] != '\\')) inString = !inString;
    if (inString || !IsBlank(c)) out += c;
  }
  return out;
}

std::string ConvertJson::String2Json(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '/': out += "\\/"; break;
      case '"': out += "\\\""; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out;
}

std::string ConvertJson::Format(std::string_view json) {
  const std::string compact = Compress(json);
  std::string out;
  int depth = 0;
  bool inString = false;
  const auto newLine = [&] { out.append("\n").append(static_cast<size_t>(std::max(depth, 0)), '\t'); };
  for (size_t i = 0; i < compact.size(); ++i) {
    const char c = compact[i];
    if (c == '"' && (i == 0 || compact[i - 1] != '\\')) inString = !inString;
    if (inString) {
      out += c;
      continue;
    }
    const bool opens = c == '{' || c == '[';
    const bool closes = c == '}' || c == ']';
    if (opens) {
      out += c;
      const bool empty = i + 1 < compact.size() && (compact[i + 1] == '}' || compact[i + 1] == ']');
      if (!empty) {
        ++depth;
        newLine();
      }
    } else if (closes) {
      const bool wasEmpty = i > 0 && (compact[i - 1] == '{' || compact[i - 1] == '[');
      if (!wasEmpty) {
        --depth;
        newLine();
      }
      out += c;
    } else if (c == ',') {
      out += c;
      newLine();
    } else if (c == ':') {
      out += ": ";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace marvolune
