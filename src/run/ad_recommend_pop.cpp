/*
 * Builds and runs the popup that offers one reward for watching an ad. The view shows pictures,
 * texts and buttons and moves the hand and the weapon; the mediator decides when. Showing the view
 * sends _shown, which makes Refresh draw the offer; the ad button leads to WachAd, and the ad's
 * reward callback to Rewarded. Weapons and decorations are granted there, amounts in AfterReward,
 * on the reward button. The _rewarded flag ties these steps together: it makes a second ad
 * callback count for nothing and keeps AfterReward idle until the first has come.
 */
#include "run/ad_recommend_pop.h"

#include <fmt/format.h>

#include "app/state/data_model.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "equipment/preview/load_mono.h"
#include "kit/kit.h"
#include "run/run_record.h"
#include "run/run_signals.h"
#include "run/take_out_burst.h"
#include "services/ads/ad_model.h"
#include "services/analytics/analytics_helper.h"
#include "store/assembly_model.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

constexpr float kPictureSide = 180;
constexpr float kItemSide = 340;  // a rendered weapon or decoration

// The take-out, in seconds: the hand reaches the grip, the spark flies, the weapon is held out before it drops back.
constexpr double kBurstSeconds = 0.3;
// Counted from the start of the pull, which itself takes HandMoveSpeed, 0.1 s, so the weapon rests
// outside for about 0.3 s.
constexpr double kHeldOutSeconds = 0.4;

// Where the hand rests and where it takes hold, and where the pulled weapon is held and drops back from; in units from
// the middle of the picture. The hand's own middle is at these points, its fingertip a little above.
constexpr Vec2 kHandStart{40, -200}, kHandEnd{-26, -67};
constexpr Vec2 kWeaponEnd{24, 40}, kWeaponStart{0, 16};
constexpr float kHandSide = 96;
// With the hand at kHandEnd this puts the spark at (-26 - 8, -67 + 40) = (-34, -27) from the
// middle of the picture.
constexpr Vec2 kFingertip{-8, 40};  // from the middle of the hand

// The analytics id of each kind of offer.
std::string ReportId(PassRewardType type) {
  // Refresh compares against the default's text to spot a type with no id, so the two must change
  // together.
  switch (type) {
    case PassRewardType::Weapon: return "get_weapon";
    case PassRewardType::Power: return "pop_energy";
    case PassRewardType::BpExp: return "bp_exp";
    case PassRewardType::Decoration: return "get_headdec";
    case PassRewardType::Diamond: return "get_diamond";
    default: return "adrecommend_error";
  }
}

bool IsItem(PassRewardType type) { return type == PassRewardType::Weapon || type == PassRewardType::Decoration; }

// A term with one placeholder, or the value alone if the term takes none.
std::string TryFormat(const std::string& term, const std::string& value) {
  // A term "Get {0}!" with "5 Exp" gives "Get 5 Exp!". The 3 below is the length of the
  // placeholder, and only the first one is filled.
  const std::string text = Translate(term);
  if (text.find("{0}") == std::string::npos) return value;
  std::string filled = text;
  filled.replace(filled.find("{0}"), 3, value);
  return filled;
}

}  // namespace

void AdRecommendView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  ReadMarkers();
}

// Must run before anything moves the picture: its current position is taken as the resting place
// that the weapon's later moves refer to.
void AdRecommendView::ReadMarkers() {
  _weaponInitPos = _showImage->object.Rectangle().AnchoredPosition();
  _handStartPos = _handStartMark->Rectangle().AnchoredPosition();
  _handEndPos = _handEndMark->Rectangle().AnchoredPosition();
  // The weapon moves in its holder, and its marks are drawn inside it around the middle.
  _weaponStartPos = _weaponInitPos + _weaponStartMark->Rectangle().AnchoredPosition();
  // The mark is a child of the picture while the weapon moves in the parent's space, hence the
  // sum: resting at (0, 0), it gives (24, 40). The hand's marks need no sum, since the hand is a
  // child of the picture too.
  _weaponEndPod = _weaponInitPos + _weaponEndMark->Rectangle().AnchoredPosition();
}

void AdRecommendView::PostShow() { _shown.Dispatch(); }

void AdRecommendView::HideAllImg() {
  for (const Ref<Object>& picture :
       {_powerImg, _bpExpImg, _diamondImg, _weaponIconImg, _decorationIconImg, _itemStage, _handImg}) {
    picture->SetActive(false);
  }
  UpdateTakeOutWeapon(false);
}

