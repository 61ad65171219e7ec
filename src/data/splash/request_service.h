#pragma once

#include "data/splash/splash_signals.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"

namespace marvolune {

class IAssetLoader;
class IProcessModel;

// Finds out which revisions of the configuration the content server has.
class RequestService : public Owner {
 public:
  void Request();

 private:
  void OnText(const std::string& text);
  void OnFailure();
  void NotNetConfigVer();
  void MapVersionJson(const std::string& text);

  Inject<IAssetLoader> assetLoader;
  Inject<IProcessModel> processModel;
  Inject<SplashLoadProgressSignal> progress;
  Inject<SplashLoadSuccessSignal> success;
};

}  // namespace marvolune
