#pragma once

#include <deque>
#include <string>
#include <vector>

#include "binder/runtime/binder.h"
#include "engine/inject/view.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Text;
}

namespace marvolune {

class HeartFloat;

// A story song shown as the character's live stream: viewers' comments rising in a column, the viewer count, and
// hearts floating up. Idle until its mediator starts it.
class LiveView : public View {
 public:
  static constexpr int kColumnCells = 10;
  static constexpr double kPlaceWait = 0.04, kRiseStep = 0.02;
  static constexpr float kRisePerStep = 10;

  Signal<> pushDanMuSignal;  // the column is ready for the next comment

  BINDER_INJECT void Init();
  void InitDanMuPanel(std::deque<std::string> greetings, std::vector<std::string> comments,
                      std::vector<std::string> special);
  void DanMuMove(const std::string& comment);
  void ClearDanMuList();
  void PushHeart();
  void GameStartMovePanel(bool horizontal, bool rightOrUp);
  void SetOnlineNumText(int views);
  void LivePanelActive(bool active);
  std::string GenerateSurname();

  int CellsWaiting() const { return static_cast<int>(_cellQue.size()); }
  int CellsShown() const { return static_cast<int>(_bottomCellQue.size()); }

 private:
  Routine AddACell(std::deque<std::string> greetings);
  Routine DanMuMoveing(float distance, std::string comment);
  void Write(Object& cell, const std::string& line);
  float HeightOf(const Object& cell) const;

  BIND_VIEW("DanMuScroll") Ref<Object> _danMuPanel;
  BIND_VIEW("Other") Ref<Object> _otherPanel;
  BIND_VIEW("Cell") Ref<Object> _danMucell;
  BIND_VIEW("HeartPool") Ref<Object> _heartPool;
  BIND_VIEW("Watch/Text") Ref<Text> _onlineNumText;
  Ref<HeartFloat> _heartFloat;

  std::deque<Ref<Object>> _cellQue, _bottomCellQue;
  std::deque<bool> randomQueue;
  std::deque<std::string> commentPool;
  std::vector<std::string> commentArr, specialCommentList;
  float _fontSize = 0;
  float _halfHeight = 0;
  uint32_t _generation = 0;  // of the column: a cleared column ends the moves that were under way
};

Node LivePanelTemplate();

}  // namespace marvolune
