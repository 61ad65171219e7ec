/*
 * Shows links to the game's community pages, previews one item and redeems a code for it. The view
 * sends the typed code and its preview requests out as signals; the mediator checks the code
 * against the redeem model and the item tables, grants the item and calls back into the view. The
 * popup's argument sets the item, the links on show and the kind of preview. The mediator must be
 * listening before the view's Init, which can already ask for a preview.
 */
#include "popups/follow/follow_portal_pop.h"

#include "app/state/data_model.h"
#include "data/config/config_model.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/application.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/localized_text.h"
#include "equipment/preview/load_mono.h"
#include "kit/kit.h"
#include "platform/window/desktop.h"
#include "popups/framework/extra_data.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "popups/redeem/redeem_model.h"
#include "popups/reward/reward_cell_pop.h"
#include "store/assembly_model.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

// Where the chat service's community is, when the configuration names no app link for it.
constexpr const char* kDiscordInvite = "https://marvolune.example/community";
constexpr Color kDefaultRedeemContentColor = Color::Hex(0xA3A1A1);
constexpr Color kFailedRedeemContentColor = Color::Hex(0xC80000);
// Shared by the template and the resets below, so the line returns to the very text it started
// with.
constexpr const char* kRedeemDefaultContentTerm = "FollowPortalPop/RedeemContent";

}  // namespace

void FollowPortalPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  std::ranges::fill(_responded, false);
  const IConfigModel& config = *configModel;
  // The indices follow the order of `LinkApp`, because OpenAppThenWeb casts the enumerator to an
  // index. Reordering the enum without these lines would open the wrong pages.
  _webUrls[0] = config.FacebookOfficialUrl;
  _webUrls[1] = config.TikTokOfficialUrl;
  _webUrls[2] = config.DiscordOfficialUrl;
  _webUrls[3] = config.YoutubeOfficialUrl;
  _appUrls[0] = config.FacebookOfficialUrlScheme;
  _appUrls[1] = config.TikTokOfficialUrlScheme;
  _appUrls[2] = config.DiscordOfficialUrlScheme.empty() ? kDiscordInvite : config.DiscordOfficialUrlScheme;
  // An app that takes over sends the game to the background: then its web page is not wanted.
  Listen(Application::Get().pauseChanged, [this](bool paused) {
    // The pause doesn't tell which app took over, so all three pages are marked.
    if (paused) std::ranges::fill(_responded, true);
  });
  ActiveCloseBtn(true);
  SetRedeemLine(kRedeemDefaultContentTerm, kDefaultRedeemContentColor);
  // Comes after the defaults above, since it may dispatch a preview request at once.
  SetExrtaData();
}

void FollowPortalPopView::SetExrtaData() {
  const FollowPortalExtraData* data = ExtraData(kPath);
  // Opened without an argument, the popup keeps the template's text, its link buttons stay
  // inactive and no preview is requested.
  if (!data) return;
  targetId = data->id;
  container->SetActive(true);
  // Hidden first, so that each case below only has to name the buttons it wants; a link type
  // without a case shows none.
  for (const Ref<Object>& button : {_dcButton, _fbButton, _ttButton, _youtubeObj}) button->SetActive(false);
  const auto show = [this](std::initializer_list<Ref<Object>> buttons, const char* term) {
    for (const Ref<Object>& button : buttons) button->SetActive(true);
    _content2Localize->SetTerm(term);
  };
  switch (data->showLinkTpye) {
    case FollowShowLink::TikFace: show({_ttButton, _fbButton}, "FollowPortalPop/FollowPortalContent2"); break;
    case FollowShowLink::Discord: show({_dcButton}, "FollowPortalPop/DiscordContent2"); break;
    case FollowShowLink::YouTube: show({_youtubeObj}, "FollowPortalPop/YoutubeContent2"); break;
    case FollowShowLink::TikTokYouTube: show({_ttButton, _youtubeObj}, "FollowPortalPop/RainbowFlagContent2"); break;
    default: break;
  }
  // Weapons and decorations come from different tables, hence two signals. Other reward types get
  // no preview.
  if (data->redeemType == PassRewardType::Weapon) requestRenderSignal.Dispatch(targetId);
  if (data->redeemType == PassRewardType::Decoration) requestRenderHeadDecSignal.Dispatch(targetId);
}

void FollowPortalPopView::OpenLink(LinkApp app) {
  // YouTube goes straight to the web: `_appUrls` has three entries, and index 3 would lie beyond
  // its end.
  if (app == LinkApp::YouTube) {
    Log("qwv _youtubeUrl {} ", _webUrls[3]);
    GetService<platform::Desktop>().OpenWebUrl(_webUrls[3]);
  } else {
    StartRoutine(OpenAppThenWeb(app));
  }
  // Goes out with the tap, without waiting to learn whether the app or the web page opened.
  openUrlType.Dispatch(app);
}

