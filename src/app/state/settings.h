#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/record.h"

namespace marvolune {

enum class PlatForms { Android, iOS };

// Which platform's content, store and scene folders the game uses.
struct PlatformSetting {
  static constexpr PlatForms PlatForm = PlatForms::Android;
  static constexpr char Os[] = "Android";
  // Whether VIP is hidden on this platform: a setting of the build, on unless its flavour says otherwise.
  static bool IsHideAndriod();
  static constexpr char FakePath[] = "FakePrefabs";

  static PlatformSetting& Get();

  static bool IsHideIOS() { return Get().InvertPlatform; }
  static std::string HideOs() { return IsHideIOS() ? "iOS" : Os; }
  // The template of a scene's piece, such as "Cube". A folder name that is empty, or more than a name, means "-1".
  static std::string GetParkourPath(std::string_view dirName, std::string_view parkour);
  static std::string GetFakePath(std::string_view path) { return GetParkourPath(FakePath, path); }

  bool InvertPlatform = false;  // for debugging: take the other platform's scenes
};

// A version as numbers, "4.0.0" as {4, 0, 0}; a part that isn't a number counts as 0.
using VersionNumber = std::vector<int>;
VersionNumber ParseVersion(std::string_view text);

struct GameSetting {
  static GameSetting& Get();

  // The game's own version, as the build's flavour gives it.
  static VersionNumber CurVersion();
  // Whether `a` is the later version; missing parts count as 0, so "3.7" and "3.7.0" are the same.
  static bool CompareVersion(const VersionNumber& a, const VersionNumber& b);

  int defuatScene = -1;  // the scene look while the player has chosen none
  bool IsUseThumbZip = true;
  bool isSdkInited = false;
  // Switches of the debug tools.
  bool IsLowst = false;
  bool isTestHideSongList = false;
  int DebugIndex = 0;
  std::string DebugMsg;
  FIELDS(defuatScene, IsUseThumbZip, isSdkInited, IsLowst, isTestHideSongList, DebugIndex, DebugMsg)
};

}  // namespace marvolune
