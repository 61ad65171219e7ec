#include "app/util/file_tool.h"

#include <thread>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "platform/net/web.h"
#include "platform/storage/files.h"

namespace marvolune::FileTool {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void Write(std::string_view bytes, const Path& file) {
  if (!platform::WriteFile(file, bytes)) throw std::runtime_error("Can't write " + file.string());
}

}  // namespace

void WriteToFile(std::string_view text, const Path& file) { Write(std::string(kByteOrderMark).append(text), file); }

std::string ReadFileString(const Path& file) {
  std::optional<std::string> text = platform::ReadFile(file);
  if (!text) {
    LogError("{}", file.string());
    return {};
  }
  if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  return std::move(*text);
}

void WriteBytes(std::string_view bytes, const Path& file, const Path& checkDir) {
  if (!checkDir.empty()) std::filesystem::create_directories(checkDir);
  Write(bytes, file);
  Log("WriteToFile {}", file.string());
}

std::string ReadByte(const Path& file) {
  std::optional<std::string> bytes = platform::ReadFile(file);
  if (!bytes) throw std::runtime_error("Can't read " + file.string());
  return std::move(*bytes);
}

void WriteLines(std::span<const std::string> lines, const Path& file) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  Write(text, file);
}

std::vector<std::string> ReadFileLines(const Path& file) {
  std::vector<std::string> lines = Split(ReplaceAll(ReadFileString(file), "\r\n", "\n"), '\n');
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

int FindStrLine(std::span<const std::string> lines, std::string_view find) {
  for (int i = 0; i < std::ssize(lines); ++i) {
    if (Contains(lines[i], find)) return i;
  }
  return -1;
}

bool FindReplace(std::span<std::string> lines, std::string_view find, std::string_view replace) {
  const int index = FindStrLine(lines, find);
  if (index < 0) return false;
  Log("{} -> {}", lines[index], replace);
  lines[index] = replace;
  return true;
}

bool FindReplacePath(const Path& file, std::string_view find, std::string_view replace) {
  std::vector<std::string> lines = ReadFileLines(file);
  if (!FindReplace(lines, find, replace)) return false;
  WriteLines(lines, file);
  return true;
}

bool IsFileExist(const Path& file) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(file, ignored);
}

void DeleteDirectory(const Path& folder) {
  if (!std::filesystem::is_directory(folder)) return;
  std::filesystem::remove_all(folder);
  Log("qwv Delete {}", folder.string());
}

std::string GetUpperDir(const std::string& path) {
  return std::filesystem::is_directory(path) ? path : path.substr(0, path.rfind('/') + 1);
}

std::string ReadFileWebUrl(std::string url) {
  constexpr std::chrono::duration<double> kPollInterval(0.005);
  const auto web = platform::MakeWeb();
  const auto request = web->Send({.url = std::move(url)});
  for (int polls = 0; !request->IsDone(); ++polls) {
    std::this_thread::sleep_for(kPollInterval);
    web->Poll(polls * kPollInterval.count());
  }
  if (!request->Succeeded()) throw std::runtime_error(request->error);
  return request->body;
}

std::string DownloadUrlText(std::string url, const Path& localFile) {
  std::string text = ReadFileWebUrl(std::move(url));
  WriteToFile(text, localFile);
  return text;
}

std::shared_ptr<Texture> LoadTexture(const Path& file) {
  if (std::optional<std::string> bytes = platform::ReadFile(file)) return Texture::FromFile(std::move(*bytes));
  Log("qwv  no path {}", file.string());
  return nullptr;
}

}  // namespace marvolune::FileTool
