/*
 * Declares a page that is handed ready values through its setters and reports or acts on presses
 * through private click handlers. The fields marked BIND_VIEW name the scene objects that the page
 * works on, and the ON_CLICK strings name the buttons that lead to each handler. Two offers, for
 * coins and for diamonds, have matching sets of parts and share the helpers Grey and CountOffer.
 * Work that takes time, the count-up and the growth of the bar, is declared as a Routine, while
 * the setters return nothing.
 */
#pragma once

#include <string>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "catalogue/records/level_rows.h"
#include "data/config/config_records.h"
#include "engine/inject/inject.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"
#include "run/view/battle_pass_result.h"

namespace engine {
// Forward declarations are enough here because the fields hold these types only through Ref and
// the helpers take them by reference. A source file that calls into a button, image or text has to
// include that type's own header.
class Animator;
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace marvolune {

class EnoughDiamondUI;
class GameView;
class IRunModel;
struct PopSignal;

// The running value of an offer's count-up after each of its 20 steps, then the exact target: the steps are added
// in single precision, as the count has always shown them.
std::vector<int> OfferCountSteps(int from, int to);

// The result's second step: what the player now owns, the two offers of more coins and diamonds, the battle pass's
// bar filling up, the offers of VIP and of no ads, and more songs to play.
class ResultStepTwo : public binder::ObjectParts {
 public:
  static constexpr float kCellGap = 19;  // above each of the further songs

  explicit ResultStepTwo(GameView& view);
  // The override takes part in injection, like BindParts in RevivePanel. Code that uses a bound
  // field belongs after this step.
  BINDER_INJECT void BindParts() override;

  void SetCoin(int usrCurCoin);
  void SetDiamond(int usrCurDiamond);
  void SetPower(int power, int maxPower);
  void PowerFlyAnim();
  void SetDoubleCoinText(const std::string& text);
  void SetExtraDiamondText(const std::string& text);
  // The offer was taken: its button goes quiet and the number counts up. Each returns the count's steps.
  void TakeDoubleCoin(int coin, int afterCoin);
  void TakeExtraDiamond(int diamond, int afterDiamond);
  void SetDiamondAdsActive(bool active);
  void SetDiamondAdsTimeOut(bool active);
  void SetDiamondCompleteTimeOut(bool active);
  void SetRestExtraDiamondTimes(int times);
  void ShowVip(bool active);
  void ShowNoAdOffer(bool active);
  // The price comes in as finished text, so currency sign, grouping and any words around the
  // figure are the caller's choice.
  void ShowNoAdPrice(const std::string& price);
  void SetPurchased();
  void SetBattlePass(const BattlePassResult& record, float waitTime);
  void SetSongs(const LevelRows& levelModels, bool showNoAdPanel, const Node& levelOriginGo);
  void SetGift(const GiftPtr& offer, const Node& card);
  void SetSongTitle(const std::string& title, const std::string& artist);
  void SetCoinCount(int coin);
  void SetDiamondCount(int diamond);

  // The tip that diamonds are enough for a song box, over the page.
  BIND_VIEW("SongBoxEnoughDiamond") Ref<EnoughDiamondUI> enoughDiamond;
  // The story result's coin texts follow this step's.
  std::function<void(const std::string&)> onCoinCount;

 private:
  // The string is the name of the pressed object. It has to match the name in the page's node
  // tree, so a rename there needs the same change here.
  ON_CLICK("PowerAreaBtn") void PowerPop();
  ON_CLICK("CoinAreaBtn") void JumpCoinStore();
  ON_CLICK("DiamondAreaBtn") void JumpDiamondStore();
  ON_CLICK("DoubleCoinBtn") void DoubleCoin();
  ON_CLICK("ExtraDiamondBtn") void ExtraDiamond();
  ON_CLICK("HomeBtn") void GoHome();
  ON_CLICK("RestartBtn") void Restart();
  ON_CLICK("VipPanel") void GetVip();
  ON_CLICK("NewPriceBtn") void BuyNoAds();
  ON_CLICK("ClaimRewardBtn") void ClaimReward();
  ON_CLICK("JumpToStoreYesBtn") void JumpToStore();
  ON_CLICK("JumpToStoreNoBtn") void CloseEnoughDiamond();
  // The parameters follow the five parts kept for each offer: button, highlight, label, currency
  // text and ad icon. That lets the same helper serve the coin offer and the diamond offer; a new
  // part that must go quiet has to be added for both.
  void Grey(Button& button, Object& highlight, Text& label, Text& currency, Image& adIcon);
  // Both figures are whole numbers. A filled fraction such as 30 of 40 needs a floating-point
  // division, since 30 / 40 in int is 0.
  void SetExpBar(int exp, int cap);
  Routine CountOffer(Ref<Text> text, int from, int to, bool mirror);
  // The record is taken by value, unlike in SetBattlePass. A routine can still be running after
  // the call that started it has returned, and a reference to the caller's record could then
  // dangle.
  Routine ExpGrow(BattlePassResult record);

  // Held by reference and not owned: the view has to outlive this page.
  GameView& _view;
  Inject<PopSignal> popSignal;
  Inject<IRunModel> runModel;

  BIND_VIEW("StepTwoSongNameText") Ref<Text> _stepTwoSongNameText;
  BIND_VIEW("StepTwoSingerNameText") Ref<Text> _stepTwoSingerNameText;
  BIND_VIEW("GameOverCoinText") Ref<Text> _gameOverCoinText;
  BIND_VIEW("GameOverPowerText") Ref<Text> _gameOverPowerText;
  BIND_VIEW("GameOverDiamondText") Ref<Text> _gameOverDiamondText;
  BIND_VIEW("CompleteScrollView/MoreSongs") Ref<Object> _moreSongs;
  BIND_VIEW("CompleteScrollView/GameCompleteGift") Ref<Object> _giftHolder;
  BIND_VIEW("PowerAreaBtn") Ref<Object> _powerJumpBtn;
  BIND_VIEW("CoinAreaBtn") Ref<Object> _coinJumpBtn;
  BIND_VIEW("DiamondAreaBtn") Ref<Object> _diamondJumpBtn;
  BIND_VIEW("CoinCount") Ref<Text> _coinText;
  BIND_VIEW("DoubleCoinBtn") Ref<Button> _doubleCoinBtn;
  // The path includes the parent because the diamond offer has a child of the same name,
  // DoubleBtnHighLight. PlayImage also occurs under both buttons, so the bare names would be
  // ambiguous.
  BIND_VIEW("DoubleCoinBtn/DoubleBtnHighLight") Ref<Object> _doubleCoinHighlight;
  BIND_VIEW("DoubleCoinText") Ref<Text> _doubleCoinText;
  BIND_VIEW("DoubleCoinBtn/CoinText") Ref<Text> _doubleCoinCurrency;
  BIND_VIEW("DoubleCoinBtn/PlayImage") Ref<Image> _doubleCoinAdIcon;
  BIND_VIEW("DiamondGet") Ref<Object> _diamondGet;
  BIND_VIEW("DiamondCount") Ref<Text> _diamondText;
  BIND_VIEW("ExtraDiamondBtn") Ref<Button> _extraDiamondBtn;
  BIND_VIEW("ExtraDiamondBtn/DoubleBtnHighLight") Ref<Object> _extraDiamondHighlight;
  BIND_VIEW("ExtraDiamondText") Ref<Text> _extraDiamondText;
  BIND_VIEW("ExtraDiamondBtn/DiamondText") Ref<Text> _extraDiamondCurrency;
  BIND_VIEW("ExtraDiamondBtn/PlayImage") Ref<Image> _extraDiamondAdIcon;
  BIND_VIEW("DiamondAdsTimeOut") Ref<Object> _diamondAdsTimeOutText;
  BIND_VIEW("DiamondCompleteTimeOut") Ref<Object> _diamondCompleteTimeOutText;
  // NoAd, NewPriceBtn, its Text child and PurchasedBtn are the names that NoAdOfferTemplate gives
  // its nodes. RevivePanel binds the same four, so a rename in that template has to be made in
  // both classes.
  BIND_VIEW("NoAd") Ref<Object> _gameCompleteNoADPanel;
  BIND_VIEW("NewPriceBtn") Ref<Object> _gameCompleteNoAdPanelBtn;
  BIND_VIEW("PurchasedBtn") Ref<Object> _gameCompleteNoAdPurchasedBtn;
  BIND_VIEW("VipPanel") Ref<Object> _vipPanel;
  BIND_VIEW("ClaimRewardBtn") Ref<Object> _claimRewardBtn;
  BIND_VIEW("ExpBarArea") Ref<Object> _expBarArea;
  BIND_VIEW("SeasonExpHintText") Ref<Object> _seasonExpHintText;
  BIND_VIEW("SeasonEndHintText") Ref<Object> _seasonEndHintText;
  BIND_VIEW("UsrCurExpProgressImg") Ref<Object> _usrCurExpProgressImg;
  BIND_VIEW("UsrExpPreviewText") Ref<Text> _usrExpPreviewText;
  BIND_VIEW("NxtExpLevelText") Ref<Text> _nxtExpLevelText;
  BIND_VIEW("RewardExpArea") Ref<Object> _rewardExpArea;
  BIND_VIEW("RewardExpText") Ref<Text> _rewardExpText;
  BIND_VIEW("RewardExpLabel") Ref<Text> _rewardExpLabel;
  BIND_VIEW("ExpCheckImg") Ref<Object> _expCheckImg;
  BIND_VIEW("AvailablePRImg") Ref<Object> _availablePRImg;
  BIND_VIEW("AvailablePRText") Ref<Text> _availablePRText;
  BIND_VIEW("NoClaimRewardImg") Ref<Object> _noClaimRewardImg;
  BIND_VIEW("NoClaimRewardImgExpText") Ref<Object> _noClaimRewardImgExpText;
  BIND_VIEW("LevelUpEffect") Ref<Object> _levelUpEffect;
  BIND_VIEW("ExpAnimArea3D") Ref<Object> _expAnimArea3D;
  BIND_VIEW("PowerAnimArea3D") Ref<Object> _powerAnimArea3D;
  BIND_VIEW("NewPriceBtn/Text") Ref<Text> _noAdPriceText;
  BIND_VIEW("RightDiamondArea/RedPoint") Ref<Object> _diamondRedDot;
  BIND_VIEW("RightDiamondArea/RedPoint/Text") Ref<Text> _diamondRedDotText;
  BIND_VIEW("CoinImage") Ref<Animator> _coinImage;
  BIND_VIEW("DiamondImage") Ref<Animator> _diamondImage;
  float ExpGrowWait = 1;
  bool _jumpedToStore = false;
};

Node StepTwoTemplate();

}  // namespace marvolune
