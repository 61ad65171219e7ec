#pragma once

#include <map>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

// Red dots are badges for free coins, each of which can be claimed once a day. A badge has a request id, one bit that
// names its rule, and a receive id, the place on screen where it shows.
namespace marvolune {

class IConfigModel;
class IDataModel;
class IGiftModel;
class ISessionModel;
class IUsrDataModel;
struct SyncUsrDataSignal;

namespace RedDotConfig {
inline constexpr int StoreDailyCoin = 1;   // a place too: the store
inline constexpr int WeaponStoreCoin = 2;  // a place too: the equipment
inline constexpr int LaunchCoin = 4;       // borrows one of those two places, and pays what that one does
inline constexpr int CoinPack = 8;
inline constexpr int DailySongs = 16;
inline constexpr int CoinPackRecvOffset = -100;  // plus an offer's id: the place on that offer
inline constexpr int StoreCoinRecvPack = -101;   // the place of the store's free coin pack
// The name for analytics; empty for any other id.
std::string_view GetRedDotType(int id);
}  // namespace RedDotConfig

// A badge's request id, its receive id, and whether it shows.
struct DispatchRedDotSignal : Signal<int, int, bool> {};
struct StartRedDotSignal : Signal<> {};

struct RedDot {
  int ReqId = 0;
  int RecvId = 0;
  int RCoin = 0;
};

class IRedDotModel {
 public:
  virtual ~IRedDotModel() = default;

  // Registers the badges that need no configuration.
  virtual void Inject() = 0;
  // Registers the coin pack, once the offers on sale are known. Later calls change nothing.
  virtual void InjectDelay() = 0;
  // Announces the badges whose request ids are in the mask.
  virtual void Request(int mask) = 0;
  virtual void Dispatch(int requestId) = 0;
  // Pays for the badge last announced at this place, if it still shows. Saves, and announces it anew.
  virtual void Recv(int recvId) = 0;

  std::map<int, RedDot> RedDots;  // by request id
};

class RedDotModel final : public IRedDotModel {
 public:
  void Inject() override;
  void InjectDelay() override;
  void Request(int mask) override;
  void Dispatch(int requestId) override;
  void Recv(int recvId) override;

 private:
  bool Shows(int requestId);
  int& ClaimsToday(int requestId);
  int CoinPackPlace() const;

  engine::Inject<DispatchRedDotSignal> announce;
  engine::Inject<IConfigModel> configModel;
  engine::Inject<IDataModel> dataModel;
  engine::Inject<IGiftModel> giftModel;
  engine::Inject<ISessionModel> sessionModel;
  engine::Inject<IUsrDataModel> usrDataModel;
  engine::Inject<SyncUsrDataSignal> syncUsrData;

  std::map<int, int> _announced;  // the request id last announced at each place
};

}  // namespace marvolune
