#pragma once

#include <string>

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IUsrDataModel;
class RunScreen;
enum class MemeType : uint32_t;
struct FellowHeadTFSignal;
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
  // Each frame that no ad plays: while an emote shows, it is kept over the runner's head.
  void FollowHead();
  bool Showing() const { return _showing; }

 private:
  void CheckNewMeme();
  void IsFirstMemePop();

  RunScreen& _screen;
  bool _isAllowShow = true;
  bool _showing = false;

  Inject<IUsrDataModel> usrDataModel;
  Inject<PopSignal> popSignal;
  Inject<ShowMemeSignal> showMeme;
  Inject<FellowHeadTFSignal> fellowHead;
  Inject<SyncUsrDataSignal> syncUsrData;
};

}  // namespace marvolune
