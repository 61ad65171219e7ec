/*
 * Decides which free-coin badges show, announces them by place and pays a claim once a day.
 * Request picks badges by mask and Dispatch records which one was last announced at a place; Recv
 * uses that record to find what a tap there claims. Inject must run first, as it fills the table
 * that the rest reads.
 */
#include "popups/red_dots/red_dot_model.h"

#include "app/state/data_model.h"
#include "app/state/gift_model.h"
#include "app/state/session_model.h"
#include "data/config/config_model.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace marvolune {
namespace {

using namespace RedDotConfig;

constexpr int kStoreCoins = 100;
constexpr int kEquipmentCoins = 50;
constexpr int kLeastPackCoins = 50, kMostPackCoins = 99;
constexpr int kHoursAwayForLaunchBonus = 2;

}  // namespace

std::string_view RedDotConfig::GetRedDotType(int id) {
  switch (id) {
    case StoreDailyCoin: return "StoreDailyCoin";
    case WeaponStoreCoin: return "WeaponStoreCoin";
    case LaunchCoin: return "LaunchCoin";
    case CoinPack: return "CoinPack";
    case DailySongs: return "DailySongs";
    case CoinPackRecvOffset: return "CoinPackRecvOffset";
    case StoreCoinRecvPack: return "StoreCoinRecvPack";
    default: return {};
  }
}

// The launch coin gets one of two places at random, about half the time each. Its own amount stays
// 0, because Recv pays what the badge of that place pays.
void RedDotModel::Inject() {
  const int launchPlace = Engine::Get<Random>().Value() >= 0.5f ? StoreDailyCoin : WeaponStoreCoin;
  _announced.clear();
  RedDots = {{StoreDailyCoin, {StoreDailyCoin, StoreDailyCoin, kStoreCoins}},
             {WeaponStoreCoin, {WeaponStoreCoin, WeaponStoreCoin, kEquipmentCoins}},
             {LaunchCoin, {LaunchCoin, launchPlace}}};
}

void RedDotModel::InjectDelay() {
  // Keeps the first random amount and place, so asking again can't change the offer.
  if (RedDots.contains(CoinPack)) return;
  RedDots[CoinPack] = {CoinPack, CoinPackPlace(), Engine::Get<Random>().Range(kLeastPackCoins, kMostPackCoins + 1)};
}

// On the only offer, or else on the first that is meant to carry it, or else in the store.
int RedDotModel::CoinPackPlace() const {
  const auto& offers = giftModel->Gifts;
  for (const auto& offer : offers) {
    // An offer with id 7 gives the place 7 - 100 = -93.
    if (offers.size() == 1 || Has(configModel->GiftCoin, offer->id)) return offer->id + CoinPackRecvOffset;
  }
  return StoreCoinRecvPack;
}

void RedDotModel::Request(int mask) {
  if (mask & StoreDailyCoin) Dispatch(StoreDailyCoin);
  if (mask & WeaponStoreCoin) Dispatch(WeaponStoreCoin);
  // It borrows a place of the other two, so it waits until neither shows. A mask of 5 announces
  // the store's badge, and the launch coin only if both are claimed.
  if ((mask & LaunchCoin) && !Shows(StoreDailyCoin) && !Shows(WeaponStoreCoin)) Dispatch(LaunchCoin);
  if (mask & CoinPack) Dispatch(CoinPack);
}

void RedDotModel::Dispatch(int requestId) {
  // An id that isn't registered serves as its own place and is announced as not showing.
  const int place = RedDots.contains(requestId) ? RedDots[requestId].RecvId : requestId;
  _announced[place] = requestId;
  announce->Dispatch(requestId, place, Shows(requestId));
}

void RedDotModel::Recv(int recvId) {
  const auto announced = _announced.find(recvId);
  if (announced == _announced.end()) return LogError("No red dot was announced at {}", recvId);
  const int requestId = announced->second;
  if (Shows(requestId)) {
    // A launch coin at place 1 pays the store's 100, yet the claim counts for the launch coin.
    // Place -93 is no request id, so the coin pack's own entry pays.
    const RedDot& payer = RedDots[RedDots.contains(recvId) ? recvId : requestId];
    ++ClaimsToday(requestId);
    dataModel->GetCoin(CoinReceive::redDot, payer.RCoin, GetRedDotType(payer.RecvId));
    syncUsrData->Dispatch();
  }
  // Announces the badge again even if nothing was paid, so a stale one disappears.
  Request(requestId);
}

bool RedDotModel::Shows(int requestId) {
  if (!RedDots.contains(requestId) || ClaimsToday(requestId) > 0) return false;
  if (requestId != LaunchCoin) return true;
  // Whole days away don't count.
  return usrDataModel->TodayLaunchCount > 0 && sessionModel->LaunchDeltaTimeSpan.Hours() >= kHoursAwayForLaunchBonus;
}

// Returns the stored counter itself, which lets Recv raise it in place.
int& RedDotModel::ClaimsToday(int requestId) { return usrDataModel->UsrDailyRecvDictionary[std::to_string(requestId)]; }

}  // namespace marvolune
