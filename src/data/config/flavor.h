#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"
#include "kit/prelude.h"

namespace marvolune {

enum class ReleaseType { PreRelease, Release };
enum class BuildTarget { Android, iOS };
enum class FlavorPlatform { AndroidGlobal, iOSGlobal, AndroidCN, iOSCN };
enum class AdPlatform { AdMediation };

struct AdMediationSettings {
  std::string rewardAdUnitId;
  std::string interstitialAdUnitId;
  std::string mediationSdkKey;
  FIELDS(rewardAdUnitId, interstitialAdUnitId, mediationSdkKey)
};

struct AltAdMediationSettings {
  std::string appId, appkey, channel, subChannel;
  bool logDebug = false;
  std::string rewardAdUnitId, interstitialAdUnitId;
  FIELDS(appId, appkey, channel, subChannel, logDebug, rewardAdUnitId, interstitialAdUnitId)
};

// The settings of one edition of the game.
struct Flavor {
  struct Product {
    std::string bundleVersion;
    std::string companyName;
    std::string productName;
    FIELDS(bundleVersion, companyName, productName)
  };
  struct EventAnalytics {
    std::string appId;
    std::string address;
    FIELDS(appId, address)
  };
  struct Rate {
    bool useUrlRate = false;
    std::string rateUrl;
    FIELDS(useUrlRate, rateUrl)
  };

  std::string name;
  ReleaseType releaseType = ReleaseType::Release;
  std::string identifier;
  BuildTarget buildTarget{};
  FlavorPlatform flavorPlatform{};
  Product product;
  std::string appId;
  std::string cdnHost;  // the content server's folder; empty plays offline
  std::string devCdnHost;
  std::string timeServer;       // "host" or "host:port"; empty goes by the device's clock
  std::string worldTimeServer;  // the address that answers "/api/ip"
  bool developmentBuild = false;
  bool activeAttribution = false;
  bool facebookSync = false;
  bool appleSync = false;
  // The sandbox backend's folder, relative to the profile folder: profiles that name one folder share its accounts.
  std::string cloudFolder;
  // The chat service's login: its application's client id, and the hosts of its sign-in page, its token exchange and
  // its user lookup. An empty client id hides that login.
  std::string discordClientId;
  std::string discordAuthHost;
  std::string discordApiHost;
  std::string discordUserHost;
  AdPlatform adPlatform{};
  AdMediationSettings adMediation;
  AltAdMediationSettings altAdMediation;
  EventAnalytics eventAnalytics;
  std::string attributionSdkKey;
  bool hideVip = true;
  Rate rate;
  // The developers' design-level server, which the debug panel offers first; empty as shipped.
  std::string designServer;
  // Where the players' feedback goes: "host" or "host:port" (587 without one), the account that sends and receives
  // it, its password, and a certificate authority file (empty: the system's). Empty settings send nothing. The
  // password is a setting of the device's own flavour file, never built in, logged, shown or inspected.
  std::string feedbackMailHost, feedbackMailAccount, feedbackMailPassword, feedbackMailCaFile;
  FIELDS(name, releaseType, identifier, buildTarget, flavorPlatform, product, appId, cdnHost, devCdnHost, timeServer,
         worldTimeServer, developmentBuild, activeAttribution, facebookSync, appleSync, cloudFolder, discordClientId,
         discordAuthHost, discordApiHost, discordUserHost, adPlatform, adMediation, altAdMediation, eventAnalytics,
         attributionSdkKey, hideVip, rate, designServer, feedbackMailHost, feedbackMailAccount, feedbackMailPassword,
         feedbackMailCaFile)
};

// The build's settings, from the package. A file "flavor.json" in the profile folder overrides any field of this
// record or of the current flavour: {"cdnHost": "http://localhost:8000"}.
class FlavorConfig {
 public:
  FlavorConfig();
  static FlavorConfig& Instance();

  Flavor& CurFlavor() { return _curFlavor; }
  // The content folder's address. A pre-release device has a folder of its own.
  std::string CurCdn() const;
  // The last segment of that address, which names the content's version.
  std::string GetCdnVerStr() const;

  // Whether this is one of the developers' devices. An unset name matches none.
  static bool IsPreRelease();
  static bool IsReleaseDubug();

  int BuildVerson = 0;  // a new one drops the cached configuration
  std::vector<Flavor> flavors;
  FIELDS(BuildVerson, flavors, Named("deviceName_pre", _deviceName_pre), Named("deviceName", _deviceName),
         Named("deviceName2", _deviceName2))

 private:
  void ReadOverrides();

  Flavor _curFlavor;
  std::string _deviceName_pre, _deviceName, _deviceName2;
};

}  // namespace marvolune
