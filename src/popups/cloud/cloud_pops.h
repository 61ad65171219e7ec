/*
 * Declares the two popups of the cloud sync, each split into a view that turns taps into signals
 * and a mediator that holds the injected models and signals. SyncFlow opens both: the login
 * chooser when a tap finds neither a login nor an earlier sync to go on with, the merge question
 * when a download brings a readable save that this one hasn't been granted to replace. That
 * downloaded save travels with the merge popup as its argument.
 */
#pragma once

#include "binder/runtime/binder.h"
#include "data/cloud/remote_usr_data.h"
#include "data/cloud/sync_signals.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Context;
class Text;
}  // namespace engine

namespace marvolune {

// Declared only, because the mediators below hold these through Inject; the code that calls them
// needs their full headers.
class IDataModel;
class IGiftModel;
class ILevelMgrModel;
class IPowerModel;
class ISyncModel;
class IUsrDataModel;
struct PopSignal;
struct SyncUsrDataSignal;
struct UsrDataMergedSignal;

// The identities a player can sign in to the cloud with.
class SyncLoginPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::SyncLoginPop;

  Signal<SyncSDK> loginSdkSignal;
  Signal<> closeSignal, faqBtnSignal;

  BINDER_INJECT void Init() override;
  // Goes for good.
  void Close() override;

 private:
  // The strings are node names in the popup's tree, so a node renamed there must be renamed here
  // and in the BIND_VIEW below.
  ON_CLICK("AppleLoginBtn") void AppleClick() { Choose(SyncSDK::Apple); }
  ON_CLICK("FacebookLoginBtn") void FacebookClick() { Choose(SyncSDK::Facebook); }
  ON_CLICK("GoogleLoginBtn") void GoogleClick() { Choose(SyncSDK::Google); }
  ON_CLICK("DiscordLoginBtn") void DiscordClick() { Choose(SyncSDK::Discord); }
  ON_CLICK("FaqBtn") void FaqClick() { faqBtnSignal.Dispatch(); }
  ON_CLICK("CloseBtn") void CloseClick();
  void Choose(SyncSDK kind);

  BIND_VIEW("AppleLoginBtn") Ref<Object> _appleLogin;
  BIND_VIEW("GoogleLoginBtn") Ref<Object> _googleLogin;
  BIND_VIEW("DiscordLoginBtn") Ref<Object> _discordLogin;
  BIND_VIEW("FacebookLoginBtn") Ref<Object> _facebookLogin;
};

class SyncLoginPopMediator : public Mediator<SyncLoginPopView> {
  void OnRegister() override;
  void Login(SyncSDK kind);
  void PopFaq();
  void Close();

  Inject<ISyncModel> syncModel;
  // SyncFlow leaves its loading state on while the chooser is open. This signal ends it when no
  // login follows.
  Inject<LoginCancelSignal> loginCancel;
  Inject<PopSignal> popSignal;
};

// After the first login of an account that already has a cloud save: keep that one, or this one. Its argument is
// the cloud's `RemoteUsrData`.
class MergeDataPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::MergeDataPop;

  // Carries a pointer, not a save of its own: what it points to has to outlive the dispatch.
  Signal<const RemoteUsrData*> useRemoteSignal;
  Signal<> useLocalSignal, closePopSignal, faqPopSignal;

  BINDER_INJECT void Init() override;
  void UpdateLastSyncTime(const std::string& text);
  void Close() override;

 private:
  ON_CLICK("CloseBtn") void NoAutoSync() { closePopSignal.Dispatch(); }
  ON_CLICK("CloudBtn") void UseRemoteData() { useRemoteSignal.Dispatch(ExtraData(kPath)); }
  ON_CLICK("LocalBtn") void UseLocalData() { useLocalSignal.Dispatch(); }
  ON_CLICK("FaqBtn") void FaqPop() { faqPopSignal.Dispatch(); }

  BIND_VIEW("LastSyncTimeText") Ref<Text> _lastSyncTimeText;
};

class MergeDataPopMediator : public Mediator<MergeDataPopView> {
  void OnRegister() override;
  void UseRemoteData(const RemoteUsrData* data);
  void UseLocalData();
  void SetAutoSync(bool grant);
  void DoSync();
  void NoAutoSync();
  void PopFaq();

  Inject<IUsrDataModel> usrDataModel;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<InjectSyncDataSignal> injectSyncData;
  Inject<ILevelMgrModel> levelMgrModel;
  Inject<IDataModel> dataModel;
  Inject<UsrDataMergedSignal> usrDataMerged;
  Inject<IPowerModel> powerModel;
  Inject<IGiftModel> giftModel;
  Inject<PopSignal> popSignal;
  // SyncFlow listens to this one: a PlayFab success makes it download the cloud file again, a
  // PlayFab failure makes it log out.
  Inject<LoginSignal> loginSignal;
  Inject<ISyncModel> syncModel;
};

Node SyncLoginPopTemplate();
Node MergeDataPopTemplate();

void AddCloudTemplates();
// The popups are mediated by the context of the scene in which they open.
void BindCloudPopups(engine::Context& context);

}  // namespace marvolune
