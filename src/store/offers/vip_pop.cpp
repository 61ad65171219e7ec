#include "store/offers/vip_pop.h"

#include <fmt/format.h>

#include "app/state/data_model.h"
#include "app/state/settings.h"
#include "catalogue/preview/preview_signals.h"
#include "data/config/config_model.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "platform/window/desktop.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "services/purchases/iap_model.h"
#include "store/offers/iap_success_pop.h"

namespace marvolune {

// The view.

void VipPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  // This platform's store words its subscriptions so.
  if (const auto localized = _longText->object.Get<LocalizedText>()) {
    localized->SetTerm(PlatformSetting::PlatForm == PlatForms::iOS ? "VipPop/VipPop_LongText"
                                                                   : "VipPop/VipPop_LongText_Android");
  }
  // It comes in from nothing.
  object.GetOrAdd<CanvasGroup>()->alpha = 0;
  FadeIn();
  postShowPopSignal.Dispatch();
  HandOverExtraData();
  Anim();
}

void VipPopView::PostShow() {
  Log("qwv  postShow");
  HandOverExtraData();
  postShowPopSignal.Dispatch();
  Anim();
}

void VipPopView::HandOverExtraData() {
  if (const VipExtraDataModel* offer = ExtraData(kPath)) extraDataSignal.Dispatch(*offer);
}

// Each showing fades in from where the offer stands; on its way out it stays fading out.
void VipPopView::FadeIn() {
  if (_closing) return;
  _fade.Kill();
  _fade = tween::To(*object.GetOrAdd<CanvasGroup>(), &CanvasGroup::alpha, 1.0f, kFadeInSeconds);
}

// On this platform the close button comes at once, and restoring is the store's own business.
void VipPopView::Anim() {
  FadeIn();
  _restoreBtn->SetActive(false);
  _closeBtn->SetActive(true);
}

void VipPopView::OnClose() {
  pressCloseBtnSignal.Dispatch();
  Close();
}

void VipPopView::OnRestore() {
  restoreSignal.Dispatch();
  _loading->SetActive(true);
}

void VipPopView::OnSubscribe() {
  purchaseSignal.Dispatch(ProductConfig::Vip);
  _loading->SetActive(true);
}

// The offer fades out before it goes; a second close on the way changes nothing.
void VipPopView::Close() {
  if (_closing) return;
  _closing = true;
  const Ref<CanvasGroup> group = object.GetOrAdd<CanvasGroup>();
  group->blocksRaycasts = false;
  _fade.Kill();
  const Ref<VipPopView> self(this);
  _fade = tween::Value(*group, group->alpha, 0.0f, kFadeOutSeconds, [group](float alpha) {
            group->alpha = alpha;
          }).OnComplete([self] {
    if (self) self->PopView::Close();
  });
  _closeBtn->SetActive(false);
  _restoreBtn->SetActive(false);
  closePopSignal.Dispatch();
}

void VipPopView::UpdateVipState(bool vip) {
  _subscribedBtn->SetActive(vip);
  _subscribeBtn->SetActive(!vip);
}

void VipPopView::UpdatePriceText(const std::string& priceLine) { _priceLine->SetText(priceLine); }

void VipPopView::ShowTitle(bool shown) {
  for (const Ref<Object>& part : {_top, _textFrame, _trialText}) part->SetActive(shown);
}

void VipPopView::ShowSongs(bool shown) {
  _songIcons->SetActive(shown);
  for (const Ref<Image>& cover : _songCovers) cover->object.SetActive(false);
}

void VipPopView::SetSongIcon(int index, const SpritePtr& cover) {
  // The song is chosen by its place in the offer's list, which the row's icons are numbered after.
  const Ref<Image>& icon = _songCovers.at(index);
  icon->object.SetActive(cover != nullptr);
  icon->sprite = cover;
}

// The mediator.

