/*
 * Runs the result's second page: balances, the coin and diamond offers, the season's experience,
 * more songs and a gift card. Taps leave as signals on the view or open pops, and the setters
 * write the amounts they are handed. Numbers move in routines: CountOffer steps through a fixed
 * list, while ExpGrow follows the frame clock. SetBattlePass first shows the state before the gain
 * and then starts ExpGrow, which ends on the state after it. StepTwoTemplate builds the page
 * hidden, and the first step switches it on.
 */
#include "run/view/result_step_two.h"

#include <climits>
#include <cmath>

#include "app/state/run_model.h"
#include "catalogue/song_cell.h"
#include "data/config/prefabs_paths.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "platform/window/device.h"
#include "popups/framework/extra_data.h"
#include "popups/framework/pop_model.h"
#include "run/view/enough_diamond_ui.h"
#include "run/view/game_view.h"
#include "run/view/revive_panel.h"
#include "run/view/view_parts.h"
#include "store/gift_sale.h"

namespace marvolune {
namespace {

constexpr int kOfferSteps = 20;
constexpr double kOfferStepSeconds = 0.05;
constexpr float kGrowSeconds = 0.862f;
constexpr double kFlyInDelay = 0.2, kFlyInSeconds = 1.2;
constexpr Color kGreyed{0.7f, 0.7f, 0.7f, 1};
constexpr const char* kVipProduct = "com.brimsolarte.marvolune.vipweekly.799";

}  // namespace

// Gives 21 numbers, 20 steps and the target. From 10 to 15 a step is 0.25, so the list goes 10,
// 10, 10, 11 and on to 15, then 15 once more. Equal ends repeat one number, and counting down
// works too.
std::vector<int> OfferCountSteps(int from, int to) {
  const float step = static_cast<float>(to - from) / kOfferSteps;
  float value = static_cast<float>(from);
  std::vector<int> shown;
  for (int i = 0; i < kOfferSteps; ++i) {
    // The running value stays a float, since truncating it each time would lose the fraction: at
    // 0.25 a step it would never leave 10.
    value += step;
    shown.push_back(static_cast<int>(std::trunc(value)));
  }
  // Twenty added floats can drift just short of the target, and truncation would then show one
  // less, so the exact target closes the list.
  shown.push_back(to);
  return shown;
}

ResultStepTwo::ResultStepTwo(GameView& view) : ObjectParts(view), _view(view) {}

void ResultStepTwo::BindParts() { BINDER_PROLOGUE(); }

void ResultStepTwo::SetCoin(int usrCurCoin) { _gameOverCoinText->SetText(Grouped(usrCurCoin)); }

void ResultStepTwo::SetDiamond(int usrCurDiamond) { _gameOverDiamondText->SetText(Grouped(usrCurDiamond)); }

void ResultStepTwo::SetPower(int power, int maxPower) {
  _gameOverPowerText->SetText(kit::EnergyCount(power, maxPower));
  // Energy past its most, from ads and rewards, has no cap: the balances beside it give way for it.
  kit::KeepEnergyWhole(*_powerJumpBtn, *_gameOverPowerText, power > maxPower);
}

// Only the glow is handled here; the number changes through SetPower.
void ResultStepTwo::PowerFlyAnim() {
  _powerAnimArea3D->SetActive(true);
  CallAfter(kFlyInSeconds, [this] { _powerAnimArea3D->SetActive(false); });
}

void ResultStepTwo::SetDoubleCoinText(const std::string& text) { _doubleCoinText->SetText(text); }

void ResultStepTwo::SetExtraDiamondText(const std::string& text) { _extraDiamondText->SetText(text); }

// Shared by both offers. It changes the looks and the button's enabled state, while the callers
// also switch off its interaction.
void ResultStepTwo::Grey(Button& button, Object& highlight, Text& label, Text& currency, Image& adIcon) {
  label.color = currency.color = adIcon.color = kGreyed;
  button.SetEnabled(false);
  // The face is optional: a button without an Image on its own object is skipped.
  if (const Ref<Image> face = button.object.Get<Image>()) face->color = kGreyed;
  highlight.SetActive(false);
}

void ResultStepTwo::TakeDoubleCoin(int coin, int afterCoin) {
  Grey(*_doubleCoinBtn, *_doubleCoinHighlight, *_doubleCoinText, *_doubleCoinCurrency, *_doubleCoinAdIcon);
  _doubleCoinBtn->SetInteractable(false);
  _coinImage->SetTrigger("DoubleCoinTrigger");
  // The last argument also passes each number shown to onCoinCount, which the diamond offer does
  // not do.
  StartRoutine(CountOffer(_coinText, coin, afterCoin, true));
}

void ResultStepTwo::TakeExtraDiamond(int diamond, int afterDiamond) {
  // The template keeps the diamond's icon and count in the group that the message replaces, so the
  // group comes back before the icon is triggered and the number counted.
  SetDiamondCompleteTimeOut(false);
  Grey(*_extraDiamondBtn, *_extraDiamondHighlight, *_extraDiamondText, *_extraDiamondCurrency, *_extraDiamondAdIcon);
  _extraDiamondBtn->SetInteractable(false);
  _diamondImage->SetTrigger("ExtraDiamondTrigger");
  StartRoutine(CountOffer(_diamondText, diamond, afterDiamond, false));
}

Routine ResultStepTwo::CountOffer(Ref<Text> text, int from, int to, bool mirror) {
  // The list is a temporary, but the range loop holds it for as long as it runs, across the waits
  // too.
  for (const int shown : OfferCountSteps(from, to)) {
    // Each wait comes before its number, so the old amount stays for 0.05 seconds and the last of
    // the 21 numbers lands after about 1.05.
    co_await Seconds(kOfferStepSeconds);
    text->SetText(Grouped(shown));
    // onCoinCount may be unset, so it is tested before the call.
    if (mirror && onCoinCount) onCoinCount(Grouped(shown));
  }
}

// Interaction, highlight and the swap of button and message are set together, so an inactive offer
// shows the message in the button's place.
void ResultStepTwo::SetDiamondAdsActive(bool active) {
  _extraDiamondBtn->SetInteractable(active);
  _extraDiamondHighlight->SetActive(active);
  SetDiamondAdsTimeOut(!active);
}

void ResultStepTwo::SetDiamondAdsTimeOut(bool active) {
  _diamondAdsTimeOutText->SetActive(active);
  _extraDiamondBtn->object.SetActive(!active);
}

// This pair is separate from the ads' one: it swaps the icon and count for a message, and the ad
// button keeps its own state. Both messages can show at once.
void ResultStepTwo::SetDiamondCompleteTimeOut(bool active) {
  _diamondCompleteTimeOutText->SetActive(active);
  _diamondGet->SetActive(!active);
}

void ResultStepTwo::SetRestExtraDiamondTimes(int times) {
  // The number is written even at 0, but the dot that carries it is then off.
  _diamondRedDotText->SetText(Grouped(times));
  _diamondRedDot->SetActive(times > 0);
}

void ResultStepTwo::ShowVip(bool active) {
  const bool tablet = GetService<platform::Device>().model.find("iPad") != std::string::npos;
  // On a tablet the panel stays hidden even when the caller asks for it.
  _vipPanel->SetActive(active && !tablet);
}

void ResultStepTwo::ShowNoAdOffer(bool active) { _gameCompleteNoADPanel->SetActive(active); }

void ResultStepTwo::ShowNoAdPrice(const std::string& price) { _noAdPriceText->SetText(price); }

void ResultStepTwo::SetPurchased() {
  _gameCompleteNoAdPanelBtn->SetActive(false);
  _gameCompleteNoAdPurchasedBtn->SetActive(true);
}

void ResultStepTwo::SetExpBar(int exp, int cap) {
  // The fill is anchored across its share of the track, so that a full bar is as wide as the track however wide
  // the page makes it.
  RectTransform& fill = _usrCurExpProgressImg->Rectangle();
  // A cap of 0 or less gives a full bar instead of a division by zero. 30 of 120 puts the right
  // anchor at 0.25, and experience past the cap is held at 1 below.
  const float share = cap > 0 ? static_cast<float>(exp) / static_cast<float>(cap) : 1;
  fill.SetAnchors({0, 0}, {std::clamp(share, 0.0f, 1.0f), 1});
  // With no size or offset of its own the fill lies exactly between its anchors; a leftover size
  // would add to its width.
  fill.SetSizeDelta({0, 0});
  fill.SetAnchoredPosition({0, 0});
}

void ResultStepTwo::SetBattlePass(const BattlePassResult& record, float waitTime) {
  // Kept for ExpGrow, which waits this long before it counts.
  ExpGrowWait = waitTime;
  const bool season = record.seasonActive;
  _rewardExpArea->SetActive(record.gotExpFromBp && season);
  _noClaimRewardImg->SetActive(season && record.availablePassRewardsCount < 1);
  _expBarArea->SetActive(season);
  _seasonExpHintText->SetActive(season);
  _seasonEndHintText->SetActive(!season);
  // Out of season the closing hint replaces the bar, and the method ends before any number is
  // written or ExpGrow is started.
  if (!season) {
    _noClaimRewardImgExpText->SetActive(false);
    return;
  }
  // With rewards waiting, the text is left as it was. That does not show, because its row was
  // switched off above.
  if (record.availablePassRewardsCount <= 0) _noClaimRewardImgExpText->SetActive(record.dailyLimitReached);
  _availablePRText->SetText(Grouped(record.availablePassRewardsCount));
  _rewardExpText->SetText(Grouped(record.idxLeftExp));
  _nxtExpLevelText->SetText(Grouped(record.nxtLevelBefore));
  // INT_MAX stands for a level with no further cap. The bar is drawn full as 1 of 1, and no growth
  // is started.
  if (record.nxtLevelExpBefore == INT_MAX) {
    Log("EXP MAX");
    _usrExpPreviewText->SetText(Translate("bp/Max"));
    SetExpBar(1, 1);
    return;
  }
  // These are the values before the gain, so that the bar is seen to move on from them.
  _usrExpPreviewText->SetText(Grouped(record.curExpBefore) + "/" + Grouped(record.nxtLevelExpBefore));
  SetExpBar(record.curExpBefore, record.nxtLevelExpBefore);
  StartRoutine(ExpGrow(record));
}

// The record is taken by value, since the routine goes on after SetBattlePass has returned and its
// reference may be gone.
Routine ResultStepTwo::ExpGrow(BattlePassResult record) {
  co_await Seconds(ExpGrowWait);
  // The glow is timed apart from the count: it comes on 0.2 seconds after the wait and stays for
  // 1.2, while the numbers run beside it for about 0.862.
  if (record.gotExpFromBp && record.rewardExp > 0)
    CallAfter(kFlyInDelay, [this] {
      _expAnimArea3D->SetActive(true);
      _view.expGrowAnimSignal.Dispatch();
      CallAfter(kFlyInSeconds, [this] { _expAnimArea3D->SetActive(false); });
    });
  // A gain equal to what was left to earn, such as 40 of 40, uses it all up, and this is announced
  // before the count begins.
  if (record.rewardExp > 0 && record.rewardExp == record.idxLeftExp) _view.expCheckSignal.Dispatch();
  const int gained = record.rewardExp, leftBefore = record.idxLeftExp, before = record.curExpBefore;
  int lvUpExp = 0, remaining = gained, running = before, left = leftBefore;
  bool levelUpPlayed = false;
  float elapsed = 0;
  // A gain of 0 skips the loop, and the end values are written straight after the wait. Otherwise
  // it ends on the first frame where remaining truncates to 0, which can be a little early: a gain
  // of 10 is done once progress passes 0.9.
  while (remaining > 0) {
    co_await NextFrame();
    elapsed += Time::Delta();
    const float progress = std::clamp(elapsed / kGrowSeconds, 0.0f, 1.0f);
    const int next = static_cast<int>(std::trunc(static_cast<float>(gained) * (1 - progress)));
    // Taking the step as the drop in remaining makes the steps add up to the gain exactly, however
    // uneven the frames. If 12 remained and 7 are next, the step is 5.
    const int step = remaining - next;
    remaining = next;
    left = static_cast<int>(std::trunc(static_cast<float>(leftBefore) +
                                       progress * static_cast<float>(record.idxLeftExpAfter - leftBefore)));
    running += step;
    int cap, shownLevel, shownExp;
    // Below the old cap the bar fills under the old level. From 90 of 100, a gain of 30 stays in
    // this branch until running reaches 100; then the other takes over with the new cap and level.
    if (running < record.nxtLevelExpBefore) {
      cap = record.nxtLevelExpBefore;
      shownLevel = record.nxtLevelBefore;
      shownExp = running;
    } else {
      // The step that crosses the cap is added whole, with the part that filled the old level. The
      // min below holds the sum to the true overflow: steps of 10 and 15 make 25, but 30 + 90 -
      // 100 allows 20.
      lvUpExp += step;
      cap = record.nxtLevelExp;
      shownLevel = record.nxtLevel;
      shownExp = std::min(lvUpExp, gained + before - record.nxtLevelExpBefore);
    }
    // Plays once, on the first frame that shows the new level, and not at all when the level is
    // the same before and after.
    if (!levelUpPlayed && shownLevel == record.nxtLevel && record.nxtLevelBefore < shownLevel) {
      levelUpPlayed = true;
      _levelUpEffect->SetActive(true);
      _view.levelUpSignal.Dispatch();
    }
    _rewardExpText->SetText(Grouped(left));
    _usrExpPreviewText->SetText(Grouped(std::min(shownExp, cap)) + "/" + Grouped(cap));
    SetExpBar(std::min(shownExp, cap), cap);
    _nxtExpLevelText->SetText(Grouped(shownLevel));
  }
  // The record's own end values close the count, so nothing of the rounding on the way remains.
  _usrExpPreviewText->SetText(Grouped(record.curExp) + "/" + Grouped(record.nxtLevelExp));
  SetExpBar(record.curExp, record.nxtLevelExp);
  // The claim button and the gift mark wait for the end of the count, so a reward reached by this
  // gain is not offered before the bar gets there.
  const bool claimable = record.availablePassRewardsCount > 0;
  _claimRewardBtn->SetActive(claimable);
  _availablePRImg->SetActive(claimable);
  // left holds the last counted value, or the starting one when nothing was gained. At 0 the check
  // takes the place of the words and the number.
  if (left == 0) {
    _expCheckImg->SetActive(true);
    _rewardExpText->object.SetActive(false);
    _rewardExpLabel->object.SetActive(false);
  }
}

void ResultStepTwo::SetSongs(const LevelRows& levelModels, bool showNoAdPanel, const Node& levelOriginGo) {
  ShowNoAdOffer(showNoAdPanel);
  // Below their heading, a gap above each.
  _moreSongs->SetActive(!levelModels.empty());
  for (const LevelRow& row : levelModels) {
    // Cells are added and earlier ones are not removed, so a second call extends the list. The
    // prefab must carry an ISongCell on its top object, as the next line uses it at once.
    const Ref<Object> cell = levelOriginGo.Instantiate(_moreSongs);
    cell->Get<ISongCell>()->UpdateContent(row, nullptr);
  }
}

// The card takes itself away when its offer ends, and its holder goes with it.
void ResultStepTwo::SetGift(const GiftPtr& offer, const Node& card) {
  // The card's callback gets a copy of this handle and not the page itself, so it can test whether
  // the holder still exists when the offer ends.
  const Ref<Object> holder = _giftHolder;
  // Old cards go first, so that a new offer replaces the last one instead of standing beside it.
  for (const Ref<Object>& old : holder->Children()) old->Destroy();
  holder->SetActive(true);
  const Ref<Object> made = card.Instantiate(holder);
  made->ForEachBelow<GiftCard>([&](GiftCard& entry) {
    entry.UpdateEntry(offer, [holder] {
      if (holder) holder->SetActive(false);
    });
  });
}

void ResultStepTwo::SetSongTitle(const std::string& title, const std::string& artist) {
  _stepTwoSongNameText->SetText(title);
  _stepTwoSingerNameText->SetText(artist);
}

void ResultStepTwo::SetCoinCount(int coin) { _coinText->SetText(Grouped(coin)); }

void ResultStepTwo::SetDiamondCount(int diamond) { _diamondText->SetText(Grouped(diamond)); }

void ResultStepTwo::PowerPop() { popSignal->Open(PrefabsPaths::PowerPop, _view.GetCanvas()); }

// Both store jumps open the same pop; the extra data tells it which currency it was opened for.
void ResultStepTwo::JumpCoinStore() {
  popSignal->Open(PrefabsPaths::StorePop, _view.GetCanvas(), OpenStoreExtraDataModel{OpenStoreFor::coin},
                  PopCaching::DontCache);
}

void ResultStepTwo::JumpDiamondStore() {
  popSignal->Open(PrefabsPaths::StorePop, _view.GetCanvas(), OpenStoreExtraDataModel{OpenStoreFor::diamond},
                  PopCaching::DontCache);
}

// The tap only asks. The button greys and the count runs when TakeDoubleCoin is called with the
// amounts, and the diamond offer works the same way.
void ResultStepTwo::DoubleCoin() { _view.doubleCoinSignal.Dispatch(); }

void ResultStepTwo::ExtraDiamond() { _view.extraDiamondSignal.Dispatch(); }

void ResultStepTwo::GoHome() { _view.GoHome(); }

void ResultStepTwo::Restart() { _view.restartSignal.Dispatch(); }

void ResultStepTwo::GetVip() { _view.pressGetBipBtn.Dispatch(kVipProduct, VipExtraDataModel::VipPopTypes::VipSong); }

void ResultStepTwo::BuyNoAds() { _view.noADBtnClickSignal.Dispatch(NoADFrom::GameComplete); }

void ResultStepTwo::ClaimReward() { _view.claimBpRewardSignal.Dispatch(-1); }

// The menu opens the song box when it shows; a second tap would leave twice.
void ResultStepTwo::JumpToStore() {
  if (std::exchange(_jumpedToStore, true)) return;
  // The wish has to be in the run model before GoHome starts the change to the menu.
  runModel->toPop = ToPop::SongBox;
  _view.GoHome();
}

void ResultStepTwo::CloseEnoughDiamond() { enoughDiamond->Hide(); }

// The featured gift pack's card. While it is bought, the canvas's loading panel covers the whole results page.
Node GiftCardHolder() { return kit::Column("GameCompleteGift", {}, {.gap = 0}).Inactive(); }

Node StepTwoTemplate() {
  using namespace kit;
  Node balances = Row("Balances",
                      {Grow(CurrencyPill("PowerAreaBtn", marvolune::Icon::Energy, "GameOverPowerText")),
                       Grow(CurrencyPill("CoinAreaBtn", marvolune::Icon::Coin, "GameOverCoinText")),
                       Grow(CurrencyPill("DiamondAreaBtn", marvolune::Icon::Diamond, "GameOverDiamondText"))},
                      {.gap = space::kXs});
  Node song = Column("Song",
                     {Label("StepTwoSongNameText", kit::Words::Name(), type::kHeading),
                      Label("StepTwoSingerNameText", kit::Words::Name(), type::kNote)},
                     {.gap = 2});

  // Both offers share this shape. The highlight is a part of its own, stretched over the face, so
  // Grey can switch it off without touching the rest.
  auto offerButton = [](std::string name, Node label, std::string currencyName) {
    Node layout = Row("layout",
                      {kit::Icon("PlayImage", marvolune::Icon::Ad, size::kIconS, color::kText), label,
                       Label(std::move(currencyName), {}, type::kTag).Inactive()},
                      {.gap = space::kXs});
    return Pressable(On(surface::kAccent,
                        Node(std::move(name),
                             {layout.Stretch(), Shape("DoubleBtnHighLight", surface::Neon(color::kGold)).Stretch()})))
        .Height(size::kControlS);
  };
  Node coinButton = offerButton("DoubleCoinBtn", Label("DoubleCoinText", Times(3), type::kLabel), "CoinText");
  Node coinArea =
      On(surface::kCard, Column("RightCoinArea",
                                {kit::Icon("CoinImage", marvolune::Icon::Coin, size::kIconL).With<Animator>(),
                                 Label("CoinCount", "0", type::kTitle.Tinted(color::kGold)), coinButton},
                                {.gap = space::kXs, .padding = Insets::All(space::kS)}));
  Node diamondButton = offerButton("ExtraDiamondBtn", Label("ExtraDiamondText", "+5", type::kLabel), "DiamondText");
  // Each message stands next to what it replaces: the first for the group with the icon and count,
  // the second for the button. The group lets one switch hide icon and count together.
  Node diamondArea =
      On(surface::kCard,
         Column("RightDiamondArea",
                {Column("DiamondGet",
                        {kit::Icon("DiamondImage", marvolune::Icon::Diamond, size::kIconL).With<Animator>(),
                         Label("DiamondCount", "0", type::kTitle.Tinted(color::kCyan))},
                        {.gap = space::kXs}),
                 Label("DiamondCompleteTimeOut", Term("GameCanvas/DiamondDone"), type::kNote.Wrapped()).Inactive(),
                 diamondButton,
                 Label("DiamondAdsTimeOut", Term("GameCanvas/DiamondAdsDone"), type::kNote.Wrapped()).Inactive(),
                 Badge("RedPoint", "1").Inactive()},
                {.gap = space::kXs, .padding = Insets::All(space::kS)}));
  Node offers = Row("Offers", {Grow(coinArea), Grow(diamondArea)}, {.gap = space::kS});

  // Both horizontal anchors start at 0, which is an empty bar, and SetExpBar moves the right one.
  Node fill = Shape("UsrCurExpProgressImg", surface::kProgress).Anchors({0, 0}, {0, 1});
  // The inset of 3 belongs to Inner, so the fill's share is measured inside the track's rim and a
  // full bar does not cover it.
  Node bar = Shape("Track", surface::Rounded(surface::kWell, radius::kRound))
                 .Add(Node("Inner", {fill}).Stretch(Insets::All(3)))
                 .Height(space::kM);
  // A level gained lights the disc from behind its number, which stays readable.
  Node levelBadge = On(surface::Flat(color::kViolet, radius::kRound),
                       Node("Level", {Shape("LevelUpEffect", surface::Glow(color::kGold, 30)).Stretch().Inactive(),
                                      Label("NxtExpLevelText", "1", type::kNumber).Stretch()}))
                        .Size(size::kIconL, size::kIconL);
  Node expRow = Row(
      "ExpBarArea",
      {levelBadge,
       Grow(Column(
           {bar,
            Row({Label("UsrExpPreviewText", "0/0", type::kTag.Tinted(color::kMuted)), Spacer(),
                 // What the player can still earn today, named: a bare number beside the bar reads as
                 // nothing.
                 Row("RewardExpArea",
                     {Label("RewardExpLabel", Term("GameCanvas/PassExpLeftToday"), type::kTag.Tinted(color::kMuted)),
                      kit::Icon(marvolune::Icon::Experience, size::kIconS),
                      Label("RewardExpText", "0", type::kTag.Tinted(color::kGold))},
                     {.gap = 4}),
                 kit::Icon("ExpCheckImg", marvolune::Icon::Check, size::kIconS, color::kGreen).Inactive()})},
           {.gap = space::kXs})),
       Node("AvailablePRImg",
            {kit::Icon(marvolune::Icon::Gift, size::kIconM, color::kGold), Badge("Count", "0", "AvailablePRText")})
           .Size(size::kIconM, size::kIconM)
           .Inactive()},
      {.gap = space::kS});
  // The two season hints share the heading, and SetBattlePass shows one of them. The claim button
  // starts hidden, and ExpGrow turns it on.
  Node pass = On(
      surface::kCard,
      Column("BattlePass",
             {Row({kit::Icon(marvolune::Icon::Ticket, size::kIconS, color::kMagenta),
                   Grow(Label("SeasonExpHintText", Term("GameCanvas/SeasonExp"), type::kLabel.Left())),
                   Label("SeasonEndHintText", Term("GameCanvas/SeasonEnd"), type::kNote).Inactive()}),
              expRow,
              Row("NoClaimRewardImg",
                  {Label("NoClaimText", Term("GameCanvas/PassKeepPlaying"), type::kNote),
                   Label("NoClaimRewardImgExpText", Term("GameCanvas/PassDailyLimit"), type::kNote.Tinted(color::kGold))
                       .Inactive()}),
              RewardButton("ClaimRewardBtn", Term("Common/Claim"), {marvolune::Icon::Gift, Scale::Small}).Inactive()},
             {.gap = space::kS, .padding = Insets::All(space::kM)}));
  // The gift holder and the song list start hidden and appear when SetGift and SetSongs have
  // something to show. The songs' heading is the first child, so cells added later come below it.
  Node list = ScrollColumn(
      "CompleteScrollView",
      {balances, song, offers, pass, NoAdOfferTemplate(), GiftCardHolder(),
       Column("MoreSongs", {Section("MoreSongsTitle", Term("GameCanvas/MoreSongs"))}, {.gap = ResultStepTwo::kCellGap})
           .Inactive()},
      space::kM);
  Node vip =
      Pressable(On(surface::kFeatured, Row("VipPanel",
                                           {kit::Icon(marvolune::Icon::Crown, size::kIconM, color::kGold),
                                            Grow(Label("VipText", Term("GameCanvas/VipOffer"), type::kLabel.Left()))},
                                           {.padding = Insets::Sides(space::kM, space::kS)})))
          .Height(size::kControlM)
          .Inactive();
  Node enough = EnoughDiamondTemplate().Inactive();
  Node buttons =
      Row("Buttons",
          {IconButton("HomeBtn", marvolune::Icon::Home, Tone::Secondary, Scale::Large),
           Grow(PrimaryButton("RestartBtn", Term("GameCanvas/PlayAgain"), {marvolune::Icon::Restart, Scale::Large}))},
          {.gap = space::kS});
  // The offer and the buttons stand beside the list, not in it, so they keep their place while it
  // scrolls. StepTwoEnter scales this node by its name.
  Node body = Column("StepTwoBody", {GrowDown(list), vip, buttons},
                     {.gap = space::kS, .padding = {space::kMargin, space::kXl, space::kMargin, space::kXl}});
  // The glows lie over the body and outside its column, so switching one on moves nothing. The
  // power glow hangs from the top, near the balances.
  Node effects =
      Node("Effects",
           {Shape("ExpAnimArea3D", surface::Glow(color::kMagenta.WithAlpha(0.5f), 60)).Size(220, 220).Inactive(),
            Shape("PowerAnimArea3D", surface::Glow(color::kGreen.WithAlpha(0.5f), 60))
                .Size(220, 220)
                .Anchor(anchor::kTop, {0, -140})
                .Inactive()})
          .Stretch();
  // The tip dims the whole screen, as wide as a tablet is, not only the page.
  return Layer("CompleteStepTwoPanel", {Backdrop(), Page("Page", {body.Stretch(), effects}), enough}).Inactive();
}

}  // namespace marvolune
