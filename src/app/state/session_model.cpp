/*
 * Decides whether the player is still new by one of two rules: if the A/B test returns the
 * configured type, `BeginnerNoAdTime` must be above zero; otherwise `IsShownRate` must be unset.
 */
#include "app/state/session_model.h"

#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "services/analytics/remote_config_helper.h"

namespace marvolune {

bool SessionModel::RookieTime() const {
  const std::string& usual = configModel->InterProtectType;
  const bool byTime = RemoteConfigHelper::GetABTest("inter_protect_type", usual, configModel->IsOpenABTest) == usual;
  return byTime ? usrDataModel->BeginnerNoAdTime > 0 : !usrDataModel->IsShownRate;
}

}  // namespace marvolune
