#pragma once

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

using TrustCallback = std::function<void(bool trusted)>;

// Whether the clock can be trusted with timed offers.
class ITimeModel {
 public:
  virtual ~ITimeModel() = default;

  // Always yes, and at once: offers must work offline.
  virtual void SysTimeValid(Owner& host, const TrustCallback& callback) = 0;
  // Judges an answer of the world-time service against the game's clock.
  virtual void ParseWorldUtcTime(bool error, std::string_view json, const TrustCallback& callback) = 0;
};

class IAPIService {
 public:
  virtual ~IAPIService() = default;

  // Asks the flavour's world-time service. The request ends with `host`.
  virtual void RequestWorldTime(Owner& host, TrustCallback callback) = 0;
};

class TimeModel final : public ITimeModel {
 public:
  static constexpr double TimeCorrectionThreshold = 900;  // seconds

  void SysTimeValid(Owner&, const TrustCallback& callback) override { callback(true); }
  void ParseWorldUtcTime(bool error, std::string_view json, const TrustCallback& callback) override;
};

class APIService final : public IAPIService, public Owner {
 public:
  void RequestWorldTime(Owner& host, TrustCallback callback) override;

 private:
  Routine DoRequestWorldTime(std::string uri, TrustCallback callback);

  Inject<ITimeModel> timeModel;
};

}  // namespace marvolune
