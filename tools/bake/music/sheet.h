#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// The plain text that scores, styles, instruments and sounds are written in:
//
//   # A comment.
//   [block name]
//   key word word option=1.5
//
// Every fault throws with the file and line.
class Sheet {
 public:
  struct Line {
    std::string place;  // "file:line"
    std::string key;
    std::vector<std::string> words;
    std::vector<std::pair<std::string, std::string>> options;

    const std::string& Word(size_t index) const;
    double Number(size_t index) const { return ToNumber(Word(index)); }
    double ToNumber(std::string_view word) const;
    double Option(std::string_view name, double fallback) const;
    // All the words, as one text.
    std::string Text() const;
    // The position of `word` among `names`.
    int Choice(std::string_view word, std::span<const std::string_view> names) const;
    [[noreturn]] void Fail(std::string_view reason) const;
  };

  struct Block {
    std::string place;
    std::string name;
    std::vector<Line> lines;

    const Line* Find(std::string_view key) const;
    const Line& Get(std::string_view key) const;
  };

  Sheet(std::string_view text, std::string_view fileName);

  // The lines before the first block.
  const Block& Head() const { return _blocks.front(); }
  std::span<const Block> Blocks() const { return std::span(_blocks).subspan(1); }
  const Block* Find(std::string_view name) const;
  const Block& Get(std::string_view name) const;

 private:
  std::vector<Block> _blocks;
};

}  // namespace bake
