#pragma once

#include "app/signals/app_signals.h"
#include "engine/inject/context.h"

namespace marvolune {

class IConfigModel;
class IUsrDataModel;
struct SyncUsrDataSignal;

// Whether the game has the focus now.
struct AppTimeStampSignal : Signal<bool> {};

// Turns the focus, pauses and the quit into signals, for the life of the game.
class AppBootstrap : public ContextView {
 private:
  void OnAwake() override;
  void OnFocus(bool hasFocus);
  void OnPause(bool paused);
  void OnQuit();
  void SetBackground(bool inBackground);

  Inject<IConfigModel> config;
  Inject<IUsrDataModel> usr;
  Inject<AppTimeStampSignal> timeStamp;
  Inject<ApplicationFocusSignal> focusChanged;
  Inject<ApplicationPauseSignal> pauseChanged;
  Inject<ApplicationQuitSignal> quitting;
  Inject<ApplicationToBackgroundSignal> toBackground;
  Inject<SyncUsrDataSignal> syncUsrData;
  bool _inBackground = false;
};

}  // namespace marvolune
