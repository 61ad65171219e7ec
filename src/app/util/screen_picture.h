#pragma once

#include <filesystem>
#include <string>

#include "kit/prelude.h"

namespace marvolune {

// The name of a shared picture in the player's pictures folder.
inline constexpr const char* kSharedPictureName = "Marvolune_Share.png";

// The player's pictures folder: `XDG_PICTURES_DIR`, else "Pictures" in the home folder.
std::filesystem::path PicturesFolder();
// Where a shared picture is kept: the player's pictures folder.
std::filesystem::path SharedPicturePath();
// Writes the PNG's bytes at that path, making its folder; false if they couldn't be written.
bool WritePicture(const std::filesystem::path& path, const std::string& png);
// Keeps a picture of the screen as drawn by now at that path; false if it couldn't be kept. The kept picture stands
// for the share sheet, so call it at the end of a frame in which the screen to share was drawn.
bool KeepScreenPicture(const std::filesystem::path& path);

}  // namespace marvolune
