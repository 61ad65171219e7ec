#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace marvolune {

enum class PlatForms { Android, iOS };

// Which platform's content, store and scene folders the game uses.
struct PlatformSetting {
  static constexpr PlatForms PlatForm = PlatForms::Android;
  static constexpr char Os[] = "Android";
  // Whether VIP is hidden on this platform: a setting of the build, on unless its flavour says otherwise.
  static bool IsHideAndriod();
  static constexpr char IOSMenuCanvasPath[] = "Prefabs/menu/MenuCanvasGroup_iOSHide";
  static constexpr char FakePath[] = "FakePrefabs";

  static PlatformSetting& Get();

  static bool IsHideIOS() { return Get().InvertPlatform; }
  static std::string HideOs() { return IsHideIOS() ? "iOS" : Os; }
  // The template of a scene's piece, such as "Cube". A folder name that is empty, or more than a name, means "-1".
  static std::string GetParkourPath(std::string_view dirName, std::string_view parkour);
  static std::string GetFakePath(std::string_view path) { return GetParkourPath(FakePath, path); }

  bool InvertPlatform = false;  // for debugging: take the other platform's scenes
};

// "3.8" or "3.8.0.1". A part that is left out counts as -1, so 3.8 comes before 3.8.0.
struct Version {
  static std::optional<Version> Parse(std::string_view text);

  std::array<int, 4> parts{0, 0, -1, -1};

  auto operator<=>(const Version&) const = default;
};

struct GameSetting {
  static GameSetting& Get();

  // Whether the machine is on a network.
  static bool IsNetContent();
  static Version CurVersion();
  static bool CompareVersion(const Version& curVer, const Version& cmpVer) { return curVer > cmpVer; }

  int defuatScene = -1;  // the scene look while the player has chosen none
  bool IsUseThumbZip = true;
  bool isSdkInited = false;

  // For debugging.
  bool IsLowst = false;
  bool isTestHideSongList = true;
  int DebugIndex = 0;
  std::string DebugMsg;
};

}  // namespace marvolune
