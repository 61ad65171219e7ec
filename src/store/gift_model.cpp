/*
 * Keeps the catalogue of gift packs and decides which are on sale to this player. Init checks and
 * registers each configured offer, then waits until the time model confirms the clock; only then
 * does AddAllFitableGifts put the fitting offers on sale and set timers for ends and later starts.
 * A purchase goes through GetGiftById, which hands out the contents and marks the record, and then
 * RemoveGiftsNumber, which takes the offer off sale and signals the screens. That order matters,
 * since a card reads the record to tell a bought pack from one that ended.
 */
#include "app/state/gift_model.h"

#include "app/clock/time_model.h"
#include "app/clock/time_tool.h"
#include "app/rules/item_rules.h"
#include "app/state/data_model.h"
#include "app/state/level_config_model.h"
#include "app/util/player_prefs.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/inject/context.h"
#include "popups/framework/pop_model.h"
#include "popups/red_dots/red_dot_model.h"
#include "services/analytics/remote_config_helper.h"
#include "services/purchases/iap_model.h"
#include "store/assembly_model.h"
#include "store/gift_sale.h"
#include "store/gift_schedule.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

constexpr double kAskClockAgainSeconds = 30;
// At its very start an offer still counts as out of its window, and would get no countdown.
constexpr double kStartMarginSeconds = 1;

double SecondsUntil(DateTime time) { return std::max((time - TimeTool::CurTime()).TotalSeconds(), 0.0); }

// FullGiftDic holds each offer that passed FaultOf and keeps it after its sale. GiftDic and Gifts
// hold those on sale and must change together; UnStartGifts holds the start times of offers still
// waiting.
class GiftModel final : public IGiftModel, public Owner {
 public:
  void Init() override {
    // The pending timers go first: they hold offers of the previous catalogue and would start or
    // end them in the dictionaries filled below.
    CancelCalls();
    Gifts.clear();
    GiftDic.clear();
    FullGiftDic.clear();
    LevelToGiftDic.clear();
    UnStartGifts.clear();
    for (const GiftPtr& offer : configModel->Gifts) {
      if (const char* fault = FaultOf(*offer)) {
        LogError("The gift offer {} is dropped: {}", offer->id, fault);
      } else {
        Register(offer);
      }
    }
    AskClock();
  }

  // Searches the full dictionary, so a pack that is bought or over is still found by its product
  // key.
  GiftPtr FindGiftEntry(const std::string& productKey) const override {
    for (const auto& [id, offer] : FullGiftDic) {
      if (offer->androidItemId == productKey || offer->iosItemId == productKey) return offer;
    }
    return nullptr;
  }

  int FindMaxGifts() const override {
    // Scans the whole list rather than taking its head, since Start appends offers behind the
    // sorted ones. Weights 5, 9, 9 give index 1, the first of the equals; an empty list or a best
    // weight below 0 gives -1.
    const auto best = std::ranges::max_element(Gifts, {}, &GiftEntry::weight);
    return best == Gifts.end() || (*best)->weight < 0 ? -1 : static_cast<int>(best - Gifts.begin());
  }

  std::string InitIapInfo(const GiftEntry& offer) const override {
    const ProductWrapper* listing = iapModel->Products.Find(ProductConfig::IdOf(offer.androidItemId));
    // GiftEntryMediator::SetPrice compares with this very text to know that it must ask again, so
    // both have to change together.
    return listing && listing->Product ? iapModel->GetProductPrice(offer.androidItemId) : "Loading";
  }

  void OpenGiftPop(GiftPtr offer, bool ifFinshBuy, Ref<Canvas> canvas) override {
    if (offer) {
      pop->Open(GiftPaths::GetPopPath(offer->theme), canvas, GiftExtraData{offer, ifFinshBuy}, PopCaching::DontCache);
    }
  }

  void OpenGiftPop(int id, bool ifFinshBuy, Ref<Canvas> canvas) override {
    OpenGiftPop(FullGiftDic.Get(id), ifFinshBuy, canvas);
  }

  void CheckGiftsId(GiftPtr offer) override {
    if (!FullGiftDic.contains(offer->id) || !IsForThisPlayer(*offer) || !IsAvailable(*offer)) return;
    // Add fails for an id already on sale, which keeps a second check from listing the offer
    // twice.
    if (GiftDic.Add(offer->id, offer)) Gifts.push_back(offer);
    // Some offers stay available after their dates, such as those of a plain theme. With the limit
    // lifted, ScheduleEnd sets no timer for them and GiftSale::SecondsLeft gives no countdown.
    if (IsGiftTimeOut(*offer)) {
      RecordOf(*offer).isLimitedTime = false;
      syncUsrData->Dispatch();
    }
  }

