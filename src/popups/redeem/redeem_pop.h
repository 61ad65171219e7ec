#pragma once

#include <memory>
#include <string>

#include "binder/runtime/binder.h"
#include "data/config/pass_reward_type.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Button;
class Image;
class InputField;
class LocalizedText;
class RenderTexture;
class Text;
}  // namespace engine

namespace marvolune {

class IAssemblyModel;
class IConfigModel;
class IDataModel;
class IRedeemModel;
class IStoreModel;
class IUsrDataModel;
struct PopSignal;
struct SyncUsrDataSignal;
struct Redeem;

// Turns a typed code into its reward: a decoration at once, a weapon through its reveal, the rest as a list.
class RedeemPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::RedeemPop;

  Signal<std::string> submitSignal;  // the code as typed
  Signal<> openTourSignal;

  BINDER_INJECT void Init() override;
  void Close() override;
  // Shows or hides the reason a code was refused.
  void UpdateHint(bool active, const std::string& term);
  // The tour is a web page, so there is no button without one.
  void ShowTour(bool show);

 private:
  ON_CLICK("SubmitBtn") void OnSubmit();
  ON_CLICK("CloseBtn") void OnClose() { Close(); }
  ON_CLICK("TourBtn") void OnTour() { openTourSignal.Dispatch(); }

  BIND_VIEW("TourBtn") Ref<Object> _tourBtn;
  BIND_VIEW("CodeInputField") Ref<InputField> _codeInputField;
  BIND_VIEW("MsgText") Ref<LocalizedText> _msgText;
};

class RedeemPopMediator : public Mediator<RedeemPopView> {
 public:
  void Validate(const std::string& code);

 private:
  void OnRegister() override;
  void OpenTour();
  void RedeemWeapon(const Redeem& entry);
  void RedeemHeadDec(const Redeem& entry);
  void RedeemGeneral(const std::string& id, PassRewardType type);

  Inject<IRedeemModel> redeemModel;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IStoreModel> storeModel;
  Inject<IAssemblyModel> assemblyModel;
  Inject<PopSignal> popSignal;
};

// What the weapon reveal is for: the weapon, and the code that pays for it, which is spent as the weapon is taken.
struct RedeemWeaponExtraData {
  std::string weaponId;
  std::string code;
};

class RedeemWeaponPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::RedeemWeaponPop;

  Signal<std::string> receiveSignal, requestRenderSignal;
  Signal<> destroyWeaponModelSignal;

  BINDER_INJECT void Init() override;
  void Close() override;
  void SetPreview(std::shared_ptr<RenderTexture> texture, const std::string& nameTerm);
  // The picture that shows the preview, and how much larger it leaps at the take-out's height: the preview is drawn
  // for that size.
  const Object& PreviewPicture() const;
  static constexpr float kLeapScale = 1.25f;
  void ActiveCloseBtn(bool active);
  // The weapon is taken: the button can't be pressed again.
  void Recv();

 private:
  void Update() override;
  ON_CLICK("SubmitBtn") void OnReceive();
  ON_CLICK("CloseBtn") void OnClose() { Close(); }

  BIND_VIEW("SubmitBtn") Ref<Button> _submitBtn;
  BIND_VIEW("SubmitBtn/RecvText") Ref<Text> _submitText;
  BIND_VIEW("CloseBtn") Ref<Object> _closeBtn;
  BIND_VIEW("WeaponShowImage") Ref<Image> _weaponShowImage;
  BIND_VIEW("WeaponName") Ref<Text> _weaponName;

  float _punch = 0;  // seconds left of the take-out
};

class RedeemWeaponPopMediator : public Mediator<RedeemWeaponPopView> {
  void OnRegister() override;
  void RenderWeapon(const std::string& id);
  void ReceiveWeapon(const std::string& id);

  Inject<IUsrDataModel> usrDataModel;
  Inject<IRedeemModel> redeemModel;
  Inject<IStoreModel> storeModel;
  Inject<SyncUsrDataSignal> syncUsrData;
};

Node RedeemPopTemplate();
Node RedeemWeaponPopTemplate();

}  // namespace marvolune
