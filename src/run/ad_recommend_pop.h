#pragma once

#include <string>

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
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
class FrameBurst;
struct CheckEngouhDiamondSignal;
struct GameOverPowerAnimSignal;
struct GameOverRewardExpSignal;
struct PlayAdSignal;
struct ResultDiamondAdSignal;

// The one reward that the end of a level offers for an ad: its argument is an `AdRecommendExtra`.
class AdRecommendView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::AdRecommendPop;
  static constexpr float HandMoveSpeed = 0.1f;  // seconds for each move of the hand and of the weapon

  Signal<> watchSignal, rewardSignal;

  BINDER_INJECT void Init() override;
  // What is offered, with the words for it.
  void SetUI(const AdRecommendExtra& offer, const std::string& itemText);
  // The ad has paid: the reward button takes the place of the others.
  void ShowRewardUI(const AdRecommendExtra& offer, const std::string& itemText);
  const AdRecommendExtra* Offer() const { return ExtraData(kPath); }

  // A won weapon is taken out of the picture: a hand reaches for it, a spark flies where it takes hold, the weapon is
  // pulled away and drops back into place.
  void MoveHand(bool toEnd);
  // Pulled out to its end mark, or back in from its start mark to where it rests.
  void MoveWeaponImage(bool back);
  void UpdateTakeOutWeapon(bool active);
  void PlayTakeOutWeaponFrameAnim();

 private:
  void PostShow() override;
  void ReadMarkers();
  void HideAllImg();
  void ShowPicture(PassRewardType type);
  // The rendered item in place of its icon, once there is one. Gives the picture that shows it, which an item's own
  // preview is fitted to.
  Ref<Object> SetShowImage(std::shared_ptr<Texture> texture);
  // The picture that shows the rendered item: the weapon is drawn for its pixels.
  const Object& ShowImagePicture() const;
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
  BIND_VIEW("WeaponImg") Ref<Object> _weaponIconImg;
  BIND_VIEW("DecorationImg") Ref<Object> _decorationIconImg;
  BIND_VIEW("ItemStage") Ref<Object> _itemStage;
  BIND_VIEW("ShowImage") Ref<Image> _showImage;
  // The take-out. The markers lie inside the picture: those of the hand beside it, those of the weapon around the
  // picture's own resting place.
  BIND_VIEW("WeaponHandImage") Ref<Object> _handImg;
  BIND_VIEW("BoomAnimPos") Ref<Object> _boomAnimPos;
  BIND_VIEW("TakeOutWeaponAnim") Ref<FrameBurst> _takeOutWeaponAnim;
  BIND_VIEW("HandStartPos") Ref<Object> _handStartMark;
  BIND_VIEW("HandEndPos") Ref<Object> _handEndMark;
  BIND_VIEW("WeaponStartPos") Ref<Object> _weaponStartMark;
  BIND_VIEW("WeaponEndPos") Ref<Object> _weaponEndMark;
  Vec2 _handStartPos{}, _handEndPos{}, _weaponInitPos{}, _weaponStartPos{}, _weaponEndPod{};
  Tween _handMove;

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
  void SetReward(const AdRecommendExtra& offer);
  Routine TakeOutWeaponAnim(std::string id);

  bool _rewarded = false;
  Ref<Object> _weaponShowGo;  // the weapon's model before the shared preview camera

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
