/*
 * Parses the plain text of blocks, keys, words and options, and answers typed questions about it.
 * The constructor cuts the text into rows and files each parsed line under the latest block.
 * Values stay text until a caller asks for a number or a choice, so a malformed one is found only
 * when it is read. For that, lines and blocks keep their place, which the thrown message starts
 * with.
 */
#include "bake/music/sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace bake {
namespace {

// Returns the text before the first separator and moves `text` past both, so "a b" gives "a" and
// leaves "b". Without a separator it takes everything.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view taken = text.substr(0, text.find(separator));
  // The clamp matters when no separator was found: one more than the size would run past the end.
  text.remove_prefix(std::min(text.size(), taken.size() + 1));
  return taken;
}

Sheet::Line ReadLine(std::string_view text, std::string place) {
  Sheet::Line line{.place = std::move(place)};
  while (!text.empty()) {
    std::string_view word = TakeUntil(text, ' ');
    // Only a lone # starts a comment, so "#x" stays an ordinary word.
    if (word == "#") break;
    if (word.empty()) continue;
    if (line.key.empty()) {
      line.key = word;
    } else if (word.find('=') != word.npos) {
      // The first = divides, so "a=b=c" is option a with the value "b=c".
      const std::string_view name = TakeUntil(word, '=');
      line.options.emplace_back(name, word);
    } else {
      line.words.emplace_back(word);
    }
  }
  return line;
}

}  // namespace

const std::string& Sheet::Line::Word(size_t index) const {
  if (index >= words.size()) Fail(fmt::format("'{}' needs {} values", key, index + 1));
  return words[index];
}

double Sheet::Line::ToNumber(std::string_view word) const {
  double number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // Trailing characters are a fault, so "1.5x" is refused rather than read as 1.5.
  if (error != std::errc() || end != word.end()) Fail(fmt::format("'{}' is not a number", word));
  return number;
}

double Sheet::Line::Option(std::string_view name, double fallback) const {
  for (const auto& [optionName, value] : options) {
    // When a name is given twice, the first one wins.
    if (optionName == name) return ToNumber(value);
  }
  return fallback;
}

std::string Sheet::Line::Text() const { return fmt::format("{}", fmt::join(words, " ")); }

int Sheet::Line::Choice(std::string_view word, std::span<const std::string_view> names) const {
  const auto found = std::find(names.begin(), names.end(), word);
  if (found == names.end()) Fail(fmt::format("'{}' is none of {}", word, fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

void Sheet::Line::Fail(std::string_view reason) const {
  throw std::runtime_error(fmt::format("{}: {}", place, reason));
}

const Sheet::Line* Sheet::Block::Find(std::string_view key) const {
  const auto found = std::ranges::find(lines, key, &Line::key);
  return found == lines.end() ? nullptr : &*found;
}

const Sheet::Line& Sheet::Block::Get(std::string_view key) const {
  if (const Line* line = Find(key)) return *line;
  throw std::runtime_error(fmt::format("{}: '{}' is missing", place, key));
}

// The nameless first block takes the lines before any heading, so `Head` and `back` have a block
// from the start.
Sheet::Sheet(std::string_view text, std::string_view fileName) : _blocks{{.place = std::string(fileName)}} {
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view row = TakeUntil(text, '\n');
    const std::string place = fmt::format("{}:{}", fileName, number);
    if (row.starts_with('[')) {
      _blocks.push_back({.place = place, .name = std::string(row.substr(1, row.find(']') - 1))});
    } else if (Line line = ReadLine(row, place); !line.key.empty()) {
      _blocks.back().lines.push_back(std::move(line));
    }
  }
}

const Sheet::Block* Sheet::Find(std::string_view name) const {
  const auto found = std::ranges::find(_blocks, name, &Block::name);
  return found == _blocks.end() ? nullptr : &*found;
}

const Sheet::Block& Sheet::Get(std::string_view name) const {
  if (const Block* block = Find(name)) return *block;
  throw std::runtime_error(fmt::format("{}: [{}] is missing", Head().place, name));
}

}  // namespace bake
