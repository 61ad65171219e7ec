#pragma once

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"
#include "run/ad_offer_chooser.h"

namespace marvolune {

class IAdModel;
class IAssemblyModel;
class IBpModel;
class IConfigModel;
class IPowerModel;
class IStoreModel;
class IUsrDataModel;
class RunScreen;
struct PopSignal;

// The one reward that the end of a level offers for an ad: which it is, from the save and the configuration, and the
// popup that offers it.
class AdRecommend : public Owner {
 public:
  AdRecommend(Owner& parent, RunScreen& screen);

  // Schedules the offer; false if there is none.
  bool CheckAdRecommend();
  AdOffer GetAdRecommendType();

 private:
  Routine IEShowAdRecommendPop(AdOffer offer);
  void ShowAdRecommendPop(const AdOffer& offer);

  RunScreen& _screen;

  Inject<IAdModel> adModel;
  Inject<IAssemblyModel> assemblyModel;
  Inject<IBpModel> bpModel;
  Inject<IConfigModel> configModel;
  Inject<IPowerModel> powerModel;
  Inject<IStoreModel> storeModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<PopSignal> popSignal;
};

}  // namespace marvolune
