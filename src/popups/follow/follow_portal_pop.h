#pragma once

#include <string>

#include "binder/runtime/binder.h"
#include "data/config/pass_reward_type.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/follow_portal_data.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Image;
class InputField;
class LocalizedText;
class RenderTexture;
}  // namespace engine

namespace marvolune {

class IAssemblyModel;
class IConfigModel;
class IDataModel;
class IRedeemModel;
class IStoreModel;
class IUsrDataModel;
struct PlayEquipAnimSignal;
struct PopSignal;
struct RedeemRewardSignal;
struct SyncUsrDataSignal;

// The pages of ours that a link button opens.
enum class LinkApp { Facebook, TikTok, Discord, YouTube };

// Links to our pages, where a code for one item is published, and a field to type that code into.
class FollowPortalPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::FollowPortalPop;
  static constexpr double kRespondDelay = 0.5;     // for an app to take over from its link
  static constexpr double kFailedMsgDuration = 2;  // a refusal stays this long
  static constexpr double kTakeOutSeconds = 1.0;   // the close button is away meanwhile

  Signal<std::string> validateCodeSignal, requestRenderSignal, requestRenderHeadDecSignal;
  Signal<> destroyWeaponModelSignal;
  Signal<LinkApp> openUrlType;

  BINDER_INJECT void Init() override;
  void Close() override;
  void ActiveCloseBtn(bool active);
  // Shows `redeemFailedTerm` in red for a while.
  void OnValidateFailed();
  void OnValidateSuccess();
  bool IsFollowGift(const std::string& id) const { return id == targetId; }
  void SetPreview(std::shared_ptr<RenderTexture> texture);
  // The picture that shows the preview, and how much larger it leaps at the take-out's height: the preview is drawn
  // for that size.
  const Object& PreviewPicture() const;
  static constexpr float kLeapScale = 1.25f;
  // The take-out of a weapon just received.
  void TakeOut();

  std::string redeemFailedTerm;
  std::string targetId;

 private:
  void SetExrtaData();
  void OpenLink(LinkApp app);
  Routine OpenAppThenWeb(LinkApp app);
  Routine ShowErrorMsg();
  void SetRedeemLine(const std::string& term, Color color);
  void Update() override;

  ON_CLICK("FaceBook") void OnFacebook() { OpenLink(LinkApp::Facebook); }
  ON_CLICK("TikTok") void OnTikTok() { OpenLink(LinkApp::TikTok); }
  ON_CLICK("Discord") void OnDiscord() { OpenLink(LinkApp::Discord); }
  ON_CLICK("Youtube") void OnYoutube() { OpenLink(LinkApp::YouTube); }
  ON_CLICK("Close") void OnClose() { Close(); }
  ON_CLICK("Redeem") void OnRedeem();

  BIND_VIEW("Container") Ref<Object> container;
  BIND_VIEW("Youtube") Ref<Object> _youtubeObj;
  BIND_VIEW("FaceBook") Ref<Object> _fbButton;
  BIND_VIEW("TikTok") Ref<Object> _ttButton;
  BIND_VIEW("Discord") Ref<Object> _dcButton;
  BIND_VIEW("Close") Ref<Object> _closeButton;
  BIND_VIEW("CodeInputField") Ref<InputField> _codeInputField;
  BIND_VIEW("RedeemContent") Ref<LocalizedText> _redeemLocalize;
  BIND_VIEW("WeaponShowImage") Ref<Image> _weaponShowImage;
  BIND_VIEW("Content2") Ref<LocalizedText> _content2Localize;

  Inject<IConfigModel> configModel;
  std::string _webUrls[4], _appUrls[3];  // by `LinkApp`; YouTube has no app link
  bool _responded[3] = {};
  RoutineHandle _errorRoutine;
  float _punch = 0;
};

class FollowPortalPopMediator : public Mediator<FollowPortalPopView> {
 public:
  void Validate(const std::string& code);

 private:
  void OnRegister() override;
  void RedeemWeapon(const std::string& id);
  void RedeemHeadDec(const std::string& id);
  void RenderWeapon(const std::string& id);
  void RenderHeadDec(const std::string& id);
  void Close();

  Inject<IRedeemModel> redeemModel;
  Inject<PopSignal> popSignal;
  Inject<IStoreModel> storeModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<RedeemRewardSignal> redeemReward;
  Inject<PlayEquipAnimSignal> playEquipAnim;
  Inject<IAssemblyModel> assemblyModel;
  Inject<IDataModel> dataModel;
};

Node FollowPortalPopTemplate();

}  // namespace marvolune
