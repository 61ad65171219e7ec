/*
 * Lets the player log in to keep the save in the cloud, and settles which save to keep when the
 * cloud already holds one. The views show the choices and dispatch signals; their mediators listen
 * and pass the choice on to the sync, save and store models. Taking the cloud's save maps it over
 * the local one, while keeping the local save stamps it with the current time and uploads it. Both
 * turn automatic sync on, and closing the merge popup without choosing turns it off.
 */
#include "popups/cloud/cloud_pops.h"

#include "app/clock/time_tool.h"
#include "app/state/data_model.h"
#include "app/state/gift_model.h"
#include "app/util/ui_tool.h"
#include "catalogue/level_mgr_model.h"
#include "data/cloud/apple_sign_in.h"
#include "data/cloud/discord_login.h"
#include "data/cloud/sync_model.h"
#include "data/config/flavor.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/inject/context.h"
#include "engine/locale/locale.h"
#include "engine/scene/resources.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "popups/framework/pop_model.h"
#include "popups/small/message_pops.h"
#include "services/analytics/analytics.h"
#include "store/power_model.h"

namespace marvolune {
namespace {

// Both popups open the help through here, on the canvas they are on themselves, and it isn't
// cached.
void OpenFaq(PopSignal& popSignal, const PopView& view) {
  popSignal.Open(FaqPopView::kPath, view.popCache->PopCanvas, PopCaching::DontCache);
}

}  // namespace

// The login chooser.

void SyncLoginPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  const Flavor& flavor = FlavorConfig::Instance().CurFlavor();
  // The template makes a button for each login, and the build's flavour decides here which are
  // shown. Apple's and Google's exclude each other.
  _appleLogin->SetActive(flavor.appleSync);
  _googleLogin->SetActive(!flavor.appleSync);
  // The chat service's login needs its application; without one it isn't offered.
  _discordLogin->SetActive(!flavor.discordClientId.empty());
  _facebookLogin->SetActive(false);
}

void SyncLoginPopView::Close() {
  PopView::Close();
  object.Destroy();
}

void SyncLoginPopView::Choose(SyncSDK kind) {
  // The choice goes out before the popup closes, because closing destroys the object this view
  // belongs to. `closeSignal` stays silent here, so a choice isn't also reported as a cancelled
  // login.
  loginSdkSignal.Dispatch(kind);
  Close();
}

void SyncLoginPopView::CloseClick() {
  closeSignal.Dispatch();
  Close();
}

void SyncLoginPopMediator::OnRegister() {
  Listen(view->loginSdkSignal, &SyncLoginPopMediator::Login);
  Listen(view->faqBtnSignal, &SyncLoginPopMediator::PopFaq);
  Listen(view->closeSignal, &SyncLoginPopMediator::Close);
  // Comes after the listeners, so that nothing the view might dispatch while it sets itself up is
  // missed.
  view->Init();
}

void SyncLoginPopMediator::Login(SyncSDK kind) {
  switch (kind) {
    case SyncSDK::Facebook: return syncModel->FBLogin();
    case SyncSDK::Apple: return syncModel->AppleLogin();
    case SyncSDK::Google: return syncModel->GoogleLogin();
    case SyncSDK::Discord: return syncModel->DiscordLogin();
    // `SyncSDK` also has values that aren't logins to choose here, such as `PlayFab`; they do
    // nothing.
    default: return;
  }
}

void SyncLoginPopMediator::PopFaq() { OpenFaq(*popSignal, *view); }

void SyncLoginPopMediator::Close() { loginCancel->Dispatch(); }

// The merge popup.

void MergeDataPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  // Null if the popup was opened without a save; the time is then left blank.
  const RemoteUsrData* remote = ExtraData(kPath);
  UpdateLastSyncTime(remote ? remote->syncDateTimeStr : "");
}

// The time keeps its own order in a language read from the right.
void MergeDataPopView::UpdateLastSyncTime(const std::string& text) { _lastSyncTimeText->SetText(Isolated(text)); }

void MergeDataPopView::Close() {
  PopView::Close();
  object.Destroy();
}

void MergeDataPopMediator::OnRegister() {
  Listen(view->useRemoteSignal, &MergeDataPopMediator::UseRemoteData);
  Listen(view->useLocalSignal, &MergeDataPopMediator::UseLocalData);
  Listen(view->closePopSignal, &MergeDataPopMediator::NoAutoSync);
  Listen(view->faqPopSignal, &MergeDataPopMediator::PopFaq);
  view->Init();
}

