#pragma once

#include "data/config/config.h"
#include "engine/core/date_time.h"
#include "engine/locale/lang.h"

namespace marvolune {

// The mapped configuration, which nearly everything reads, and a few values that the game sets as it runs.
// Here `Host` and `SongHost` already lead to this platform's folders.
class IConfigModel : public Config {
 public:
  static constexpr const char* Os = "/Android";

  virtual ~IConfigModel() = default;

  // Replaces every configured value.
  virtual void Mapping(Config config) = 0;
  virtual void SetRawConfigVersion(int version) = 0;
  // Seconds between two interstitials.
  virtual int GetAdCdTime(Lang lang) const = 0;
  // Whether the game is being reviewed by a store, and so shows a plainer face.
  virtual bool ForCheck() const = 0;

  std::string LocalAssetBundlePath;  // in the package
  int64_t AdTimeStamp = 0;           // local milliseconds since 1970
  DateTime AppFocusTime;
  DateTime AppStartTime;
};

class ConfigModel : public IConfigModel {
 public:
  ConfigModel();

  void Mapping(Config config) override;
  void SetRawConfigVersion(int version) override;
  int GetAdCdTime(Lang lang) const override;
  bool ForCheck() const override;
};

}  // namespace marvolune
