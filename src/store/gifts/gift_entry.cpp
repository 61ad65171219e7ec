#include "store/gifts/gift_entry.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/clock/time_tool.h"
#include "app/rules/theme_rules.h"
#include "app/state/data_model.h"
#include "app/state/gift_model.h"
#include "app/state/run_model.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "equipment/preview/load_mono.h"
#include "kit/kit.h"
#include "services/purchases/iap_model.h"
#include "store/assembly_model.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

// The loading panel of the screen that holds the card: the run canvas's in a run, the store's in the menu.
Ref<Object> LoadingPanelAbove(const Object& card) {
  for (Ref<Object> above = card.Parent(); above; above = above->Parent()) {
    for (const Ref<Object>& child : above->Children()) {
      if (child->name == "LoadingPanel") return child;
    }
  }
  return nullptr;
}

}  // namespace

void GiftEntryView::Init() {
  BINDER_PROLOGUE();
  _loadingPanel = LoadingPanelAbove(object);
}

void GiftEntryView::UpdateEntry(GiftPtr offer, std::function<void()> gone) {
  thisgift = std::move(offer);
  _gone = std::move(gone);
  object.name = fmt::format("GiftsPrefab{}", thisgift->id);
  setUpSignal.Dispatch();
}

void GiftEntryView::SetGiftPrice(const std::string& price) { _price->SetText(price); }

void GiftEntryView::SetBadge(int discount, bool shown) {
  _value->SetActive(shown);
  if (shown) _valueText->SetText(Percent(-discount));
}

// The coins line and the title follow the language that the player chooses while the card shows.
void GiftEntryView::SetCoins(int coins, bool shown) {
  _coins->SetActive(shown);
  if (!shown) return;
  const Ref<Text> text = _coinsText;
  const Ref<LocalizedText> localized = text->object.GetOrAdd<LocalizedText>();
  localized->onLocalize = [coins](Text& line) {
    line.SetText(fmt::format("{} {}", Grouped(coins), Translate("GiftPop/Coins")));
  };
  localized->onLocalize(*text);
}

void GiftEntryView::SetTitle(const std::string& term) { _title->object.GetOrAdd<LocalizedText>()->SetTerm(term); }

void GiftEntryView::SetHoliday(bool christmasSale) {
  _onceOnly->SetActive(!christmasSale);
  _christmasFlag->SetActive(christmasSale);
}

void GiftEntryView::SetTime(const std::string& text) {
  _time->SetActive(true);
  _timeText->SetText(text);
}

// A weapon's pack shows its first song alone; the others up to three.
size_t GiftEntryView::CoversShown() const {
  const size_t songs = thisgift ? thisgift->level.size() : 0;
  return std::min(songs, thisgift && thisgift->theme == Theme::Weapon ? size_t{1} : _covers.size());
}

void GiftEntryView::ShowCovers() {
  const size_t shown = CoversShown();
  for (size_t i = 0; i < _covers.size(); ++i) _covers[i]->SetActive(i < shown);
}

void GiftEntryView::SetThumb(const SpritePtr& sprite, int level) {
  for (size_t i = 0; i < CoversShown(); ++i) {
    if (thisgift->level[i] == level) _coverPictures[i]->sprite = sprite;
  }
}

void GiftEntryView::ShowReviewPicture(bool review) {
  _review = review && _reviewPicture;
  if (_reviewPicture) _reviewPicture->SetActive(_review);
  _weapon->object.SetActive(!_review);
  // The second weapon and the decoration show once their pictures come, and only for an offer that has them.
  if (_review) {
    if (_weapon2) _weapon2->object.SetActive(false);
    if (_decoration) _decoration->object.SetActive(false);
  }
}

// The second weapon and the decoration show once their pictures come, and only for an offer that has them; none of
// the items in review, where the review picture stands in for them.
Ref<Object> GiftEntryView::UpdatePreviewImage(Preview item, TexturePtr texture) {
  const Ref<Image>& picture = item == Preview::Weapon ? _weapon : item == Preview::Weapon2 ? _weapon2 : _decoration;
  if (!picture) return nullptr;
  picture->object.SetActive(!_review);
  picture->SetTexture(std::move(texture));
  picture->color = kWhite;
  return picture->object;
}

void GiftEntryView::ShowPurchasedBtn() {
  _value->SetActive(false);
  _onceOnly->SetActive(false);
  _time->SetActive(false);
  _buyBtn->SetActive(false);
  _purchasedBtn->SetActive(true);
}

void GiftEntryView::Remove() {
  if (_gone) std::exchange(_gone, nullptr)();
  object.SetActive(false);
  object.Destroy();
}