void VipPopMediator::OnRegister() {
  Listen(view->postShowPopSignal, [this] {
    UpdateVipState();
    PostShow();
  });
  Listen(*purchased, &VipPopMediator::IapProcessPurchased);
  Listen(*purchaseFailed, [this](const StoreProduct&, PurchaseFailureReason reason) { IapProcessFailed(reason); });
  Listen(view->purchaseSignal, [this](const std::string& productId) {
    _loading.Show(kTimeOutSeconds);
    if (!_checkout.Buy(productId)) _loading.Hide();
  });
  Listen(view->restoreSignal, [this] {
    _loading.Show(kTimeOutSeconds);
    iapModel->Restore();
  });
  Listen(view->pressCloseBtnSignal, &VipPopMediator::PressCloseBtn);
  Listen(view->extraDataSignal, &VipPopMediator::SetExtraData);
  Listen(view->openDocumentSignal, &VipPopMediator::OpenDocument);
  Listen(*productMetaData, [this](const std::string& productId, const ProductMetadata&) {
    if (ProductConfig::IsVipProduct(productId)) UpdatePriceText();
  });
  // What VIP brings follows from the subscription that the purchases hold: its payment has nothing else to give.
  _checkout.Open([](const PaidOrder& order) { return ProductConfig::IsVipProduct(order.productId); });
  view->Init();
  _loading.Bind(view->LoadingPanel());
  UpdatePriceText();
}

void VipPopMediator::OnRemove() { _checkout.Close(); }

void VipPopMediator::UpdateVipState() {
  view->UpdateVipState(iapModel->CheckIsVip());
  UpdatePriceText();
}

// The menu never marks a page as the store's, so the offer plays no tune of its own; the song's preview pauses.
void VipPopMediator::PostShow() { pausePreview->Dispatch(-1); }

void VipPopMediator::SetExtraData(const VipExtraDataModel& offer) {
  _vipExtraDataModel = offer;
  const bool songs = offer.VipPopType == VipExtraDataModel::VipPopTypes::VipSong;
  view->ShowTitle(!songs);
  view->ShowSongs(songs);
  UpdatePriceText();
  if (!songs) return;
  for (int index = 0; index < VipPopView::kSongIcons; ++index) {
    dataModel->GetLevelPreview(kFirstSong + index,
                               Bind([this, index](const SpritePtr& cover, int) { view->SetSongIcon(index, cover); }));
  }
}

// "then $7.99/week" under the titled offer's free days; the offer with songs shows no free days above it, so its line
// says both, "3 days free, then $7.99/week": the button starts a trial, and the line tells how long it lasts.
void VipPopMediator::UpdatePriceText() {
  const std::optional<std::string> price = VipPrice();
  if (!price) return;
  const std::string thenPerWeek =
      fmt::format("{} {}/{}", Translate("VipPop/VipPop_Then"), *price, Translate("VipPop/VipPop_Week"));
  const bool songs = _vipExtraDataModel.VipPopType == VipExtraDataModel::VipPopTypes::VipSong;
  const std::string line =
      songs ? Translate("VipPop/TrialThenPrice", Translate("VipPop/VipPop_3day"), thenPerWeek) : thenPerWeek;
  view->UpdatePriceText(fmt::format("<color=#E88AF8><size=24>{}</size></color>", line));
}

std::optional<std::string> VipPopMediator::VipPrice() const {
  const ProductWrapper* entry = iapModel->Products.Find(ProductConfig::Vip);
  if (!entry || !entry->Product) return std::nullopt;
  return entry->Product->metadata.localizedPriceString;
}

// Bought or restored: the new VIP is welcomed once, and the offer closes.
void VipPopMediator::IapProcessPurchased(const std::string& productId) {
  Log("qwv IapProcessPurchased IapSuccessPop ");
  if (!ProductConfig::IsVipProduct(productId) || HasPopIapSuccessPop) return;
  HasPopIapSuccessPop = true;
  // Where the offer was.
  if (const Ref<Canvas> canvas = view->popCache->PopCanvas) {
    popSignal->Open(IapSuccessPopView::kPath, canvas,
                    VipExtraDataModel{.VipPopType = _vipExtraDataModel.VipPopType,
                                      .InterAdType = _vipExtraDataModel.InterAdType,
                                      .VipShowPositon = VipExtraDataModel::VipShowPositons::MenuBtn});
  }
  _loading.Hide();
  view->Close();
}

void VipPopMediator::IapProcessFailed(PurchaseFailureReason reason) {
  Log("IAPProgressFailed->Reason:{}", static_cast<int>(reason));
  _loading.Hide();
}

void VipPopMediator::PressCloseBtn() { vipPopClose->Dispatch(_vipExtraDataModel.InterAdType); }

