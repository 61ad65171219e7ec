#include "run/ad_recommend_pop.h"

#include <fmt/format.h>

#include "app/facade/data_model.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "equipment/preview/load_mono.h"
#include "kit/kit.h"
#include "popups/small/hint_pop.h"
#include "run/run_signals.h"
#include "services/ads/ad_model.h"
#include "services/analytics/analytics_helper.h"
#include "store/assembly_model.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

constexpr float kPictureSide = 180;
constexpr float kItemSide = 280;  // a rendered weapon or decoration

// The analytics id of each kind of offer.
std::string ReportId(PassRewardType type) {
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
}

void AdRecommendView::PostShow() { _shown.Dispatch(); }

void AdRecommendView::ShowPicture(PassRewardType type) {
  for (const Ref<Object>& picture : {_powerImg, _bpExpImg, _diamondImg, _weaponImg, _decorationImg}) {
    if (picture) picture->SetActive(false);
  }
  if (_showImage) _showImage->object.SetActive(false);
  const Ref<Object> shown = type == PassRewardType::Power        ? _powerImg
                            : type == PassRewardType::BpExp      ? _bpExpImg
                            : type == PassRewardType::Diamond    ? _diamondImg
                            : type == PassRewardType::Weapon     ? _weaponImg
                            : type == PassRewardType::Decoration ? _decorationImg
                                                                 : Ref<Object>();
  if (shown) shown->SetActive(true);
}

void AdRecommendView::SetShowImage(std::shared_ptr<Texture> texture) {
  if (!_showImage || !texture) return;
  _showImage->SetTexture(std::move(texture));
  _showImage->object.SetActive(true);
  for (const Ref<Object>& icon : {_weaponImg, _decorationImg}) {
    if (icon) icon->SetActive(false);
  }
}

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
    _itemDesText->SetText("X" + offer.value);
  }
}

void AdRecommendMediator::OnRegister() {
  Listen(view->_shown, &AdRecommendMediator::Refresh);
  Listen(view->watchSignal, &AdRecommendMediator::WachAd);
  Listen(view->rewardSignal, [this] {
    AfterReward();
    view->Close();
  });
  view->Init();
}

void AdRecommendMediator::OnRemove() { Log("qwv  OnRemove"); }

void AdRecommendMediator::Refresh() {
  _rewarded = false;
  const AdRecommendExtra* offer = view->Offer();
  if (!offer) return;
  if (ReportId(offer->rewardType) == "adrecommend_error")
    LogError("qwv  no type {}", static_cast<int>(offer->rewardType));
  view->SetUI(*offer, ItemText(*offer));
  LoadItemPicture(*offer);
}

void AdRecommendMediator::LoadItemPicture(const AdRecommendExtra& offer) {
  const Ref<LoadMono> renderer = LoadMono::Instance();
  if (!renderer) return;
  if (offer.rewardType == PassRewardType::Weapon) {
    if (const WeaponPtr weapon = storeModel->WeaponDic.Get(offer.value)) {
      view->SetShowImage(renderer->ShowItemTexture(*weapon));
    }
  } else if (offer.rewardType == PassRewardType::Decoration) {
    if (const DecorationPtr decoration = assemblyModel->DecorationDic.Get(offer.value)) {
      if (const auto record = renderer->GetGoAndTexture(*decoration)) view->SetShowImage(record->Item3());
    }
  }
}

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
  const bool ready = adModel->IsRewardReady();
  AnalyticsHelper::ReportAdRewardBtnClick(ReportId(offer->rewardType), ready);
  if (!ready) {
    ShowNoAdHint(view->popCache->PopCanvas);
    return;
  }
  playAd->Dispatch(RewardAdPlayModel{
      .RewardDidCloseCallback = [](const std::string&, const platform::AdInfo*) { Log("qwv  RewardDidCloseCallback"); },
      .RewardDidGivenCallback = Bind(&AdRecommendMediator::Rewarded),
  });
}

void AdRecommendMediator::Rewarded() {
  const AdRecommendExtra* offer = view->Offer();
  if (!offer || _rewarded) return;
  _rewarded = true;
  AnalyticsHelper::ReportAdRewardSuccess(ReportId(offer->rewardType));
  view->ShowRewardUI(*offer, ItemText(*offer));
  usrDataModel->AdCdTime = configModel->GetAdCdTime(usrDataModel->SetLang());
  // An item is granted and worn at once; amounts wait for the reward button.
  if (offer->rewardType == PassRewardType::Weapon) {
    dataModel->GetReward(PassRewardType::Weapon, offer->value, true, true);
    usrDataModel->CurrentWeapon = offer->value;
  } else if (offer->rewardType == PassRewardType::Decoration) {
    dataModel->GetReward(PassRewardType::Decoration, offer->value, true, true);
    usrDataModel->CurDecoration = offer->value;
  }
}

void AdRecommendMediator::AfterReward() {
  const AdRecommendExtra* offer = view->Offer();
  if (!offer || !_rewarded) return;
  switch (offer->recommendType) {
    case AdRecommendType::Power_0:
    case AdRecommendType::Power_10:
      ++usrDataModel->PowerRewardCountDaily;
      powerAnim->Dispatch();
      dataModel->GetReward(PassRewardType::Power, std::atoi(offer->value.c_str()), true);
      break;
    case AdRecommendType::Diamond:
      resultDiamondAd->Dispatch();
      checkEnoughDiamond->Dispatch();
      break;
    case AdRecommendType::BpExp:
      ++usrDataModel->DailyAdGetBpExpTimes;
      rewardExp->Dispatch(configModel->EachAdGetExp);
      break;
    default: break;
  }
}

Node AdRecommendTemplate() {
  const auto picture = [](const char* name, Icon icon) { return kit::Icon(name, icon, kPictureSide); };
  Node pictures = kit::Row({picture("PowerImg", Icon::Energy), picture("BpExpImg", Icon::Experience),
                            picture("DiamondImg", Icon::Diamond), picture("WeaponImg", Icon::Blade),
                            picture("DecorationImg", Icon::Hat), kit::Picture("ShowImage").Size(kItemSide, kItemSide)});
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
