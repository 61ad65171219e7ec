#pragma once

#include "app/signals/app_signals.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"

namespace marvolune {

class IRunModel;
class IUsrDataModel;

class IDeepLinkService {
 public:
  virtual ~IDeepLinkService() = default;

  // Follows the marvolune:// link that started the game, and from now on every one that arrives.
  virtual void InitDeepLink() = 0;
};

// Routes a link by the first keyword that occurs anywhere in it.
class DeepLinkService final : public IDeepLinkService, public Owner {
 public:
  void InitDeepLink() override;

 private:
  void OnDeepLinkActivated(const std::string& url);
  void OpenRolling();
  void JumpToLevel(std::string_view url);
  void SwitchPage(std::string_view url);

  Inject<IUsrDataModel> usr;
  Inject<IRunModel> runModel;
  Inject<RollingDeepLinkSignal> rolling;
  Inject<JumpToLevelSignal> jumpToLevel;
  Inject<SwitchToListPageSignal> switchToListPage;
  Inject<WeaponStoreWeaponSignal> showWeapon;
};

}  // namespace marvolune
