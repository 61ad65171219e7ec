#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "kit/prelude.h"

namespace engine {
struct Language;
}

namespace marvolune {

class DebugView;
struct CheckUsrDataSignal;

// The debug panel's presses that act on the models at once, without the mediator's events: grants, clears, resets
// and checks for the log. They change the save, the switches and the preferences directly, outside the game's own
// checks; those that don't say otherwise leave saving to the next save of any part of the game.
class PanelActions {
 public:
  explicit PanelActions(DebugView& view) : _view(view) {}

  // The panel's row of captioned tools, added beside its back button.
  void AddCaptionedTools();

  void AddSong();
  void AddWeapon();
  void UnlockAllGift();
  void SwitchNoAds();
  void ResetAdCdTime();
  void ClearAllWeapons();
  void ClearBeginner();
  void ClearRedeemData();
  void ClearAllSong();
  void ClearSongBox();
  void ChangeAdsFeature();
  void ResetRemote();
  void SetTestUsrId();
  void LogUsrId();
  void LogDevName();
  void ModifyRecordLevel();

  void ClearConfig();
  void ClearAllData();
  void AddOrSubExp();
  void ClearPower();
  void UnlockAllSong();
  void TimeTest();
  void TestLang();
  void ClearDailyData();
  void TestLight();
  void TestDesPop();
  void TestLogAllFont();
  void TestSongList();

  // The save check's daily reset, run now whatever the date: the switch that forces it is on for this check alone.
  static void ForceDailyReset(CheckUsrDataSignal& checkUsrData);
  // "3,0,5" from {3, 0, 5}.
  static std::string Joined(const std::vector<int>& numbers);
  // Writes the pieces of "3,0,5" over the numbers in place. Pieces beyond the list, and pieces that aren't whole
  // numbers, are left out.
  static void Overwrite(std::vector<int>& numbers, std::string_view text);
  // The caption of the no-ads switch.
  static std::string NoAdCaption(bool noAds);
  // The language that the game takes a device's locale ("pt_BR") for; none if it speaks no such language.
  static const engine::Language* LanguageOfLocale(std::string_view locale);
  // The device's own clock, for the checks: the game's clock may be the time server's.
  static std::string TimeStamp(DateTime now);

 private:
  DebugView& _view;
};

}  // namespace marvolune
