/*
 * Builds the closing panel of a story run and passes values and clicks through it.
 * `StoryResultTemplate` lays out a tree of named nodes, and the bindings of `StoryResult` look up
 * their texts and buttons by those names. Once `BindParts` has set the starting state, values are
 * pushed in through the setters, which write straight to the labels and keep no copy. Clicks go
 * the other way, out through the `GameView`: home is a direct call, the other three are signals.
 */
#include "run/view/story_result.h"

#include "data/config/prefabs_paths.h"
#include "engine/core/format.h"
#include "engine/locale/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "run/view/game_view.h"
#include "run/view/view_parts.h"

namespace marvolune {

StoryResult::StoryResult(GameView& view) : ObjectParts(view), _view(view) {}

void StoryResult::BindParts() {
  BINDER_PROLOGUE();
  _getNoAdBtn->SetActive(true);
  // The balance is only a balance here.
  _balance->SetEnabled(false);
  // The plus goes too, since it would invite a tap that has no handler in this class.
  _balancePlus->SetActive(false);
}

void StoryResult::SetTexts(const std::string& playerName, const std::string& topDonator, const std::string& sponsor,
                           int followerNum, int newSubcriber) {
  _playerNameText->SetText(playerName);
  _topDonatorNameText->SetText(topDonator);
  _sponsorNameText->SetText(sponsor);
  _followerNumText->SetText(Grouped(followerNum));
  _newSubScriberNumText->SetText(Grouped(newSubcriber));
}

void StoryResult::SetSongName(const std::string& title) { _storySongNameText->SetText(title); }

// Takes the raw number and groups its digits here, while `SetCoinCount` and `SetAddCoinText`
// expect text that is ready to show.
void StoryResult::SetCoin(int usrCurCoin) { _storyStepTwoCoinText->SetText(Grouped(usrCurCoin)); }

void StoryResult::SetCoinCount(const std::string& count) { _storyGetCoinCountText->SetText(count); }

void StoryResult::SetAddCoinText(const std::string& text) { _addCoinText->SetText(text); }

// One way: no method of this class makes the button interactable again.
void StoryResult::DisableAddCoin() { _storyCompleteAddCoinBtn->SetInteractable(false); }

// Reports the tap and nothing more. The coin texts and the button keep their state until the
// setters above are called, so a handler has to update them itself.
void StoryResult::AddCoin() { _view.doubleCoinSignal.Dispatch(); }

void StoryResult::BuyNoAds() { _view.noADBtnClickSignal.Dispatch(NoADFrom::GameComplete); }

void StoryResult::GoHome() { _view.GoHome(); }

void StoryResult::Restart() { _view.restartSignal.Dispatch(); }

// A node name here must match the string in `BIND_VIEW` or `ON_CLICK` in the header; rename both
// together. The "0" and `Words::Name()` texts stand in until the setters replace them.
Node StoryResultTemplate() {
  using namespace kit;
  // Makes a card with a fixed caption above a value. `name` goes to the value's label, which is
  // the one that `StoryResult` binds; `term` is the key of the caption.
  auto stat = [](std::string panel, std::string name, Words shown, const char* term, Color light) {
    return On(surface::kCard, Column(std::move(panel),
                                     {Label("Label", Term(term), type::kNote),
                                      Label(std::move(name), std::move(shown), type::kTitle.Tinted(light))},
                                     {.gap = 2, .padding = Insets::All(space::kS)}));
  };
  Node streamer = Column(
      "Streamer",
      {Row({kit::Icon(marvolune::Icon::Display, size::kIconM, color::kDanger),
            Label("LiveTag", Term("GameCanvas/LiveEnded"), type::kTag.Tinted(color::kDanger))}),
       Label("PlayerNameText", kit::Words::Name(), type::kTitle),
       Label("SongNameText", kit::Words::Name(), type::kNote),
       Row({kit::Icon(marvolune::Icon::User, size::kIconS, color::kMuted), Label("FollowerNumText", "0", type::kNumber),
            Label("FollowersLabel", Term("GameCanvas/Followers"), type::kNote)},
           {.gap = space::kXs})},
      {.gap = space::kXs});
  Node stats =
      Row({Grow(stat("NewSubScriberPanel", "NewSubScriberNumText", "0", "GameCanvas/NewFollowers", color::kCyan)),
           Grow(stat("SponsorPanel", "SponsorNameText", kit::Words::Name(), "GameCanvas/Sponsor", color::kMagenta))});
  // `textName` gives the button's inner label the name that `SetAddCoinText` writes to, so the
  // `Times(3)` shown at first can be replaced.
  Node coins = On(surface::kCard,
                  Column("RightCoinArea",
                         {Row({kit::Icon(marvolune::Icon::Crown, size::kIconS, color::kGold),
                               Label("TopLabel", Term("GameCanvas/TopDonator"), type::kNote),
                               Label("TopDonatorNameText", kit::Words::Name(), type::kLabel.Tinted(color::kGold))},
                              {.gap = space::kXs}),
                          Row({kit::Icon(marvolune::Icon::Coin, size::kIconL),
                               Label("CoinCount", "0", type::kTitle.Tinted(color::kGold))}),
                          TextButton("AddCoinBtn", Times(3), Tone::Accent,
                                     {.icon = marvolune::Icon::Ad, .textName = "AddCoinText"})},
                         {.gap = space::kS, .padding = Insets::All(space::kM)}));
  // The pill has to bring a child called `PlusIcon`, because the header binds
  // `CoinAreaBtn/PlusIcon` and `BindParts` hides it.
  Node balance = CurrencyPill("CoinAreaBtn", marvolune::Icon::Coin, "GameOverCoinText");
  Node noAd =
      Row("NoAd", {Grow(SecondaryButton("GetNoAdBtn", Term("GameCanvas/NoAdsOffer"), {marvolune::Icon::NoAds}))});
  Node list = ScrollColumn("CompleteScrollView", {balance, streamer, stats, coins, noAd}, space::kM);
  Node buttons =
      Row("Buttons",
          {IconButton("HomeBtn", marvolune::Icon::Home, Tone::Secondary, Scale::Large),
           Grow(PrimaryButton("RestartBtn", Term("GameCanvas/PlayAgain"), {marvolune::Icon::Restart, Scale::Large}))});
  // The buttons stay outside the scrolling list, so home and restart remain in reach however far
  // the list is scrolled.
  Node body = Column("StepTwoBody", {GrowDown(list), buttons},
                     {.gap = space::kS, .padding = {space::kMargin, space::kXl, space::kMargin, space::kXl}});
  // Starts hidden. `StoryResult` has no method to show the panel, so its user must activate it.
  return Layer("StoryCompleteStepTwoPanel", {Backdrop(), Page("Page", {body.Stretch()})}).Inactive();
}

}  // namespace marvolune