  // An id outside FullGiftDic gives nothing. GiftSale::Grant passes false for isSync because the
  // checkout writes the changes together with the transaction.
  void GetGiftById(int id, bool isSync) override {
    const GiftPtr offer = FullGiftDic.Get(id);
    if (!offer) return;
    dataModel->GetReward(PassRewardType::Weapon, offer->weapon, true, true);
    if (IsHasWeapon2(*offer)) dataModel->GetReward(PassRewardType::Weapon, offer->weapon2, false, true);
    if (!offer->decoration.empty()) dataModel->GetReward(PassRewardType::Decoration, offer->decoration, false, true);
    storeModel->SwitchWeapon(offer->weapon);
    dataModel->GetCoin(CoinReceive::gift, offer->coins, std::to_string(id));
    dataModel->GetDiamond(DiamondReceive::gift, offer->diamonds, std::to_string(id));
    for (const int level : offer->level) {
      PlayerPrefs().SetString(RewardCauseKey::Level, "store");
      dataModel->GetReward(PassRewardType::Level, level, true);
    }
    RecordOf(*offer).isPuchased = true;
    checkSceneUnlocks->Dispatch();
    if (isSync) syncUsrData->Dispatch();
  }

  void RemoveGiftsNumber(GiftPtr offer) override {
    if (!offer) return;
    // Off sale before the signals go out, so a listener that asks GiftSale::OnSale already gets
    // false.
    TakeOffSale(offer->id);
    reCheckInMenu->Dispatch();
    reCheckInStore->Dispatch(offer);
    if (Gifts.size() != GiftDic.size()) LogError("GiftModel.Gifts!=GiftModel.GiftDic");
  }

  void RemoteGift() override {
    for (const auto& [id, record] : usrDataModel->UsrGiftPurchasedDict) {
      if (record.isPuchased) TakeOffSale(id);
    }
  }

 private:
  // Why the offer can't be sold; null if it can.
  const char* FaultOf(const GiftEntry& offer) const {
    const auto& weapons = storeModel->WeaponDic;
    const auto& products = ProductConfig::IAPProductsDict();
    if (FullGiftDic.contains(offer.id)) return "its id is repeated";  // the first keeps it
    if (!weapons.contains(offer.weapon)) return "unknown weapon";
    if (IsHasWeapon2(offer) && !weapons.contains(offer.weapon2)) return "unknown second weapon";
    if (!offer.decoration.empty() && !assemblyModel->DecorationDic.contains(offer.decoration))
      return "unknown decoration";
    if (!products.contains(offer.androidItemId)) return "unknown product";
    if (!offer.iosItemId.empty() && !products.contains(offer.iosItemId)) return "unknown iOS product";
    // GiftStartTime and GiftEndTime read both bounds of a dated offer with at(), which throws on a
    // shorter list; a weekend offer takes its days from the calendar instead.
    if (!offer.weekendShow && offer.rangeTime.size() < 2) return "no start and end";
    return GiftSale::ShowFault(offer, [this](int level) { return levelConfig->Find(level) != nullptr; });
  }

  void Register(const GiftPtr& offer) {
    FullGiftDic.Add(offer->id, offer);
    LinkItems(offer);
    for (const int level : offer->level) LevelToGiftDic.Add(level, offer);
    // Limited again on each Init; CheckGiftsId may lift the limit once the clock is confirmed.
    // GiftSale::SecondsLeft reads both fields.
    RecordOf(*offer).isLimitedTime = true;
    RecordOf(*offer).endTime = GiftEndTime(*offer);
    if (configModel->ChristmasSale) offer->discount = configModel->ChristmasDiscount;
  }

  // So that the shops can show the offer on each of its items.
  void LinkItems(const GiftPtr& offer) {
    const auto link = [&](ItemData& item) {
      item.giftEntry = offer;
      // Worked out at the moment of linking, which is why Start links again once the offer's
      // window has opened.
      item.giftActive = IsAvailable(*offer);
      item.theme = offer->theme;
      if (item.rangeTime.size() < 2) item.rangeTime = offer->rangeTime;
    };
    for (const std::string& id : {offer->weapon, offer->weapon2, offer->decoration}) {
      if (id.empty()) continue;
      if (const WeaponPtr weapon = storeModel->WeaponDic.Get(id)) link(*weapon);
      if (const DecorationPtr decoration = assemblyModel->DecorationDic.Get(id)) {
        link(*decoration);
        decoration->giftName = offer->name;
        decoration->giftId = offer->id;
      }
    }
  }

