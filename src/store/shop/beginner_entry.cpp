/*
 * Runs the beginner pack's section in the menu. Refresh decides whether the section is shown and,
 * if so, sets the time left, makes the song slots and lets ResetBeginnerUi fill in the covers and
 * the button text. It runs at registration and when the view is enabled, while the closeChoose
 * signal redoes only the covers and the text. Apart from that, a checkout opened in the menu
 * grants paid packs and announces the goods as arrived.
 */
#include "store/shop/beginner_entry.h"

#include "app/clock/time_tool.h"
#include "app/state/data_model.h"
#include "app/state/run_model.h"
#include "app/widgets/time_count_down.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "popups/framework/pop_model.h"
#include "services/purchases/arrived_goods.h"
#include "services/purchases/iap_model.h"

namespace marvolune {
namespace {

using BeginnerOffer::Tier;
constexpr int64_t kSecondsADay = 86400;
constexpr float kSlotSide = 72;

}  // namespace

void BeginnerEntryView::Init() { BINDER_PROLOGUE(); }

void BeginnerEntryView::ShowEntry(bool shown) {
  // Refresh is itself reached from OnEnable through shownSignal, so a state that already holds is
  // not set again.
  if (object.ActiveSelf() != shown) object.SetActive(shown);
}

void BeginnerEntryView::SetTimeLeft(int64_t seconds) {
  const Ref<TimeCountDown> countDown = TimeTool::AddTimeCountDown(*_timeText, seconds);
  countDown->useTime3 = true;
}

void BeginnerEntrySlot::BindParts() { BINDER_PROLOGUE(); }

// Made once, copies of the first: each opens the popup.
void BeginnerEntryView::MakeSlots(int count) {
  // Refresh comes here each time it shows the section, so the slots must not be made twice. The
  // first count stands.
  if (_slotsMade) return;
  _slotsMade = true;
  Log("chooseCount {}", count);
  for (int i = 0; i < count; ++i) {
    // The template's own slot serves as the first and the others are clones under the same parent:
    // a count of 3 makes two clones.
    const Ref<Object> slot = i == 0 ? _firstSlot : _firstSlot->Clone(_slots);
    slot->SetActive(true);
    BeginnerEntrySlot& parts = _slotParts.emplace_back();
    parts.BindTo(slot);
    parts.cover->object.SetActive(false);
    Listen(slot->Get<Button>()->onClick, [this] { openSignal.Dispatch(); });
  }
  if (count == 0) _firstSlot->SetActive(false);
}

void BeginnerEntryView::SetSlotCover(int index, const std::shared_ptr<Sprite>& cover) {
  // ResetBeginnerUi counts by the deluxe tier, not by the slots made. On closeChoose it can run
  // before there are any, and its calls then end here.
  if (index < 0 || index >= std::ssize(_slotParts)) return;
  const Ref<Image> shown = _slotParts[index].cover;
  shown->object.SetActive(cover != nullptr);
  if (cover) shown->sprite = cover;
}

void BeginnerEntryView::SetButtonText(const std::string& text) { _buttonText->SetText(text); }

void BeginnerEntryMediator::OnRegister() {
  view->Init();
  Listen(view->openSignal, &BeginnerEntryMediator::Open);
  Listen(view->shownSignal, &BeginnerEntryMediator::Refresh);
  Listen(*closeChoose, &BeginnerEntryMediator::ResetBeginnerUi);
  // Any beginner purchase announced by this signal hides the section, whether it came from Grant
  // below or from elsewhere.
  Listen(*purchaseSuccess, [this] { view->ShowEntry(false); });
  const bool inMenu = runModel->CurScene() == GameScene::Menu;
  // What it gives there is shown by the menu, once stored, after the popups that are open.
  if (inMenu) {
    _checkout.Open([this](const PaidOrder& order) { return Grant(order); },
                   [this](const PaidOrder&) { goodsArrived->Dispatch(); });
  }
  // An OnEnable that came before the Listen calls above reached no one, so the first refresh is
  // made here.
  Refresh();
}

// Also runs where OnRegister did not open the checkout, outside the menu.
void BeginnerEntryMediator::OnRemove() { _checkout.Close(); }

// Only in the menu, and only while the offer lasts.
void BeginnerEntryMediator::Refresh() {
  const bool shown = runModel->CurScene() == GameScene::Menu && dataModel->IsBeginnerPackEnable();
  view->ShowEntry(shown);
  if (!shown) return;
  // The end of the offer less the current time, in seconds. With showDay 3 and a start at 1000000,
  // the offer ends at 1259200, so at 1200000 there are 59200 left.
  view->SetTimeLeft(usrDataModel->BeginnerPackInitTime + configModel->beginnerPack.showDay * kSecondsADay -
                    TimeTool::CurTotleSecond());
  // Has to come before ResetBeginnerUi, since SetSlotCover ignores a slot that has not been made.
  view->MakeSlots(dataModel->Deluxe().chooseCount);
  ResetBeginnerUi();
}

void BeginnerEntryMediator::ResetBeginnerUi() {
  const std::vector<int>& picks = dataModel->BgnChooseDeluxeList;
  const int count = dataModel->Deluxe().chooseCount;
  for (int i = 0; i < count; ++i) {
    if (i >= std::ssize(picks)) {
      // A slot beyond the picks loses its cover, which clears what an earlier, longer list had put
      // there.
      view->SetSlotCover(i, nullptr);
      continue;
    }
    dataModel->GetLevelPreview(picks[i], Bind([this, i](const std::shared_ptr<Sprite>& cover, int level) {
                                 const std::vector<int>& now = dataModel->BgnChooseDeluxeList;
                                 // The picks may have changed by the time the preview arrives. If
                                 // slot 1 asked for level 7 and now holds 9, the cover of 7 is
                                 // dropped.
                                 if (i < std::ssize(now) && now[i] == level) view->SetSlotCover(i, cover);
                               }));
  }
  const std::string price =
      iapModel->IsIAPReady ? iapModel->GetProductPrice(BeginnerOffer::KeyOf(Tier::Deluxe)) : std::string();
  // An empty price, as when the purchases are not ready yet, counts as not ready, so the button
  // falls back to the Choose text instead of going blank.
  const bool ready = BeginnerOffer::Ready(dataModel->Deluxe(), picks) && !price.empty();
  view->SetButtonText(ready ? price : Translate("BeginnerPack/Choose"));
}

Ref<Canvas> BeginnerEntryMediator::PopCanvas() const {
  const Ref<Canvas> host = dataModel->GetPopCanvas();
  return host ? host : object.GetAbove<Canvas>();
}

void BeginnerEntryMediator::Open() {
  popSignal->Open(PrefabsPaths::BeginnerPackPop, PopCanvas(), PopCaching::DontCache);
}

// A pack paid after its popup closed, or in an earlier launch: given as the popup would, with the picks kept at
// the purchase, and shown by the menu as what arrived.
bool BeginnerEntryMediator::Grant(const PaidOrder& order) {
  const std::optional<Tier> tier = BeginnerOffer::TierOf(order.key);
  // An order whose key belongs to no beginner tier is turned down before anything is given.
  if (!tier) return false;
  Log("qwv beginner pack {} granted in the menu", order.key);
  const BeginnerPackContent& content = *tier == Tier::Deluxe ? dataModel->Deluxe() : dataModel->Normal();
  // The live BgnChooseDeluxeList is not used, since it may have changed after the payment.
  arrivedGoods->Add(BeginnerOffer::Grant(*dataModel, *usrDataModel, content, BeginnerOffer::PicksOf(order.details)));
  purchaseSuccess->Dispatch();
  view->ShowEntry(false);
  return true;
}

Node BeginnerEntryTemplate() {
  using namespace kit;
  using Id = marvolune::Icon;
  // MakeSlots clones this cell. The view finds it as MusicSelect/MusicCell, and each slot finds
  // its Cover inside, so both the names and the nesting matter. Cover starts inactive and is shown
  // by SetSlotCover.
  Node slot =
      Pressable(Node("MusicCell", {kit::Icon("Empty", Id::Music, size::kIconS, color::kFaint).Anchor(anchor::kCentre),
                                   Floating(Thumbnail("Cover", kSlotSide).Stretch()).Inactive(),
                                   Floating(Shape("DeluxeOutLine", surface::Neon(color::kGold)).Stretch())})
                    .Size(kSlotSide, kSlotSide));
  Node time =
      Row("Time",
          {kit::Icon(Id::Clock, size::kIconS, color::kGold), Label("TimeText", "", type::kLabel.Tinted(color::kGold))},
          {.gap = space::kXs});
  // The button's label is named Price, the name behind SetButtonText, although it also carries the
  // Choose text.
  Node card =
      On(surface::kFeatured, Column("BeginnerPack",
                                    {Row("Head",
                                         {kit::Icon(Id::Gift, size::kIconL, color::kGold),
                                          Grow(Body("BeginnerNote", Term("BeginnerPack/Note")))},
                                         {.gap = space::kS}),
                                     time, Row("MusicSelect", {slot}, {.gap = space::kXs}),
                                     RewardButton("BuyBtn", Term("BeginnerPack/Choose"), {.textName = "Price"})},
                                    {.gap = space::kS, .padding = Insets::All(space::kM)}));
  // The view sits on the outer column, so ShowEntry hides the title together with the card.
  return Column("BeginnerPackPrefab", {Section("BeginnerTitle", Term("BeginnerPack/Title")), card}, {.gap = space::kS})
      .With<BeginnerEntryView>();
}

}  // namespace marvolune
