#pragma once

#include <string>

#include "binder/runtime/binder.h"
#include "engine/scene/node.h"
#include "popups/framework/extra_data.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Image;
class Text;
class Texture;
}  // namespace engine

namespace marvolune {

class IAdModel;
class IConfigModel;
class IDataModel;
class IStoreModel;
class IAssemblyModel;
class IUsrDataModel;
struct CheckEngouhDiamondSignal;
struct GameOverPowerAnimSignal;
struct GameOverRewardExpSignal;
struct PlayAdSignal;
struct ResultDiamondAdSignal;

// The one reward that the end of a level offers for an ad: its argument is an `AdRecommendExtra`.
class AdRecommendView : public PopView {
 public:
  static constexpr const char* kPath = "Prefabs/pop/AdRecommendPop";

  Signal<> watchSignal, rewardSignal;

  BINDER_INJECT void Init() override;
  // What is offered, with the words for it.
  void SetUI(const AdRecommendExtra& offer, const std::string& itemText);
  // The ad has paid: the reward button takes the place of the others.
  void ShowRewardUI(const AdRecommendExtra& offer, const std::string& itemText);
  const AdRecommendExtra* Offer() const { return ExtraData<AdRecommendExtra>(); }

 private:
  void PostShow() override;
  void ShowPicture(PassRewardType type);
  // The rendered item in place of its icon, once there is one.
  void SetShowImage(std::shared_ptr<Texture> texture);
  ON_CLICK("adBtn") void OnClick_adBtn() { watchSignal.Dispatch(); }
  ON_CLICK("rewardBtn") void OnClick_rewardBtn() { rewardSignal.Dispatch(); }
  ON_CLICK("closeBtn") void OnClick_closedBtn() { Close(); }

  Signal<> _shown;
  BIND_VIEW("TitleText") Ref<Text> _titleText;
  BIND_VIEW("ItemDesText") Ref<Text> _itemDesText;
  BIND_VIEW("CenterDesText") Ref<Text> _centerDesText;
  BIND_VIEW("adBtn") Ref<Object> _adBtn;
  BIND_VIEW("rewardBtn") Ref<Object> _rewardBtn;
  BIND_VIEW("closeBtn") Ref<Object> _closeBtn;
  BIND_VIEW("PowerImg") Ref<Object> _powerImg;
  BIND_VIEW("BpExpImg") Ref<Object> _bpExpImg;
  BIND_VIEW("DiamondImg") Ref<Object> _diamondImg;
  BIND_VIEW("WeaponImg") Ref<Object> _weaponImg;
  BIND_VIEW("DecorationImg") Ref<Object> _decorationImg;
  BIND_VIEW("ShowImage") Ref<Image> _showImage;

  friend class AdRecommendMediator;
};

class AdRecommendMediator : public Mediator<AdRecommendView> {
  void OnRegister() override;
  void OnRemove() override;
  void Refresh();
  void WachAd();
  void Rewarded();
  void AfterReward();
  std::string ItemText(const AdRecommendExtra& offer) const;
  void LoadItemPicture(const AdRecommendExtra& offer);

  bool _rewarded = false;

  Inject<IAdModel> adModel;
  Inject<IAssemblyModel> assemblyModel;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IStoreModel> storeModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<CheckEngouhDiamondSignal> checkEnoughDiamond;
  Inject<GameOverPowerAnimSignal> powerAnim;
  Inject<GameOverRewardExpSignal> rewardExp;
  Inject<PlayAdSignal> playAd;
  Inject<ResultDiamondAdSignal> resultDiamondAd;
};

Node AdRecommendTemplate();

}  // namespace marvolune
