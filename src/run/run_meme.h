#pragma once

#include <string>

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IUsrDataModel;
class RunScreen;
enum class MemeType : uint32_t;
struct PopSignal;
struct ShowMemeSignal;
struct SyncUsrDataSignal;

// The emote over the runner's head, and the emote picker that the ready screen opens.
class RunMeme : public Owner {
 public:
  RunMeme(Owner& parent, RunScreen& screen);

  void SwitchAllowMeme(bool flag) { _isAllowShow = flag; }
  void SetShowMeme(bool flag, MemeType type);
  void ShowMemeSetting();
  std::string GetMemeName(MemeType type) const;

 private:
  void CheckNewMeme();
  void IsFirstMemePop();

  RunScreen& _screen;
  bool _isAllowShow = true;

  Inject<IUsrDataModel> usrDataModel;
  Inject<PopSignal> popSignal;
  Inject<ShowMemeSignal> showMeme;
  Inject<SyncUsrDataSignal> syncUsrData;
};

}  // namespace marvolune