// The app's own link first; its web page only if no app took over in time.
Routine FollowPortalPopView::OpenAppThenWeb(LinkApp app) {
  const auto page = static_cast<size_t>(app);
  GetService<platform::Desktop>().OpenUrl(_appUrls[page]);
  co_await RealSeconds(kRespondDelay);
  // If the game is paused 0.2 seconds after the tap, the flag is up by now and the web page is
  // skipped; with no pause within kRespondDelay the page opens.
  if (!_responded[page]) GetService<platform::Desktop>().OpenWebUrl(_webUrls[page]);
  // Lowered again so that this takeover doesn't suppress the web page of a later tap.
  _responded[page] = false;
}

void FollowPortalPopView::OnRedeem() { validateCodeSignal.Dispatch(_codeInputField->GetText()); }

void FollowPortalPopView::SetRedeemLine(const std::string& term, Color color) {
  _redeemLocalize->SetTerm(term);
  // The colour belongs to the Text on the same object, and is left alone if there is none.
  if (const auto text = _redeemLocalize->object.Get<Text>()) text->color = color;
}

void FollowPortalPopView::OnValidateFailed() {
  // Without this, a refusal at 0 seconds would reset the line at 2 and cut short a second one
  // shown at 1.5, which should stay until 3.5.
  _errorRoutine.Stop();
  _errorRoutine = StartRoutine(ShowErrorMsg());
}

void FollowPortalPopView::OnValidateSuccess() {
  _errorRoutine.Stop();
  SetRedeemLine(kRedeemDefaultContentTerm, kDefaultRedeemContentColor);
}

Routine FollowPortalPopView::ShowErrorMsg() {
  // Read when the routine runs, so the mediator has to set `redeemFailedTerm` before it calls
  // OnValidateFailed.
  SetRedeemLine(redeemFailedTerm, kFailedRedeemContentColor);
  co_await Seconds(kFailedMsgDuration);
  SetRedeemLine(kRedeemDefaultContentTerm, kDefaultRedeemContentColor);
}

void FollowPortalPopView::ActiveCloseBtn(bool active) { _closeButton->SetActive(active); }

const Object& FollowPortalPopView::PreviewPicture() const { return _weaponShowImage->object; }

void FollowPortalPopView::SetPreview(std::shared_ptr<RenderTexture> texture) {
  _weaponShowImage->SetTexture(std::move(texture));
}

void FollowPortalPopView::TakeOut() {
  ActiveCloseBtn(false);
  // Holds the seconds left of the take-out; Update counts it down, and zero or less means that
  // none is playing.
  _punch = static_cast<float>(kTakeOutSeconds);
}

// The weapon leaps at the player, and the close button comes back once it has settled.
void FollowPortalPopView::Update() {
  if (_punch <= 0) return;
  _punch -= Time::Delta();
  // Runs from 1 down to 0. The clamp makes a last frame that overshoots end at exactly 0, and so
  // at scale 1.
  const float share = std::max(_punch, 0.0f) / static_cast<float>(kTakeOutSeconds);
  // A parabola that is 0 at both ends and 1 in the middle: a share of 0.5 gives 1 + 0.25 * 0.25 *
  // 4 = 1.25, a share of 0.25 gives 1.1875, and 0 or 1 gives the normal size.
  _weaponShowImage->object.SetLocalScale(Vec3(1 + (kLeapScale - 1) * share * (1 - share) * 4));
  if (_punch <= 0) ActiveCloseBtn(true);
}

void FollowPortalPopView::Close() {
  PopView::Close();
  // Dispatched before the object is destroyed; the mediator answers it by starting the equip
  // animation.
  destroyWeaponModelSignal.Dispatch();
  object.Destroy();
}

void FollowPortalPopMediator::OnRegister() {
  Listen(view->validateCodeSignal, &FollowPortalPopMediator::Validate);
  Listen(view->requestRenderSignal, &FollowPortalPopMediator::RenderWeapon);
  Listen(view->requestRenderHeadDecSignal, &FollowPortalPopMediator::RenderHeadDec);
  Listen(view->destroyWeaponModelSignal, &FollowPortalPopMediator::Close);
  // Last, because Init can dispatch a preview request through SetExrtaData, and a listener added
  // afterwards would miss it.
  view->Init();
}

