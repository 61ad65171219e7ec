/*
 * Reads files whole, and replaces them by way of a draft beside the target.
 */
#include "binder/weaver/files.h"

#include <fstream>
#include <sstream>

#include "binder/weaver/module.h"

namespace binder {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void ReplaceFile(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::path draft = path.string() + ".new";
  std::ofstream file(draft, std::ios::binary);
  file << text;
  // Closing flushes the last of the text, so a failure there shows in the state of `file`, which
  // is tested before the rename.
  file.close();

  std::error_code error;
  if (file) std::filesystem::rename(draft, path, error);
  if (!file || error) {
    std::filesystem::remove(draft, error);
    throw WeaveError("can't write " + path.string());
  }
}

void ReplaceFileIfChanged(const std::filesystem::path& path, std::string_view text) {
  // A missing file reads as nullopt, which equals no text, so it gets written.
  if (ReadFile(path) != text) ReplaceFile(path, text);
}

}  // namespace binder
