/*
 * Keeps the sting prop's displays in step: the button and store item, the counter of the run, the
 * two offers of more props, the tips and the first gift. Whether automatic use is off is read from
 * the save, and the store's count from the data model, so both must be up to date before a
 * refresh. Presses on the store and its offers go out as signals on the game view, and their
 * results return through the setters. FlipAutomaticUse is the exception: it changes the save
 * itself and refreshes at once. The templates at the end build the matching node trees, placed off
 * screen or hidden at the start.
 */
#include "run/view/sting_prop_panel.h"

#include "app/state/data_model.h"
#include "app/util/ui_tool.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/usr_data_model.h"
#include "engine/core/format.h"
#include "engine/locale/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "level/level_signals.h"
#include "run/view/game_view.h"
#include "run/view/view_parts.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

constexpr float kCounterSlide = 600;  // the counter comes in from the left as the run starts
constexpr float kCounterWidth = 160;  // the counter's room for a few figures
constexpr float kStoreSlide = 1200;   // the store comes in from the right
constexpr Vec2 kFirstPropTipsImage{0, 50};
// Equals the length of one bounce, 0.2 + 0.4 + 0.3 s, so that the glow ends with it. A change to
// the times in Bounce needs the same change here.
constexpr float kGlowSeconds = 0.9f;

// One bounce: up to `peak` in 0.2 s, a rest of 0.4 s, and down in 0.3 s.
void Bounce(Object& target, float peak) {
  // The way down starts only when the way up has completed, and it returns to scale 1, whatever
  // the scale was before. The callback holds the target by reference, so the object has to live
  // until the first tween ends.
  tween::Scale(target, peak, 0.2f).OnComplete([&target] { tween::Scale(target, 1, 0.3f).Delayed(0.4f); });
}

}  // namespace

StingPropPanel::StingPropPanel(GameView& view) : ObjectParts(view), _view(view) {}

void StingPropPanel::BindParts() { BINDER_PROLOGUE(); }

// Two sources meet here: the button and the store take their count from the data model, while the
// run's counter takes num. The caller has to see that the two agree.
void StingPropPanel::SetItemNums(int num) {
  UpdateUsingButton();
  SetStateNums(num);
}

// Redraws everything that depends on the switch in the save. While automatic use is off, the word
// OFF takes the place of the count in the store and on the button.
void StingPropPanel::UpdateUsingButton() {
  const bool off = usrData->CutStingOff;
  _buttonTurnOff->SetActive(off);
  _itemTurnOn->SetActive(!off);
  _itemTurnOff->SetActive(off);
  SwitchActive(off);
  const std::string count = off ? "OFF" : Grouped(dataModel->UsrScProp());
  _storeCutStingNumText->SetText(count);
  _cutStingBtnNumText->SetText(count);
}

void StingPropPanel::SwitchActive(bool off) {
  _offFace->SetActive(off);
  _onFace->SetActive(!off);
  // The label is visible only together with the off face.
  _onOffText->object.SetActive(off);
  _onOffText->SetText(off ? "OFF" : "ON");
}

// Zero or less turns the counter to its off face and leaves the old number unwritten. A positive
// count writes the number but does not touch the faces; SetUseState(false) is what brings the on
// face back.
void StingPropPanel::SetStateNums(int num) {
  if (num <= 0) {
    SetUseState(true);
  } else {
    _runTimeCutStingNumText->SetText(Grouped(num));
  }
}

// The two faces are set as opposites, so exactly one of them is active inside the counter.
void StingPropPanel::SetUseState(bool off) {
  _counterOff->SetActive(off);
  _counterOn->SetActive(!off);
}

void StingPropPanel::ShowCounter(bool active) { _cutStingState->SetActive(active); }

// Takes the number of ad offers left. With 2 left the button works and the red point shows; with 0
// the button is disabled and the grey cover lies over it.
void StingPropPanel::SetAdsGetActive(int times) {
  const bool left = times > 0;
  _cutStingAdsGetBtn->SetEnabled(left);
  // The image is looked up on the button's object and may be missing, in which case only the
  // button is switched.
  if (const Ref<Image> face = _cutStingAdsGetBtn->object.Get<Image>()) face->SetEnabled(left);
  _grayButton->SetActive(!left);
  _adGetSCRedPoint->SetActive(left);
  _adTimesText->SetText(Grouped(times));
  // Only switched on here: a later call with offers left does not hide the time text again.
  if (!left) _updateTimeText->SetActive(true);
}

// The price and the daily limit both depend on how many were already bought today, which is read
// from the save. After a purchase the save must be updated before this is called again, or the old
// price stays up.
void StingPropPanel::SetCoinAreaNums(int coin) {
  _coinAreaText->SetText(Grouped(coin));
  const int bought = usrData->DailyCoinGetCSTimes;
  const int price = ValueCalculater::GetCSCoinPrice(bought, configModel->CSPriceUpTime);
  _coinPriceText->SetText(Grouped(price));
  // A player short of coins may buy more in the store.
  _cutStingCoinGetBtn->SetInteractable(bought < configModel->DailyCoinGetCSCount);
}