void FollowPortalPopMediator::Validate(const std::string& code) {
  // Null when the model has no entry for the code, so the tests below check `entry` before they
  // read its gift id.
  const Redeem* entry = redeemModel->GetRedeem(code);
  const IRedeemModel::State state = redeemModel->GetRedeemState(entry);
  // A good code for another item is refused too.
  if (!entry || !view->IsFollowGift(entry->giftId) || state != IRedeemModel::State::Success) {
    // A code for another item may well have the state Success, which is no reason for a refusal,
    // so it is reported as an invalid code. Otherwise the model's own state gives the reason.
    view->redeemFailedTerm =
        RefusalTerm(entry && !view->IsFollowGift(entry->giftId) ? IRedeemModel::State::InvalidCode : state);
    return view->OnValidateFailed();
  }
  // Looked up before the code is marked as spent, so a code whose item isn't in the tables is
  // refused and stays unused. Reward types other than these two are refused the same way.
  const bool known = entry->rewardType == PassRewardType::Weapon ? storeModel->WeaponDic.Find(entry->giftId) != nullptr
                     : entry->rewardType == PassRewardType::Decoration
                         ? assemblyModel->DecorationDic.Find(entry->giftId) != nullptr
                         : false;
  if (!known) {
    LogError("qwv follow code for an unknown item: {}", entry->giftId);
    view->redeemFailedTerm = RefusalTerm(IRedeemModel::State::InvalidCode);
    return view->OnValidateFailed();
  }
  view->OnValidateSuccess();
  // Spent in the very save that holds the item.
  redeemModel->SetRewarded(code, true);
  // The lookup above let only these two types through, so exactly one of the calls runs.
  if (entry->rewardType == PassRewardType::Decoration) RedeemHeadDec(entry->giftId);
  if (entry->rewardType == PassRewardType::Weapon) RedeemWeapon(entry->giftId);
}

void FollowPortalPopMediator::RedeemHeadDec(const std::string& id) {
  dataModel->GetReward(PassRewardType::Decoration, id, true, true);
  redeemReward->Dispatch(id, PassRewardType::Decoration);
  // Opens on the canvas that the portal itself is on.
  popSignal->Open(RewardCellPopView::kPath, view->popCache->PopCanvas,
                  RewardCellExtraDataModel(PassRewardType::Decoration, id), PopCaching::DontCache);
}

// Owned and equipped; the portal's own preview plays the take-out.
void FollowPortalPopMediator::RedeemWeapon(const std::string& id) {
  // The item is granted before the signals go out, so their listeners run after the change to the
  // save data.
  OwnAndEquipWeapon(*usrDataModel, id);
  syncUsrData->Dispatch();
  view->TakeOut();
  redeemReward->Dispatch(id, PassRewardType::Weapon);
}

void FollowPortalPopMediator::RenderWeapon(const std::string& id) {
  const auto* weapon = storeModel->WeaponDic.Find(id);
  const Ref<LoadMono> previews = LoadMono::Instance();
  // Has to precede the double dereference below: Find returns a pointer to the table's own handle,
  // or null for an unknown id.
  if (!weapon) return LogError("qwv no weapon to show: {}", id);
  // The picture is 300 wide and leaps to 300 * 1.25 = 375, so the preview is requested for the
  // larger size and needn't be stretched at the top.
  view->SetPreview(previews->ShowItemTexture(**weapon, view->PreviewPicture(), FollowPortalPopView::kLeapScale));
}

void FollowPortalPopMediator::RenderHeadDec(const std::string& id) {
  const auto* decoration = assemblyModel->DecorationDic.Find(id);
  const Ref<LoadMono> previews = LoadMono::Instance();
  if (!decoration) return LogError("qwv no decoration to show: {}", id);
  view->SetPreview(previews->ShowItemTexture(**decoration, view->PreviewPicture(), FollowPortalPopView::kLeapScale));
}

void FollowPortalPopMediator::Close() { playEquipAnim->Dispatch(); }

Node FollowPortalPopTemplate() {
  using namespace kit;
  // Each link starts inactive, and SetExrtaData activates those that the argument asks for. The
  // names passed in must match the view's ON_CLICK and BIND_VIEW strings, "Youtube" and "FaceBook"
  // included.
  const auto link = [](const char* name, const char* words, marvolune::Icon icon) {
    return SecondaryButton(name, words, {.icon = icon}).Inactive();
  };
  Node preview = Node("Weapon", {Picture("WeaponShowImage").Size(300, 300)}).Size(300, 300);
  Node content =
      ScrollColumn(
          "ScrollView",
          {preview, Body("Content1", Term("FollowPortalPop/FollowPortalContent1")),
           Body("Content2", Term("FollowPortalPop/FollowPortalContent2")),
           Row("Container",
               {link("FaceBook", "Facebook", marvolune::Icon::Share), link("TikTok", "TikTok", marvolune::Icon::Share),
                link("Discord", "Discord", marvolune::Icon::Share), link("Youtube", "YouTube", marvolune::Icon::Share)},
               {.gap = space::kS}),
           TextField("CodeInputField", Term("RedeemPop/Placeholder"), marvolune::Icon::Ticket),
           Note("RedeemContent", Term(kRedeemDefaultContentTerm)), PrimaryButton("Redeem", Term("RedeemPop/Submit"))},
          space::kM)
          .Height(900);
  // `closeName` gives the close button the name that the view's click handler and `_closeButton`
  // are bound to.
  return Popup("FollowPortalPop", Term("FollowPortalPop/Title"), {content}, {.closeName = "Close"})
      .With<FollowPortalPopView>();
}

}  // namespace marvolune