void AdRecommendView::ShowPicture(PassRewardType type) {
  HideAllImg();
  const Ref<Object> shown = type == PassRewardType::Power        ? _powerImg
                            : type == PassRewardType::BpExp      ? _bpExpImg
                            : type == PassRewardType::Diamond    ? _diamondImg
                            : type == PassRewardType::Weapon     ? _weaponIconImg
                            : type == PassRewardType::Decoration ? _decorationIconImg
                                                                 : Ref<Object>();
  if (shown) shown->SetActive(true);
}

Ref<Object> AdRecommendView::SetShowImage(std::shared_ptr<Texture> texture) {
  // Without a texture the flat icon set by ShowPicture stays, and the caller gets null instead of
  // a picture.
  if (!texture) return nullptr;
  _showImage->SetTexture(std::move(texture));
  _itemStage->SetActive(true);
  for (const Ref<Object>& icon : {_weaponIconImg, _decorationIconImg}) icon->SetActive(false);
  return _showImage->object;
}

const Object& AdRecommendView::ShowImagePicture() const { return _showImage->object; }

void AdRecommendView::MoveHand(bool toEnd) {
  // Going to the grip begins from the start mark, wherever the hand was left; going back begins
  // from where it is. The tween is kept so that the spark can finish it early.
  if (toEnd) {
    _handImg->Rectangle().SetAnchoredPosition(_handStartPos);
    _handImg->SetActive(true);
  }
  _handMove = tween::AnchoredMove(*_handImg, toEnd ? _handEndPos : _handStartPos, HandMoveSpeed);
}

// Out runs from the current place to the end mark. Back jumps to the start mark and springs to
// rest: OutBack overshoots the goal a little before it settles.
void AdRecommendView::MoveWeaponImage(bool back) {
  Object& weapon = _showImage->object;
  if (!back) {
    tween::AnchoredMove(weapon, _weaponEndPod, HandMoveSpeed);
    return;
  }
  // The tweens end first, or a hand or weapon still moving would go on writing positions after the
  // jump.
  tween::KillAll(*_handImg);
  _handImg->SetActive(false);
  tween::KillAll(weapon);
  weapon.Rectangle().SetAnchoredPosition(_weaponStartPos);
  tween::AnchoredMove(weapon, _weaponInitPos, HandMoveSpeed).Eased(Ease::OutBack);
}

void AdRecommendView::UpdateTakeOutWeapon(bool active) { _takeOutWeaponAnim->object.SetActive(active); }

void AdRecommendView::PlayTakeOutWeaponFrameAnim() {
  _handMove.Finish();  // the spark flies where the hand has taken hold, whatever the frames did
  // The fingertip mark is a child of the hand, so its position is right only once the move above
  // has been finished.
  _takeOutWeaponAnim->object.SetPosition(_boomAnimPos->Position());
  UpdateTakeOutWeapon(true);
  _takeOutWeaponAnim->Restart();
}

// Puts the popup in its state before the ad. It sets everything that ShowRewardUI switches, so a
// popup shown again starts over.
void AdRecommendView::SetUI(const AdRecommendExtra& offer, const std::string& itemText) {
  ShowPicture(offer.rewardType);
  _titleText->SetText(Translate("AdRecommend/Title"));
  _itemDesText->object.SetActive(false);
  _centerDesText->object.SetActive(true);
  _centerDesText->SetText(TryFormat("AdRecommend/WatchToGet", itemText));
  _adBtn->SetActive(true);
  _closeBtn->SetActive(true);
  _rewardBtn->SetActive(false);
}

// Hides the close button as well, which leaves the reward button to press: amounts are paid only
// from there.
void AdRecommendView::ShowRewardUI(const AdRecommendExtra& offer, const std::string& itemText) {
  _titleText->SetText(Translate("StorePop/StorePop_You've got"));
  _adBtn->SetActive(false);
  _closeBtn->SetActive(false);
  _rewardBtn->SetActive(true);
  const bool item = IsItem(offer.rewardType);
  _centerDesText->object.SetActive(item);
  _itemDesText->object.SetActive(!item);
  if (item) {
    _centerDesText->SetText(itemText);
  } else {
    // A count from the configuration; a value that isn't one is shown as it stands.
    const std::optional<int> count = ParseInt(offer.value);
    _itemDesText->SetText(count ? Times(*count) : std::string(kTimesSign) + offer.value);
  }
}

void AdRecommendMediator::OnRegister() {
  Listen(view->_shown, &AdRecommendMediator::Refresh);
  Listen(view->watchSignal, &AdRecommendMediator::WachAd);
  // Pays before closing, while the view still holds the offer that AfterReward reads.
  Listen(view->rewardSignal, [this] {
    AfterReward();
    view->Close();
  });
  view->Init();
}

