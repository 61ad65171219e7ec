/*
 * Declares the part that drives the story's closing panel, and the template that supplies its
 * nodes. The public setters carry values in, the private click handlers carry taps out to the
 * `GameView`, and the bound refs tie both to nodes of the template by name.
 */
#pragma once

#include <string>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace marvolune {

class GameView;

// The end of a story's live stream: the streamer's new followers, the top donator and the sponsor, and an offer of
// more coins.
class StoryResult : public binder::ObjectParts {
 public:
  explicit StoryResult(GameView& view);
  BINDER_INJECT void BindParts() override;

  void SetTexts(const std::string& playerName, const std::string& topDonator, const std::string& sponsor,
                int followerNum, int newSubcriber);
  void SetSongName(const std::string& title);
  void SetCoin(int usrCurCoin);
  void SetCoinCount(const std::string& count);
  void SetAddCoinText(const std::string& text);
  void DisableAddCoin();

 private:
  ON_CLICK("AddCoinBtn") void AddCoin();
  ON_CLICK("GetNoAdBtn") void BuyNoAds();
  ON_CLICK("HomeBtn") void GoHome();
  ON_CLICK("RestartBtn") void Restart();

  // Held by reference, so the view must outlive this object.
  GameView& _view;
  // The string decides what is bound, not the field's name: `_storySongNameText`, for one, is the
  // node `SongNameText`.
  BIND_VIEW("PlayerNameText") Ref<Text> _playerNameText;
  BIND_VIEW("SongNameText") Ref<Text> _storySongNameText;
  BIND_VIEW("FollowerNumText") Ref<Text> _followerNumText;
  BIND_VIEW("NewSubScriberNumText") Ref<Text> _newSubScriberNumText;
  BIND_VIEW("SponsorNameText") Ref<Text> _sponsorNameText;
  BIND_VIEW("GameOverCoinText") Ref<Text> _storyStepTwoCoinText;
  BIND_VIEW("GetNoAdBtn") Ref<Object> _getNoAdBtn;
  BIND_VIEW("AddCoinBtn") Ref<Button> _storyCompleteAddCoinBtn;
  BIND_VIEW("AddCoinText") Ref<Text> _addCoinText;
  BIND_VIEW("CoinCount") Ref<Text> _storyGetCoinCountText;
  BIND_VIEW("TopDonatorNameText") Ref<Text> _topDonatorNameText;
  // The same node is bound as a button to switch off its clicks, while its amount is reached
  // separately through `GameOverCoinText`.
  BIND_VIEW("CoinAreaBtn") Ref<Button> _balance;
  BIND_VIEW("CoinAreaBtn/PlusIcon") Ref<Object> _balancePlus;
};

Node StoryResultTemplate();

}  // namespace marvolune
