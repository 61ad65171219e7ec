/*
 * Shows the equipped emote over the runner's head and opens the picker for it. An emote appears
 * only when it is both asked for and allowed, and the outcome is kept in _showing, which
 * FollowHead reads each frame. Withdrawing the permission does not hide an emote by itself; that
 * takes the next SetShowMeme.
 */
#include "run/run_meme.h"

#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "level/level_signals.h"
#include "popups/framework/pop_model.h"
#include "run/run_record.h"
#include "run/run_screen.h"

namespace marvolune {
namespace {

constexpr int kMemeFromGameScene = 1;

}  // namespace

RunMeme::RunMeme(Owner& parent, RunScreen& screen) : Owner(parent), _screen(screen) {}

void RunMeme::SetShowMeme(bool flag, MemeType type) {
  _showing = flag && _isAllowShow;
  if (_showing) {
    // Must come before the name is read, as it may fill in the start emote of a player who owns
    // none.
    CheckNewMeme();
    _screen.SetMemeImage(GetMemeName(type));
    _screen.PlayMemeAnim();
  } else {
    _screen.HideMeme();
  }
}

void RunMeme::FollowHead() {
  if (!_showing) return;
  // The screen may have no follower to give, and then this frame sends nothing.
  if (IHeadFollower* follower = _screen.MemeFollower()) fellowHead->Dispatch(follower);
}

void RunMeme::CheckNewMeme() {
  IUsrDataModel& usr = *usrDataModel;
  if (usr.PassBeginnerGuide && usr.UsrMemeOwned.empty()) usr.CurrentMeme.StartMeme = MemeNameStr::DefaultMemeList[0];
}

std::string RunMeme::GetMemeName(MemeType type) const {
  const MemeEquipData& meme = usrDataModel->CurrentMeme;
  switch (type) {
    case MemeType::START: return meme.StartMeme;
    case MemeType::COMPLETE: return meme.CompleteMeme;
    case MemeType::FULLCOMBO: return meme.FullComboMeme;
  }
  return {};
}

void RunMeme::ShowMemeSetting() {
  IsFirstMemePop();
  showMeme->Dispatch(false, MemeType::START);
  popSignal->Open(PrefabsPaths::MemePop, _screen.GetCanvas(), kMemeFromGameScene);
}

void RunMeme::IsFirstMemePop() {
  // The guide's breathing effect is stopped and the save synced on the first opening alone; later
  // ones return here.
  if (usrDataModel->PassedMemeGuide) return;
  usrDataModel->PassedMemeGuide = true;
  _screen.LoopMemeBreathEffect(false);
  syncUsrData->Dispatch();
}

}  // namespace marvolune