// The host is configuration, so only a web page's address is opened, and never through a shell.
void VipPopMediator::OpenDocument(const std::string& path) {
  GetService<platform::Desktop>().OpenWebUrl(configModel->StudioHost + path);
}

// The template.

namespace {

constexpr float kLogoHeight = 96;  // the crown in its glow, over the perks: low enough that the longest languages fit

Node Perk(marvolune::Icon icon, kit::Words words) {
  using namespace kit;
  return Row({kit::Icon(icon, size::kIconM, color::kGold),
              Grow(Label("Text", std::move(words), type::kLabel.Left().Wrapped()))},
             {.gap = space::kS, .direction = RowDirection::Reading});
}

// The small print under a perk, in line with the perk's words.
Node PerkNote(const char* name, kit::Words words) {
  using namespace kit;
  return Row({Node("Indent").Width(size::kIconM), Grow(Label(name, std::move(words), type::kNote.Left().Wrapped()))},
             {.gap = space::kS, .direction = RowDirection::Reading});
}

}  // namespace

Node VipPopTemplate() {
  using namespace kit;
  using Id = marvolune::Icon;
  Node logo = Node("VIPLogo", {Shape("Glow", surface::Glow(color::kGold.WithAlpha(0.4f), 70)).Size(260, 160),
                               kit::Icon(Id::Crown, size::kIconXl * 0.7f, color::kGold)})
                  .Height(kLogoHeight);
  Node restore = Floating(LinkButton("RestoreBtn", Term("VipPop/Restore"))).Anchor(anchor::kTopLeft).Inactive();
  Node top = Node("TopPanel", {logo.Stretch(), restore}).Height(kLogoHeight);
  // What VIP gives, and no more: the songs of the season pass's paid row stay locked, and so does a song whose only
  // way in is a gift pack outside the pack's dated window (a pack of the first theme stays on sale after its window,
  // its song locked all the same); so do the weapons of the pass's paid row, of draws and rewards, and the hat for
  // following us.
  Node perks = Column("TextFrame",
                      {Perk(Id::Heart, Term("VipPop/Revive")), Perk(Id::Energy, Term("VipPop/Energy")),
                       Perk(Id::Music, Term("VipPop/Songs")), PerkNote("SongsNote", Term("VipPop/SongsNote")),
                       Perk(Id::Blade, Term("VipPop/Gear")), PerkNote("GearNote", Term("VipPop/GearNote")),
                       Perk(Id::Star, Term("VipPop/Scenes"))},
                      {.gap = space::kXs, .padding = Insets::Sides(space::kL, 0)});
  Node trial = Label("TrialText", Term("VipPop/VipPop_3day"), type::kTitle.Tinted(color::kGold));
  Node priceLine = Label("3_dayFreeTrialText", "", type::kNote);
  Node subscribe = PrimaryButton("SubscripeBtn", Term("VipPop/Subscribe"), {.icon = Id::Crown, .scale = Scale::Large});
  Node subscribed = SecondaryButton("DisActivePurchaseBtn", Term("VipPop/Subscribed"),
                                    {.icon = Id::Check, .scale = Scale::Large, .textName = "VipStateText"})
                        .Setup([](Object& button) { button.Get<Button>()->SetInteractable(false); })
                        .Inactive();
  std::vector<Node> icons;
  for (int i = 0; i < VipPopView::kSongIcons; ++i) icons.push_back(Thumbnail(fmt::format("SongIcon{}", i)).Inactive());
  Node songs = Row("SongIcons", std::move(icons), {.gap = space::kS, .direction = RowDirection::Reading}).Inactive();
  Node main = Column("MainPanel", {songs, perks, trial, priceLine, subscribe, subscribed}, {.gap = space::kS});
  Node links = Row({LinkButton("PolicyBtn", Term("VipPop/Policy")), LinkButton("TermsBtn", Term("VipPop/Terms"))},
                   {.gap = space::kL, .direction = RowDirection::Reading});
  Node low = Column("LowPanel", {Note("LongText", Term("VipPop/VipPop_LongText_Android")), links}, {.gap = space::kXs});
  Node loading = Floating(Scrim("LoadingPanel", {Spinner("Spinner").Anchor(anchor::kCentre)})).Stretch().Inactive();
  return Popup("VipPop", Term("VipPop/Title"), {top, main, low}).Add(loading).With<VipPopView>();
}

}  // namespace marvolune
