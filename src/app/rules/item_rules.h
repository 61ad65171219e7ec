#pragma once

// Gift offers, and what a VIP has without paying.
namespace marvolune {

enum class Unlock;
struct GiftEntry;

bool IsHasWeapon2(const GiftEntry& entry);
bool IsWeaponGift(const GiftEntry& entry);
// A weekend offer, on a Saturday or Sunday of the device's calendar.
bool IsGiftInWeekend(const GiftEntry& entry);
// Unlike other windows, a dated offer's is open only strictly between its bounds. Without both, it never is.
bool IsGiftTimeOut(const GiftEntry& entry);

bool IsVipFreeUnlockLevel(Unlock unlock, bool isActiveGift);
bool IsVipFreeUnLockWeapon(Unlock unlock);
bool IsVipFreeUnLockHeadDec(Unlock unlock);

}  // namespace marvolune
