/*
 * Chooses a folder for shared pictures and writes the captured screen there as a PNG, reporting
 * failure by the result of `WritePicture`.
 */
#include "app/util/screen_picture.h"

#include <cstdlib>
#include <fstream>

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"

namespace marvolune {

std::filesystem::path PicturesFolder() {
  std::filesystem::path folder;
  // A variable that is set but empty counts as unset.
  if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) {
    folder = pictures;
  } else if (const char* home = std::getenv("HOME")) {
    folder = std::filesystem::path(home) / "Pictures";
  } else {
    folder = std::filesystem::temp_directory_path();
  }
  return folder;
}

std::filesystem::path SharedPicturePath() { return PicturesFolder() / kSharedPictureName; }

bool WritePicture(const std::filesystem::path& path, const std::string& png) {
  std::error_code error;
  // The error code keeps this from throwing; if the folder can't be made, opening the file fails
  // and the result is false.
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << png;
  // Closing flushes the buffer, so a write that fails only now still shows in `good()`.
  file.close();
  return file.good() && std::filesystem::exists(path, error);
}

bool KeepScreenPicture(const std::filesystem::path& path) { return WritePicture(path, CaptureScreen().EncodePng()); }

}  // namespace marvolune
