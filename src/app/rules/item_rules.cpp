/*
 * Answers whether a gift offer is open and which kinds of unlock a VIP gets free. The offer checks
 * read the clock at each call, while the VIP checks depend on their arguments alone.
 */
#include "app/rules/item_rules.h"

#include "app/clock/time_tool.h"
#include "app/rules/theme_rules.h"
#include "catalogue/records/level.h"
#include "data/config/config_records.h"
#include "engine/core/lists.h"

namespace marvolune {
namespace {

constexpr int kSunday = 0, kSaturday = 6;

}  // namespace

bool IsHasWeapon2(const GiftEntry& entry) { return !entry.weapon2.empty(); }
bool IsWeaponGift(const GiftEntry& entry) { return entry.theme == Theme::Weapon; }

bool IsGiftInWeekend(const GiftEntry& entry) {
  const int day = TimeTool::DeviceTime().DayOfWeek();
  return entry.weekendShow && (day == kSaturday || day == kSunday);
}

bool IsGiftTimeOut(const GiftEntry& entry) {
  // A weekend offer goes by the day alone; its rangeTime is not looked at.
  if (entry.weekendShow) return !IsGiftInWeekend(entry);
  const int64_t now = TimeTool::CurTotleSecond();
  // With bounds 100 and 200 the offer is open from 101 to 199.
  return entry.rangeTime.size() < 2 || now <= entry.rangeTime[0] || now >= entry.rangeTime[1];
}

bool IsVipFreeUnlockLevel(Unlock unlock, bool isActiveGift) {
  // A gift level is free only while its gift is active; of the other kinds, only BattlePass is
  // refused.
  return unlock == Unlock::Gift ? isActiveGift : unlock != Unlock::BattlePass;
}

bool IsVipFreeUnLockWeapon(Unlock unlock) {
  using enum Unlock;
  return Has(std::array{Default, Coin, Ad, CoinOrAd, Gift, BattlePassFree}, unlock);
}

bool IsVipFreeUnLockHeadDec(Unlock unlock) { return unlock != Unlock::Free; }

}  // namespace marvolune