// Until the guide is passed the button glows without a number. FirstTips undoes both and opens the
// tips.
void StingPropPanel::NotPassedGuide() {
  _cutStingBtnNumText->object.SetActive(false);
  LoopBreath(true);
}

void StingPropPanel::FirstTips() {
  _cutStingBtnNumText->object.SetActive(true);
  LoopBreath(false);
  _tipsObj->SetActive(true);
}

// Opens the gift and also rearranges the tips, without opening them: their title goes and the
// picture moves to its place for the first prop. Neither CloseTips nor Receive puts these back.
void StingPropPanel::OpenFirstGetProp(int num) {
  _tipsTitle->SetActive(false);
  _tipsImage->Rectangle().SetAnchoredPosition(kFirstPropTipsImage);
  _firstGetProp->SetActive(true);
  _firstPropText->SetText(Times(num));
}

void StingPropPanel::LoopBreath(bool active) {
  _breathEffect_1->SetActive(active);
  _breathEffect_2->SetActive(active);
}

// Switching on plays a single glow with the bounce and puts it out after 0.9 s. For a glow that
// lasts, as in the guide, LoopBreath is called directly. Switching off needs no animation and
// returns early.
void StingPropPanel::PlayBreath(bool active) {
  LoopBreath(active);
  if (!active) return;
  GetPropsAnim();
  // The delayed call holds this panel's pointer, so the panel has to exist when the time is up.
  CallAfter(kGlowSeconds, [this] { LoopBreath(false); });
}

void StingPropPanel::GetPropsAnim() {
  Bounce(*_storeButton, 1.5f);
  Bounce(*_storeItem, 1.3f);
}

void StingPropPanel::OpenStore() { _view.openCutStingStoreSignal.Dispatch(); }

void StingPropPanel::OpenCoinPop() { _view.openCoinPopSignal.Dispatch(); }

void StingPropPanel::CloseStore() { _view.closeCutStingStoreSignal.Dispatch(); }

// Only asks for the ad. The count of offers left changes when SetAdsGetActive is called
// afterwards.
void StingPropPanel::WatchAd() { _view.CutStingAdGetSignal.Dispatch(); }

void StingPropPanel::BuyWithCoins() { _view.CutStingCoinGetSignal.Dispatch(); }

// Written into the save, which the next save request stores.
void StingPropPanel::FlipAutomaticUse() {
  // The save is flipped before the refresh because UpdateUsingButton reads the new state from it.
  usrData->CutStingOff = !usrData->CutStingOff;
  UpdateUsingButton();
}

void StingPropPanel::OpenTips() { _tipsObj->SetActive(true); }

void StingPropPanel::CloseTips() {
  // Sent before the tips are hidden, so a listener that runs at once still finds them open.
  _view.IsPopFirstGetPropSignal.Dispatch();
  _tipsObj->SetActive(false);
}

// Claiming adds no props here; it sends the effect's signal and closes the gift.
void StingPropPanel::Receive() {
  crushFx->Dispatch(true);
  _firstGetProp->SetActive(false);
}

Node PropStoreTemplate() {
  using namespace kit;
  // The title grows to take the free width, which keeps the back button at one end of the row and
  // the help button at the other.
  Node header = Row({IconButton("BackRowBtn", marvolune::Icon::Back, Tone::Glass, Scale::Small),
                     Grow(Heading("StoreTitle", Term("GameCanvas/PropStoreTitle"))),
                     IconButton("TipsOpen", marvolune::Icon::Help, Tone::Glass, Scale::Small)});
  // A sentence, which takes two lines where it must.
  const TextStyle sentence = type::kNote.Left().Wrapped();
  // The whole card is the button, with the count and the on and off marks inside it. The mark for
  // off starts hidden, as does the glow.
  Node item = Pressable(On(surface::kCard,
                           Row("CutSting",
                               {kit::Icon(marvolune::Icon::StingProp, size::kIconL),
                                Grow(Column({Label("AutoText", Term("GameCanvas/PropAutoUse"), type::kLabel.Left()),
                                             Label("AutoNote", Term("GameCanvas/PropAutoUseNote"), sentence)},
                                            {.gap = 2})),
                                Label("Text", "0", type::kNumber.Tinted(color::kGold)),
                                kit::Icon("TurnOn", marvolune::Icon::Check, size::kIconM, color::kGreen),
                                kit::Icon("TurnOff", marvolune::Icon::Close, size::kIconM, color::kFaint).Inactive(),
                                // Inside the card, so that its glow stays within the panel.
                                Floating(Shape("BreathEffect", surface::Neon(color::kGold)))
                                    .Stretch(Insets::All(space::kXs))
                                    .Inactive()},
                               {.gap = space::kS, .padding = Insets::Sides(space::kM, space::kS)})))
                  .Height(size::kCell)
                  .Tag(UiTool::kRunTimeBlockUi);
  // A cover the size of the button, with its own text. It is added to the ad button after the
  // badge and starts hidden, so the offer looks open until a setter says otherwise.
  Node grey = Shape("GrayButton", surface::Flat(color::kRaised, radius::kL))
                  .Stretch()
                  .Add(Label("GrayText", Term("GameCanvas/PropAdSpent"), type::kLabel.Tinted(color::kFaint)).Stretch())
                  .Inactive();
  Node adButton = AdButton("CutStingAdGetBtn", Term("GameCanvas/PropAdGet")).Add({Badge("RedPoint", "3"), grey});
  // One more for coins, at a price that rises with each bought today.
  Node coinButton = PriceButton("CutStingCoinGetBtn", marvolune::Icon::Coin, "CoinPriceText", Scale::Large);
  Node getArea = Column("GetArea",
                        {adButton.Tag(UiTool::kRunTimeBlockUi), coinButton.Tag(UiTool::kRunTimeBlockUi),
                         Note("Time", Term("GameCanvas/PropRefresh")).Inactive()},
                        {.gap = space::kS});
  // Starts 1200 to the right of its resting place at the bottom centre, so the slide that opens
  // the store has to bring x back to 0.
  return Panel("CutStingStore", {header, item, getArea})
      .Width(size::kPageWidth)
      .Anchor(anchor::kBottom, {kStoreSlide, 2 * space::kXl});
}