void AdRecommendMediator::OnRemove() { Log("qwv  OnRemove"); }

void AdRecommendMediator::Refresh() {
  // A new showing may bring another offer, so the flag from the last one must not carry over.
  _rewarded = false;
  const AdRecommendExtra* offer = view->Offer();
  if (!offer) return;
  if (ReportId(offer->rewardType) == "adrecommend_error")
    LogError("qwv  no type {}", static_cast<int>(offer->rewardType));
  // In this order: SetUI hides the item stage through ShowPicture, and LoadItemPicture then turns
  // it on if there is a texture.
  view->SetUI(*offer, ItemText(*offer));
  LoadItemPicture(*offer);
}

void AdRecommendMediator::LoadItemPicture(const AdRecommendExtra& offer) {
  const Ref<LoadMono> renderer = LoadMono::Instance();
  if (offer.rewardType == PassRewardType::Weapon) {
    if (const WeaponPtr weapon = storeModel->WeaponDic.Get(offer.value)) {
      view->SetShowImage(renderer->ShowItemTexture(*weapon, view->ShowImagePicture()));
      // The same weapon shown before skips the load, and its camera may have been put away since.
      renderer->ShowCommonCamrea();
    }
  } else if (offer.rewardType == PassRewardType::Decoration) {
    if (const DecorationPtr decoration = assemblyModel->DecorationDic.Get(offer.value)) {
      renderer->FitTo(decoration->id, view->SetShowImage(renderer->GetGoAndTexture(*decoration)->Item3()));
    }
  }
}

// The words for both states of the popup. Amounts carry their unit, such as "5 Exp"; an item goes
// by its translated name, or by its bare id when the dictionary lacks it.
std::string AdRecommendMediator::ItemText(const AdRecommendExtra& offer) const {
  switch (offer.rewardType) {
    case PassRewardType::Weapon:
      if (const WeaponPtr weapon = storeModel->WeaponDic.Get(offer.value)) return Translate(weapon->name);
      return offer.value;
    case PassRewardType::Decoration:
      if (const DecorationPtr decoration = assemblyModel->DecorationDic.Get(offer.value)) {
        return Translate(decoration->name);
      }
      return offer.value;
    case PassRewardType::Power: return offer.value + " " + Translate("StorePop/Power");
    case PassRewardType::BpExp: return offer.value + " Exp";
    case PassRewardType::Diamond: return offer.value + " " + Translate("StorePop/Diamond");
    default: return offer.value;
  }
}

void AdRecommendMediator::WachAd() {
  const AdRecommendExtra* offer = view->Offer();
  if (!offer || _rewarded) return;
  if (!RewardAdReady(*adModel, ReportId(offer->rewardType), view->popCache->PopCanvas)) return;
  // Only the given callback pays. The close callback just logs, so an ad closed without a reward
  // leaves the popup as it was, ready for another try.
  playAd->Dispatch(RewardAdPlayModel{
      .RewardDidCloseCallback = [](const std::string&, const platform::AdInfo*) { Log("qwv  RewardDidCloseCallback"); },
      .RewardDidGivenCallback = Bind(&AdRecommendMediator::Rewarded),
  });
}

void AdRecommendMediator::Rewarded() {
  const AdRecommendExtra* offer = view->Offer();
  if (!offer || _rewarded) return;
  // Set before anything is granted, so that a repeated callback stops at the check above.
  _rewarded = true;
  AnalyticsHelper::ReportAdRewardSuccess(ReportId(offer->rewardType));
  view->ShowRewardUI(*offer, ItemText(*offer));
  usrDataModel->AdCdTime = configModel->GetAdCdTime(usrDataModel->SetLang());
  SetReward(*offer);
}

// An item is granted and worn at once; amounts wait for the reward button.
void AdRecommendMediator::SetReward(const AdRecommendExtra& offer) {
  // The grant doesn't wait for the animation, so a take-out cut short still leaves the weapon
  // granted and in use.
  if (offer.rewardType == PassRewardType::Weapon) {
    StartRoutine(TakeOutWeaponAnim(offer.value));
    dataModel->GetReward(PassRewardType::Weapon, offer.value, true, true);
    usrDataModel->CurrentWeapon = offer.value;
  } else if (offer.rewardType == PassRewardType::Decoration) {
    dataModel->GetReward(PassRewardType::Decoration, offer.value, true, true);
    usrDataModel->CurDecoration = offer.value;
  }
}

