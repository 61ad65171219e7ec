#pragma once

#include <optional>
#include <string>
#include <vector>

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "popups/framework/pop_view.h"
#include "services/purchases/checkout.h"
#include "services/purchases/product_config.h"
#include "store/purchase_overlay.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace marvolune {

class IConfigModel;
class IDataModel;
class IIAPModel;
struct IAPProcessPurchasedSignal;
struct IAPPurchaseFailedSignal;
struct PausePreviewAudioSignal;
struct PopSignal;
struct ProductMetaDataUpdateSignal;
struct VipPopCloseSignal;

// The weekly VIP subscription: what it brings, its price after the free days, and the way to subscribe, to restore
// an earlier one, and to read the policy and the terms. A subscription welcomes the new VIP and closes the offer.
class VipPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::VipPop;
  static constexpr float kFadeInSeconds = 0.4f;
  static constexpr float kFadeOutSeconds = 0.4f;

  Signal<VipExtraDataModel> extraDataSignal;
  Signal<> restoreSignal;
  Signal<std::string> purchaseSignal;  // the store's product id
  Signal<> closePopSignal, postShowPopSignal, pressCloseBtnSignal;
  // The studio's documents, by the path on its host.
  Signal<std::string> openDocumentSignal;

  BINDER_INJECT void Init() override;
  void Close() override;

  void UpdateVipState(bool vip);
  void UpdatePriceText(const std::string& priceLine);
  // The title's pictures and words, for the offer shown with its own; none for the one with songs.
  void ShowTitle(bool shown);
  // The songs that VIP opens, for the offer shown with them: a cover by its place, or none.
  void ShowSongs(bool shown);
  void SetSongIcon(int index, const SpritePtr& cover);
  static constexpr int kSongIcons = 4;
  void SetLoading(bool shown) { _loading->SetActive(shown); }
  Ref<Object> LoadingPanel() const { return _loading; }

 private:
  void PostShow() override;
  void Anim();
  void FadeIn();
  void HandOverExtraData();

  ON_CLICK("CloseBtn") void OnClose();
  ON_CLICK("RestoreBtn") void OnRestore();
  ON_CLICK("SubscripeBtn") void OnSubscribe();
  ON_CLICK("PolicyBtn") void OnPolicy() { openDocumentSignal.Dispatch("/studio/PrivacyPolicy.txt"); }
  ON_CLICK("TermsBtn") void OnTerms() { openDocumentSignal.Dispatch("/studio/TermsofServices.txt"); }

  BIND_VIEW("TopPanel") Ref<Object> _top;
  BIND_VIEW("CloseBtn") Ref<Object> _closeBtn;
  BIND_VIEW("RestoreBtn") Ref<Object> _restoreBtn;
  BIND_VIEW("TextFrame") Ref<Object> _textFrame;
  BIND_VIEW("TrialText") Ref<Object> _trialText;
  BIND_VIEW("3_dayFreeTrialText") Ref<Text> _priceLine;
  BIND_VIEW("SubscripeBtn") Ref<Object> _subscribeBtn;
  BIND_VIEW("DisActivePurchaseBtn") Ref<Object> _subscribedBtn;
  BIND_VIEW("LongText") Ref<Text> _longText;
  BIND_VIEW("LoadingPanel") Ref<Object> _loading;
  BIND_VIEW("SongIcons") Ref<Object> _songIcons;
  BIND_VIEWS("SongIcons/SongIcon0", "SongIcons/SongIcon1", "SongIcons/SongIcon2", "SongIcons/SongIcon3")
  std::vector<Ref<Image>> _songCovers;
  Tween _fade;
  bool _closing = false;
};

class VipPopMediator : public Mediator<VipPopView> {
 public:
  static constexpr double kTimeOutSeconds = 30;
  // The songs that the offer with songs shows, by place.
  static constexpr int kFirstSong = 32;

 private:
  void OnRegister() override;
  void OnRemove() override;
  void UpdateVipState();
  void PostShow();
  void SetExtraData(const VipExtraDataModel& offer);
  void UpdatePriceText();
  void IapProcessPurchased(const std::string& productId);
  void IapProcessFailed(PurchaseFailureReason reason);
  void PressCloseBtn();
  void OpenDocument(const std::string& path);
  std::optional<std::string> VipPrice() const;

  VipExtraDataModel _vipExtraDataModel{.InterAdType = VipExtraDataModel::InterAdTypes::None};
  bool HasPopIapSuccessPop = false;
  Checkout _checkout{*this};
  PurchaseOverlay _loading{*this};

  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IIAPModel> iapModel;
  Inject<IAPProcessPurchasedSignal> purchased;
  Inject<IAPPurchaseFailedSignal> purchaseFailed;
  Inject<PausePreviewAudioSignal> pausePreview;
  Inject<PopSignal> popSignal;
  Inject<ProductMetaDataUpdateSignal> productMetaData;
  Inject<VipPopCloseSignal> vipPopClose;
};

Node VipPopTemplate();

}  // namespace marvolune