// Without `data` no save is mapped, yet automatic sync is still turned on, the signals below go
// out and the popup closes.
void MergeDataPopMediator::UseRemoteData(const RemoteUsrData* data) {
  IUsrDataModel& usr = *usrDataModel;
  usr.GrantAutoAsync = true;
  if (data) {
    // The popup lets go of its argument as it closes.
    const RemoteUsrData remote = *data;
    usr.SyncDateTimeStr = remote.syncDateTimeStr;
    MappingRemote(usr, remote);
    // A save in which the report level was never set counts as set to `None`. This follows the
    // mapping, so that these values stand whatever it wrote, and precedes the analytics call,
    // which reads them.
    if (!remote.isReportLevelSet) {
      usr.IsReportLevelSet = true;
      usr.reportLevel = ReportLevel::None;
      usr.ReportLevelUserProperty = Analytics::NoneReportLevelUserProperty;
    }
    Analytics::InitReportLevel(usr.reportLevel, usr.ReportLevelUserProperty);
    // Asked only once the cloud's save is mapped, so that a purchase it brings along can unlock
    // its levels now.
    if (dataModel->IsNoAllAD()) levelMgrModel->UnlockNoAdLevel();
    injectSyncData->Dispatch();
  }
  syncUsrData->Dispatch();
  usrDataMerged->Dispatch();
  view->Close();
  // Gifts and power are looked at last, when the merged save is in place and its listeners have
  // been told.
  giftModel->RemoteGift();
  powerModel->CheckRestoreRuntime();
}

void MergeDataPopMediator::UseLocalData() {
  // Stamped before the upload, so that the save is already marked with this moment when it is
  // sent.
  usrDataModel->SyncDateTimeStr = TimeTool::CurTime().ToString("yyyy:MM:dd HH:mm:ss");
  SetAutoSync(true);
  DoSync();
  usrDataMerged->Dispatch();
  injectSyncData->Dispatch();
  view->Close();
}

void MergeDataPopMediator::SetAutoSync(bool grant) {
  usrDataModel->GrantAutoAsync = grant;
  syncUsrData->Dispatch();
}

void MergeDataPopMediator::DoSync() {
  // The result decides only whether a line is logged. `syncUsrData` goes out after a failed upload
  // too, and the merge carries on.
  if (syncModel->UploadSave()) Log("SyncModel.PFUploadFile!");
  syncUsrData->Dispatch();
}

// Leaving without a choice: neither save is taken over or uploaded here, and `usrDataMerged` is
// not dispatched, as nothing was merged.
void MergeDataPopMediator::NoAutoSync() {
  loginSignal->Dispatch(SyncSDK::PlayFab, false);
  SetAutoSync(false);
  syncUsrData->Dispatch();
  view->Close();
}

void MergeDataPopMediator::PopFaq() { OpenFaq(*popSignal, *view); }

// The templates.

Node SyncLoginPopTemplate() {
  using namespace kit;
  const auto login = [](const char* name, const char* term) {
    return PrimaryButton(name, Term(term), {.icon = marvolune::Icon::User});
  };
  Node panel = Column(
      "FitPanel",
      {Body("DescText", Term("SyncLoginPop/Desc")), login("AppleLoginBtn", "SyncLoginPop/Apple"),
       login("FacebookLoginBtn", "SyncLoginPop/Facebook"), login("GoogleLoginBtn", "SyncLoginPop/Google"),
       login("DiscordLoginBtn", "SyncLoginPop/Discord"),
       SecondaryButton("FaqBtn", Term("SettingPop/Help"), {.icon = marvolune::Icon::Help, .scale = Scale::Small})},
      {.gap = space::kS});
  return Popup("SyncLoginPop", Term("SyncLoginPop/Title"), {panel}).With<SyncLoginPopView>();
}

Node MergeDataPopTemplate() {
  using namespace kit;
  Node cloud =
      On(surface::kWell, Row({kit::Icon(marvolune::Icon::Cloud, size::kIconL, color::kCyan),
                              Grow(Column({Label("CloudTimeLabel", Term("MergeDataPop/CloudTime"), type::kNote.Left()),
                                           Label("LastSyncTimeText", {}, type::kLabel.Left())}))},
                             {.gap = space::kM, .padding = Insets::All(space::kM)}));
  return Popup("MergeDataPop", Term("MergeDataPop/Title"),
               {Body("DescText", Term("MergeDataPop/Desc")), cloud,
                PrimaryButton("CloudBtn", Term("MergeDataPop/Cloud"), {.icon = marvolune::Icon::Download}),
                SecondaryButton("LocalBtn", Term("MergeDataPop/Local"), {.icon = marvolune::Icon::Up}),
                SecondaryButton("FaqBtn", Term("SettingPop/Help"),
                                {.icon = marvolune::Icon::Help, .scale = Scale::Small})})
      .With<MergeDataPopView>();
}

void AddCloudTemplates() {
  Resources::AddTemplate(SyncLoginPopView::kPath, SyncLoginPopTemplate);
  Resources::AddTemplate(MergeDataPopView::kPath, MergeDataPopTemplate);
  // The last two aren't popups but helpers of the logins, so they have a template here and no
  // mediator below.
  Resources::AddTemplate(DiscordBehaviour::kTemplatePath, DiscordBehaviourTemplate);
  Resources::AddTemplate(AppleSignInHelper::kTemplatePath, AppleSignInHelperTemplate);
}

// Called for the menu's context only, so these two popups have their mediators there and not
// during a run.
void BindCloudPopups(Context& context) {
  context.BindMediator<SyncLoginPopView, SyncLoginPopMediator>();
  context.BindMediator<MergeDataPopView, MergeDataPopMediator>();
}

}  // namespace marvolune
