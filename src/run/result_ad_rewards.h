#pragma once

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IAdModel;
class IConfigModel;
class IDataModel;
class IUsrDataModel;
class RunScreen;
struct AudioInjectSignal;
struct IGamePerformanceModel;
struct PlayAdSignal;
struct RunRecord;
struct SyncUsrDataSignal;
struct UsrGetCoinReportSignal;

// What the result's second step pays on top of the run: the coins of an ad or of VIP, and the diamonds of an ad. Each
// is paid once for each result screen.
class ResultAdRewards : public Owner {
 public:
  ResultAdRewards(Owner& parent, RunRecord& run, RunScreen& screen);

  void DoubleCoinAd();
  // VIP doubles the run's coins, a moment into the step.
  void StartVIPDoubleCoin();
  void ExtraDiamondAd();
  // The diamonds of an ad, whichever offer brought it.
  void ExtraDiamondRecieved();

 private:
  void DoubleCoin(bool is300Coin);
  Routine VIPDoubleCoin();

  RunRecord& _run;
  RunScreen& _screen;
  bool _diamondAdPaid = false;

  Inject<IAdModel> adModel;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IGamePerformanceModel> performance;
  Inject<IUsrDataModel> usrDataModel;
  Inject<AudioInjectSignal> audioInject;
  Inject<PlayAdSignal> playAd;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<UsrGetCoinReportSignal> coinReport;
};

}  // namespace marvolune
