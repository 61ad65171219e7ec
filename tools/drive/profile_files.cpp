/*
 * Sets up and checks files in the profile folder of the running game on behalf of a script.
 * Nothing is returned: a function that comes back has succeeded, and a failure is thrown as a
 * DriveError that names the file or line concerned. StartMailServer and ExpectMail share the
 * profile's "mail" folder, so the server has to be started before a mail is awaited.
 */
#include "drive/profile_files.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>

#include "drive/mail_server.h"
#include "engine/input/application.h"
#include "engine/render/bitmap.h"
#include "platform/storage/files.h"

namespace drive {
namespace {

// The folder is asked for at each call, so the application must be running. An absolute `file`
// would replace the folder instead of being joined to it.
std::filesystem::path InProfile(std::string_view file) {
  return std::filesystem::path(engine::Application::Get().ProfileFolder()) / file;
}

// Only whole lines count: in "a\nab\na" the line "a" is found twice.
int CountLines(const std::string& text, std::string_view wanted) {
  int count = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == wanted) ++count;
  }
  return count;
}

}  // namespace

void StartMailServer() {
  const std::filesystem::path folder = InProfile("mail");
  // The folder is all that tells StopMailServer which server is meant, so an earlier one is
  // stopped before its folder goes.
  StopMailServer(folder);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  if (!MakeCertificate(folder, "")) throw DriveError("can't make the mail server's certificate");
  MailServer server(folder, true);
  if (server.port.empty()) throw DriveError("the mail server didn't start");
  server.Release();

  engine::Json flavor = engine::Json::Object();
  // Members that the flavour already has are kept; just the four for mail are set anew.
  if (const auto text = platform::ReadFile(InProfile("flavor.json"))) flavor = engine::Json::Parse(*text);
  flavor.Set("feedbackMailHost", engine::Json("localhost:" + server.port))
      .Set("feedbackMailAccount", engine::Json("feedback@example.test"))
      .Set("feedbackMailPassword", engine::Json("right horse"))
      .Set("feedbackMailCaFile", engine::Json((folder / "cert.pem").string()));
  if (!platform::WriteFile(InProfile("flavor.json"), flavor.Dump())) throw DriveError("can't write the flavour");
}

void ExpectMail(Driver& driver, std::string_view line, double seconds) {
  const std::filesystem::path folder = InProfile("mail");
  const auto found = [&] {
    // Mails are numbered from 1 without gaps, so the first missing number ends the search. Each
    // round looks at all of them again, and a mail from before the call counts too.
    for (int number = 1; std::filesystem::exists(folder / fmt::format("mail-{}.eml", number)); ++number) {
      if (CountLines(ReadAll(folder / fmt::format("shown-{}.txt", number)), line) > 0) return true;
    }
    return false;
  };
  // The game sends from a thread of its own, and reports on a frame: frames run while the server is awaited.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The mails are looked at before the clock, so one that is already there passes even with 0
  // seconds.
  while (!found()) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw DriveError(fmt::format("no mail shows \"{}\" after {} s", line, seconds));
    }
    usleep(2000);
    driver.Frames(1);
  }
}

// A `count` of 0 demands that the line is absent, but the file must still exist.
void ExpectFileLines(std::string_view file, int count, std::string_view line) {
  const std::optional<std::string> text = platform::ReadFile(InProfile(file));
  if (!text) throw DriveError(fmt::format("there is no file {}", file));
  const int found = CountLines(*text, line);
  if (found != count) throw DriveError(fmt::format("{} holds \"{}\" {} times, not {}", file, line, found, count));
}

void ExpectPicture(std::string_view file, int width, int height) {
  const std::optional<std::string> bytes = platform::ReadFile(InProfile(file));
  if (!bytes) throw DriveError(fmt::format("there is no file {}", file));
  const std::optional<engine::Bitmap> picture = engine::Bitmap::Decode(*bytes);
  if (!picture) throw DriveError(fmt::format("{} is no picture", file));
  if (picture->width != width || picture->height != height) {
    throw DriveError(fmt::format("{} is {}x{}, not {}x{}", file, picture->width, picture->height, width, height));
  }
  const auto& pixels = picture->bytes;
  // The format's numeric value serves as the bytes per pixel. With 4, the second pixel starts at
  // byte 4 and is compared with bytes 0 to 3.
  const size_t step = static_cast<size_t>(picture->format);
  bool varied = false;
  // Every pixel is held against the first, and one that differs is enough. A picture of a single
  // pixel therefore counts as one colour.
  for (size_t at = step; at + step <= pixels.size() && !varied; at += step) {
    varied = !std::equal(pixels.begin() + at, pixels.begin() + at + step, pixels.begin());
  }
  if (!varied) throw DriveError(fmt::format("{} is all of one colour", file));
}

void MakeUnwritable(std::string_view folder) {
  namespace fs = std::filesystem;
  const fs::path path = InProfile(folder);
  std::error_code error;
  fs::create_directories(path, error);
  if (!fs::is_directory(path, error)) throw DriveError(fmt::format("{} is no folder", folder));
  // The folder must be empty because it may have to be removed below, and fs::remove takes no
  // folder that holds something.
  if (!fs::is_empty(path, error)) throw DriveError(fmt::format("{} already holds files", folder));
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec, error);
  if (error) throw DriveError(fmt::format("can't take the rights to write {}: {}", folder, error.message()));
  // A refusal means that the rights do their work. Otherwise the folder makes way for a file of
  // the same name.
  if (access(path.c_str(), W_OK) != 0) return;
  fs::remove(path, error);
  if (!platform::WriteFile(path, "in the way of a folder")) throw DriveError(fmt::format("can't block {}", folder));
}

}  // namespace drive
