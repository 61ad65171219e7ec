#pragma once

#include "data/splash/splash_signals.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"

namespace marvolune {

class IProcessModel;
class IRunModel;
class IUsrDataModel;

// Brings every configuration file up to date, from the package, the cache or the server, and then maps them all.
class ExtractService : public Owner {
 public:
  void Extract();

 private:
  void ExtractError();
  void ConfigDownComplete();

  Inject<IProcessModel> processModel;
  Inject<IRunModel> runModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<SplashExtractProgressSignal> progress;
  Inject<SplashExtractSuccessSignal> success;
  Inject<SplashExtractErrorSignal> error;
};

}  // namespace marvolune
