/*
 * Registers the shared sync model, the signals for logins and transfers, and the command that
 * InjectSyncSignal runs to renew stored logins.
 */
#include "data/cloud/bindings.h"

#include "data/cloud/sync_model.h"

namespace marvolune {

void BindCloud(Context& context) {
  context.BindShared<ISyncModel, SyncModel>();
  context.BindSharedSignals<LoginSignal, LoginCancelSignal, InjectSyncDataSignal, SyncToRemoteSignal,
                            FetchFromRemoteSignal>();
  context.BindCommand<InjectSyncSignal, InjectSyncCommand>();
}

}  // namespace marvolune
