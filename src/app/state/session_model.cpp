#include "app/state/session_model.h"

#include "data/save/usr_data_model.h"

namespace marvolune {

bool SessionModel::RookieTime() const { return usrDataModel->BeginnerNoAdTime > 0; }

}  // namespace marvolune