// Starts 600 to the left of the margin, at the same anchor and offset as the prop counter. A slide
// of 600 to the right brings it to the margin; the negative y leads down from the top edge.
Node CoinAreaTemplate() {
  using namespace kit;
  // Pressed, it offers coins for an ad.
  return Pressable(On(surface::kGlass, Row("CoinAreaBtnInGame", {Amount(marvolune::Icon::Coin, "CoinText")},
                                           {.padding = Insets::Sides(space::kS, space::kXs)})))
      .Height(size::kControlS)
      .Anchor(anchor::kTopLeft, {space::kMargin - kCounterSlide, -(space::kMargin + size::kControlM + space::kS)});
}

// Both faces grow to fill the counter, and since one of them is hidden the other gets the whole
// width. A change of face therefore does not change the counter's size.
Node PropCounterTemplate() {
  using namespace kit;
  Node on = Row("CutStingOn",
                {kit::Icon(marvolune::Icon::StingProp, size::kIconM), Label("Text", "0", type::kNumber.Shadowed())},
                {.gap = space::kXs});
  Node off = Row("CutStingOff",
                 {kit::Icon(marvolune::Icon::StingProp, size::kIconM, color::kFaint),
                  Label("OffText", "0", type::kNumber.Tinted(color::kFaint))},
                 {.gap = space::kXs})
                 .Inactive();
  // Sting props have no cap: the counter keeps room for a few figures and grows with a longer count, so that it shows
  // whole.
  return On(surface::kGlass, Row("CutStingState", {Grow(on), Grow(off)}, {.padding = Insets::Sides(space::kS, 0)}))
      .Height(size::kControlS)
      .With<LayoutElement>([](LayoutElement& room) { room.preferredWidth = kCounterWidth; })
      .Anchor(anchor::kTopLeft, {space::kMargin - kCounterSlide, -(space::kMargin + size::kControlM + space::kS)})
      .Inactive();
}

Node PropTipsTemplate() {
  using namespace kit;
  Node image = Node("TipsImage", {kit::Icon(marvolune::Icon::StingProp, size::kIconXl)}).Size(200, 200);
  Node panel =
      Panel("Panel", {Title("Title", Term("GameCanvas/PropTipsTitle")), image,
                      Body("TipsText", Term("GameCanvas/PropTipsText")), PrimaryButton("TipsClose", Term("Common/OK"))})
          .Width(size::kPopupWidth);
  // Starts hidden; OpenTips and FirstTips show it, and CloseTips hides it again.
  return Scrim("Tips", {EaseIn(panel)}).Inactive();
}

// The three in the prize text is only a starting value, which OpenFirstGetProp replaces with the
// number given.
Node FirstGetPropTemplate() {
  using namespace kit;
  Node prize = Node("Prize", {Rays("Rays", 320), kit::Icon(marvolune::Icon::StingProp, size::kIconXl)}).Height(220);
  Node panel =
      Panel("Panel",
            {Title("GiftTitle", Term("GameCanvas/FirstPropTitle")), prize,
             Label("PropText", Times(3), type::kHero.Tinted(color::kGold)),
             Body("GiftText", Term("GameCanvas/FirstPropText")), RewardButton("ReceiveButton", Term("Common/Claim"))},
            surface::kPopup)
          .Width(size::kPopupWidth);
  return Scrim("FirstGetProp", {EaseIn(panel)}).Inactive();
}

}  // namespace marvolune