// Runs on the popup, so that closing it ends the take-out wherever it is.
Routine AdRecommendMediator::TakeOutWeaponAnim(std::string id) {
  // The model may still be loading, or the camera may show another one by now: then there is none to place.
  const Ref<LoadMono> renderer = LoadMono::Instance();
  const Ref<Object> shown = renderer->CurrentShowObject();
  _weaponShowGo = shown && shown->name == id ? shown : nullptr;
  const WeaponPtr weapon = storeModel->WeaponDic.Get(id);
  if (_weaponShowGo && weapon) {
    _weaponShowGo->SetLocalPosition(weapon->showViewPosition);
    _weaponShowGo->SetLocalRotation(Quat(glm::radians(weapon->showViewRotation)));
  }
  // Times from here: the hand arrives at 0.1 s, the spark shows until 0.4, the weapon is held out
  // until 0.8 and is back at about 0.9.
  view->MoveHand(true);
  co_await Seconds(AdRecommendView::HandMoveSpeed);
  view->PlayTakeOutWeaponFrameAnim();
  co_await Seconds(kBurstSeconds);
  view->UpdateTakeOutWeapon(false);
  view->MoveWeaponImage(false);
  // The hand is a child of the picture, so the weapon carries it along while it also moves back to
  // its own start.
  view->MoveHand(false);
  co_await Seconds(kHeldOutSeconds);
  view->MoveWeaponImage(true);
}

void AdRecommendMediator::AfterReward() {
  const AdRecommendExtra* offer = view->Offer();
  if (!offer || !_rewarded) return;
  switch (offer->recommendType) {
    // Both energy kinds add to the one daily count, which ChooseAdOffer checks for Power_10.
    case AdRecommendType::Power_0:
    case AdRecommendType::Power_10:
      ++usrDataModel->PowerRewardCountDaily;
      powerAnim->Dispatch();
      dataModel->GetReward(PassRewardType::Power, std::atoi(offer->value.c_str()), true);
      break;
    // The amount isn't granted here: GameMediator answers the first signal with
    // ExtraDiamondRecieved and the second with CheckEngouhDiamond, in that order.
    case AdRecommendType::Diamond:
      resultDiamondAd->Dispatch();
      checkEnoughDiamond->Dispatch();
      break;
    case AdRecommendType::BpExp:
      ++usrDataModel->DailyAdGetBpExpTimes;
      rewardExp->Dispatch(configModel->EachAdGetExp);
      break;
    // Weapons and decorations were granted in SetReward already.
    default: break;
  }
}

// The node names here are the keys that the view's BIND_VIEW and ON_CLICK look up, so a node
// renamed here must be renamed in the header too.
Node AdRecommendTemplate() {
  const auto picture = [](const char* name, Icon icon) { return kit::Icon(name, icon, kPictureSide); };
  const auto mark = [](const char* name, Vec2 at) { return Node(name).Size(0, 0).Offset(at.x, at.y); };
  Node hand = kit::Icon("WeaponHandImage", Icon::Hand, kHandSide, kit::color::kText)
                  .Offset(kHandStart.x, kHandStart.y)
                  .Add(mark("BoomAnimPos", kFingertip))
                  .Inactive();
  // The picture moves inside a holder of its size, so that the row around it stays put.
  Node item = Node("ItemStage", {kit::Picture("ShowImage")
                                     .Size(kItemSide, kItemSide)
                                     .Add({mark("HandStartPos", kHandStart), mark("HandEndPos", kHandEnd),
                                           mark("WeaponStartPos", kWeaponStart), mark("WeaponEndPos", kWeaponEnd),
                                           std::move(hand), TakeOutBurst("TakeOutWeaponAnim").Inactive()})})
                  .Size(kItemSide, kItemSide)
                  .Inactive();
  // The pictures share one row; once the view has drawn an offer, at most one of them is active.
  Node pictures = kit::Row({picture("PowerImg", Icon::Energy), picture("BpExpImg", Icon::Experience),
                            picture("DiamondImg", Icon::Diamond), picture("WeaponImg", Icon::Blade),
                            picture("DecorationImg", Icon::Hat), std::move(item)});
  return kit::Popup("AdRecommendPop", Term("AdRecommend/Title"),
                    {
                        std::move(pictures),
                        kit::Heading("ItemDesText"),
                        kit::Body("CenterDesText"),
                        kit::AdButton("adBtn", Term("AdRecommend/Watch")),
                        kit::RewardButton("rewardBtn", Term("Common/Claim")),
                    },
                    {.closeName = "closeBtn"})
      .With<AdRecommendView>();
}

}  // namespace marvolune
