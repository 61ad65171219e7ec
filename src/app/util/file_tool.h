#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "kit/prelude.h"

namespace engine {
class Texture;
}

// Files outside the package, by full path. Whatever writes replaces the file whole, and throws if it can't.
namespace marvolune::FileTool {

using Path = std::filesystem::path;

// UTF-8 with a byte-order mark, which reading skips. A file that can't be read is logged and reads as empty.
void WriteToFile(std::string_view text, const Path& file);
std::string ReadFileString(const Path& file);

// Makes `checkDir` first, if one is given.
void WriteBytes(std::string_view bytes, const Path& file, const Path& checkDir = {});
std::string ReadByte(const Path& file);

void WriteLines(std::span<const std::string> lines, const Path& file);
std::vector<std::string> ReadFileLines(const Path& file);
// The first line that contains `find`: its index or -1, or whether it was replaced, whole, by `replace`.
int FindStrLine(std::span<const std::string> lines, std::string_view find);
bool FindReplace(std::span<std::string> lines, std::string_view find, std::string_view replace);
bool FindReplacePath(const Path& file, std::string_view find, std::string_view replace);

bool IsFileExist(const Path& file);
void DeleteDirectory(const Path& folder);
// The path itself for a folder; else up to and including its last "/".
std::string GetUpperDir(const std::string& path);

// These wait for the whole answer, and so are not for use during play. They throw if the request fails.
std::string ReadFileWebUrl(std::string url);
std::string DownloadUrlText(std::string url, const Path& localFile);

// From a PNG or JPEG file; null if it is missing or damaged.
std::shared_ptr<Texture> LoadTexture(const Path& file);

}  // namespace marvolune::FileTool