void GiftEntryMediator::OnRegister() {
  view->Init();
  Listen(view->setUpSignal, &GiftEntryMediator::SetUp);
  Listen(view->buyGiftsSignal, &GiftEntryMediator::Buy);
  Listen(*giftGone, &GiftEntryMediator::OffSale);
  // A card made on a page that stands hidden wakes only as the page shows, after it was handed its offer.
  if (view->thisgift) SetUp();
}

void GiftEntryMediator::SetUp() {
  const GiftPtr offer = view->thisgift;
  _sale = std::make_unique<GiftSale>(*this, offer, kLoadingTimeOutSeconds);
  _sale->BindLoading(view->LoadingPanel());
  _sale->Open(Bind(&GiftEntryMediator::Granted));
  view->SetHoliday(configModel->ChristmasSale);
  SetPrice();
  // An offer that is over takes its card away before anything else is set.
  if (const std::optional<double> left = _sale->SecondsLeft()) {
    if (*left <= 0) return view->Remove();
    CountDown(TimeTool::CurTotleSecond() + static_cast<int64_t>(*left) - 1);
  }
  view->ShowCovers();
  view->ShowReviewPicture(configModel->ForCheck());
  LoadWeaponAndCD();
  view->SetBadge(offer->discount, offer->showDiscount);
  view->SetTitle(offer->name);
  view->SetCoins(offer->coins,
                 (offer->theme == Theme::Weapon || offer->theme == Theme::Halloween) && offer->coins != 0);
}

// Until the store knows the price, the button says so and asks again.
void GiftEntryMediator::SetPrice() {
  const std::string price = giftModel->InitIapInfo(*view->thisgift);
  view->SetGiftPrice(price);
  if (price == "Loading") _price = CallAfter(kPriceRetrySeconds, &GiftEntryMediator::SetPrice);
}

// The first text is a second below the time left; at 0 the card goes. Each second reads the clock, which a machine
// that slept has moved on by more than the frame's time.
void GiftEntryMediator::CountDown(int64_t lastSecond) {
  const int64_t left = lastSecond - TimeTool::CurTotleSecond();
  if (left <= 0) return view->Remove();
  view->SetTime(GiftSale::CardTime(left));
  _clock = CallAfter(1, [this, lastSecond] { CountDown(lastSecond); });
}

void GiftEntryMediator::LoadWeaponAndCD() {
  const GiftEntry& offer = *view->thisgift;
  // The previews draw only while the card's pictures are on show: not on a hidden store page, nor in review.
  LoadMono& previews = *LoadMono::Instance();
  if (const WeaponPtr weapon = storeModel->WeaponDic.Get(offer.weapon)) {
    previews.DrawFor(
        weapon->id, view->UpdatePreviewImage(GiftEntryView::Preview::Weapon, previews.GetForPicture(*weapon)->Item3()));
  }
  if (const WeaponPtr weapon2 = offer.weapon2.empty() ? nullptr : storeModel->WeaponDic.Get(offer.weapon2)) {
    previews.DrawFor(weapon2->id, view->UpdatePreviewImage(GiftEntryView::Preview::Weapon2,
                                                           previews.GetForPicture(*weapon2)->Item3()));
  }
  if (const DecorationPtr decoration =
          offer.decoration.empty() ? nullptr : assemblyModel->DecorationDic.Get(offer.decoration)) {
    previews.DrawFor(decoration->id, view->UpdatePreviewImage(GiftEntryView::Preview::Decoration,
                                                              previews.GetForPicture(*decoration)->Item3()));
  }
  for (const int level : offer.level) {
    dataModel->GetLevelPreview(level, Bind([this](const SpritePtr& cover, int answered) {
                                 if (!cover) LogError("The gift card finds no cover of the song {}", answered);
                                 view->SetThumb(cover, answered);
                               }));
  }
}

// A card left over from before its offer went refreshes rather than sell it again.
void GiftEntryMediator::Buy() {
  if (_sale && !_sale->Buy() && !_sale->OnSale()) OffSale(_sale->offer);
}

// Its offer has left the sale: bought, here or on another screen (the store over the results page), or over. A bought
// pack's card shows it owned; one whose offer ended goes.
void GiftEntryMediator::OffSale(const GiftPtr& offer) {
  if (!offer || !view->thisgift || offer->id != view->thisgift->id) return;
  _clock.Stop();
  _price.Stop();
  const GiftData* record = usrDataModel->UsrGiftPurchasedDict.Find(offer->id);
  if (record && record->isPuchased) return view->ShowPurchasedBtn();
  view->Remove();
}

// The pack is granted and off sale: the card turns to its bought form and the pack's popup ticks off what came, on
// the results of a run as in the menu, so that the player sees what the payment brought.
void GiftEntryMediator::Granted() {
  _clock.Stop();
  view->ShowPurchasedBtn();
  giftModel->OpenGiftPop(view->thisgift, true, view->object.GetAbove<Canvas>());
}

}  // namespace marvolune
