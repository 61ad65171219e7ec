#pragma once

#include <cstdint>
#include <string>

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Dropdown;
class Text;
}  // namespace engine

namespace marvolune {

class IConfigModel;
class IDataModel;
class ILevelConfigModel;
class IUsrDataModel;
struct ReCheckShareRDSignal;

// A count in at most four figures: 999, 1.0K, 1000.0K, 1.0M, 2.5B. Halves of the last figure round away from zero.
std::string NumFtr(int64_t n);

// The player's lifetime results, with a share button whose first success of the week pays diamonds.
class StatsBoardPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::StatsBoardPop;

  Signal<int> SwitchDifBoardSignal;  // a difficulty

  BINDER_INJECT void Init() override;
  void SetTotalFullComboText(int fcNum, int allNum);
  void SetAveHitRate(float rate);
  void SetTotalBestScore(int64_t score);
  void RefreshDifBoard(int fcNum, int passNum, int allNum, int deathCount);
  void SetCutGradeNum(int64_t cube, int64_t jiucai, int64_t sting);
  // What the share sheet said: whether the picture was shared.
  void ShareCallBack(bool shared, const std::string& shareTarget);

  bool isShareing = false;

 private:
  void InitDropDown();
  void UpadateShareText();
  void HideShareText();
  Routine Share();
  static bool WeeklyRewardTaken();

  ON_CLICK("CloseBtn") void OnClose() { Close(); }
  ON_CLICK("ShareBtn") void ShareFaceBook();

  BIND_VIEW("Dropdown") Ref<Dropdown> _dropdown;
  BIND_VIEW("ShareTextBg") Ref<Object> _shareTextBg;
  BIND_VIEW("NumText") Ref<Text> _numText;
  // The figure of each group of the board.
  BIND_VIEW("ScrollView/TotalFullCombo/Number") Ref<Text> _totalFullCombo;
  BIND_VIEW("ScrollView/AverageHitRate/Number") Ref<Text> _averageHitRate;
  BIND_VIEW("ScrollView/TotalBestScore/Number") Ref<Text> _totalBestScore;
  BIND_VIEW("ScrollView/FullCombo/Number") Ref<Text> _fullCombo;
  BIND_VIEW("ScrollView/Passed/Number") Ref<Text> _passed;
  BIND_VIEW("ScrollView/DeathCount/Number") Ref<Text> _deathCount;
  BIND_VIEW("ScrollView/CubeCut/Number") Ref<Text> _cubeCut;
  BIND_VIEW("ScrollView/JiucaiCut/Number") Ref<Text> _jiucaiCut;
  BIND_VIEW("ScrollView/StingCut/Number") Ref<Text> _stingCut;
  Inject<ReCheckShareRDSignal> _reCheckShareRD;  // the menu's, which the board opens over
};

class StatsBoardPopMediator : public Mediator<StatsBoardPopView> {
  void OnRegister() override;
  void SwitchDifBoard(int difficulty);

  Inject<IUsrDataModel> usrDataModel;
  Inject<ILevelConfigModel> levelConfigModel;
};

Node StatsBoardPopTemplate();

}  // namespace marvolune
