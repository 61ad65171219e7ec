#pragma once

#include "engine/core/date_time.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IConfigModel;
class IUsrDataModel;

// The counters of this launch, which gate ads, offers and tips.
class ISessionModel {
 public:
  virtual ~ISessionModel() = default;

  // Whether the player is still too new to be shown interstitials.
  virtual bool RookieTime() const = 0;

  int PlayCount = 0;       // runs finished
  int StartGameCount = 0;  // runs started from the menu
  int CloseInterstitialAdCount = 0;
  int TipsIndex = 0;  // the next loading tip
  bool ReportedInGameSetting = false;
  DateTime TouchStartGameDateTime;  // when the runner set off
  bool IsPlayInterAdAfterReward = true;
  float LaserShakeOffset = 0.4f;   // sideways movement from which the lasers follow
  float WeaponDragOffset = 0.05f;  // how far a drag turns an item's preview
  int OpenNoADPopCount = 0;
  bool IsAddPriceDiscount = false;  // the no-ads price has stepped by the launch rule in this launch
  int ShowGameCompleteNoADPanelCount = 0;
  TimeSpan LaunchDeltaTimeSpan;  // since the previous launch
};

class SessionModel final : public ISessionModel {
 public:
  bool RookieTime() const override;

 private:
  Inject<IConfigModel> configModel;
  Inject<IUsrDataModel> usrDataModel;
};

}  // namespace marvolune