  GiftData& RecordOf(const GiftEntry& offer) const { return usrDataModel->UsrGiftPurchasedDict[offer.id]; }
  bool IsAvailable(const GiftEntry& offer) const { return GiftAviable(offer, configModel->ForCheck()); }

  // A weapon that is merely free for a VIP doesn't count as had.
  bool IsForThisPlayer(const GiftEntry& offer) const {
    return !usrDataModel->UsrOwnedWeapon.Get(offer.weapon) && !RecordOf(offer).isPuchased && GiftABTest(offer);
  }

  // The offers of a group compete for one remote value, which names the one to sell.
  bool GiftABTest(const GiftEntry& offer) const {
    constexpr int kNoValue = -1;
    if (offer.abgroup == 0) return true;
    // Group 2 reads the value "gift2": 14 sells offer 14 and no other of the group, while without
    // a value the offers marked abDefault sell. Group 0 takes part in no test.
    const int chosen =
        RemoteConfigHelper::GetABTest("gift" + std::to_string(offer.abgroup), kNoValue, configModel->IsOpenABTest);
    return chosen == kNoValue ? offer.abDefault : chosen == offer.id;
  }

  // Repeats every 30 seconds until the clock is confirmed; before that Gifts stays empty and
  // finishInit isn't sent.
  void AskClock() { timeModel->SysTimeValid(*this, Bind(&GiftModel::OnClockChecked)); }

  void OnClockChecked(bool trusted) {
    if (trusted) {
      AddAllFitableGifts();
    } else {
      CallAfter(kAskClockAgainSeconds, &GiftModel::AskClock);
    }
  }

  void AddAllFitableGifts() {
    for (const auto& [id, offer] : FullGiftDic) {
      CheckGiftsId(offer);
      if (GiftDic.contains(id)) {
        ScheduleEnd(offer);
      } else {
        ScheduleStart(offer);
      }
    }
    // Heaviest first; equal weights keep the dictionary's order. finishInit comes last, so its
    // listeners find the list complete.
    std::ranges::stable_sort(Gifts, std::greater{}, &GiftEntry::weight);
    redDotModel->InjectDelay();
    finishInit->Dispatch();
  }

  void ScheduleEnd(const GiftPtr& offer) {
    if (!RecordOf(*offer).isLimitedTime) return;
    CallAfter(SecondsUntil(GiftEndTime(*offer)), [this, offer] { RemoveGiftsNumber(offer); });
  }

  void ScheduleStart(const GiftPtr& offer) {
    const DateTime start = GiftStartTime(*offer);
    // An offer that isn't on sale although its start has passed is over, bought or not meant for
    // this player, so it gets no timer.
    if (start <= TimeTool::CurTime() || !IsForThisPlayer(*offer)) return;
    UnStartGifts[offer->id] = start;
    CallAfter(SecondsUntil(start) + kStartMarginSeconds, [this, offer] { Start(offer); });
  }

  // The player may have come by the pack or its weapon meanwhile.
  void Start(const GiftPtr& offer) {
    UnStartGifts.erase(offer->id);
    if (GiftDic.contains(offer->id)) return;
    CheckGiftsId(offer);
    if (!GiftDic.contains(offer->id)) return;
    LinkItems(offer);
    ScheduleEnd(offer);
    addInStore->Dispatch(offer);
  }

  // FullGiftDic keeps the offer, so its popup and a late payment still find it. An id not on sale
  // changes nothing.
  void TakeOffSale(int id) {
    std::erase_if(Gifts, [id](const GiftPtr& offer) { return offer->id == id; });
    GiftDic.erase(id);
  }

  Inject<IAssemblyModel> assemblyModel;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IIAPModel> iapModel;
  Inject<ILevelConfigModel> levelConfig;
  Inject<IRedDotModel> redDotModel;
  Inject<IStoreModel> storeModel;
  Inject<ITimeModel> timeModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<AddNewGiftInStoreSignal> addInStore;
  Inject<FinishGiftInitSignal> finishInit;
  Inject<PopSignal> pop;
  Inject<ReCheckGiftInMenuSignal> reCheckInMenu;
  Inject<ReCheckGiftInStoreSignal> reCheckInStore;
  Inject<ScenePopCheckUnlokSignal> checkSceneUnlocks;
  Inject<SyncUsrDataSignal> syncUsrData;
};

}  // namespace

void BindGiftModel(Context& context) {
  context.BindShared<IGiftModel, GiftModel>();
  context.BindSharedSignals<FinishGiftInitSignal, ReCheckGiftInMenuSignal, ReCheckGiftInStoreSignal,
                            AddNewGiftInStoreSignal, ScenePopCheckUnlokSignal>();
}

}  // namespace marvolune
