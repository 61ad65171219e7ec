/*
 * Connects the save's signals, model, services and commands in the injection context. The two
 * commands here only pass a signal on to a service, while the launch check has a command of its
 * own. The signals are what links them: `CheckUsrDataCommand` ends by dispatching
 * `SyncUsrDataSignal`, which leads to `SyncUsrDataCommand` and so to the sync service.
 */
#include "data/save/bindings.h"

#include "data/save/check_usr_data_command.h"
#include "data/save/save_services.h"

namespace marvolune {
namespace {

class InjectUsrDataCommand : public Command {
 public:
  void Execute() { service->InjectUsrData(); }

 private:
  Inject<IInjectUsrDataService> service;
};

class SyncUsrDataCommand : public Command {
 public:
  void Execute() { service->AsyncUsrData(); }

 private:
  Inject<ISyncUsrDataService> service;
};

}  // namespace

void BindSave(Context& context) {
  context.BindSharedSignals<SyncUsrDataSignal, SyncUsrDataSuccessSignal, SyncUsrDataErrorSignal,
                            SyncUsrDataCompleteSignal, InjectUsrDataSignal, InjectUsrDataSuccessSignal,
                            InjectUsrDataErrorSignal, InjectUsrDataCompleteSignal, CheckUsrDataSignal>();
  context.BindSharedSignals<UsrCoinUpdateSignal, UsrDiamondUpdateSignal, UsrPowerUpdateSignal, UsrSCPropUpdateSignal,
                            UsrDataMergedSignal, UsrGetCoinReportSignal>();
  context.BindShared<IUsrDataModel, UsrDataModel>();
  context.BindShared<IInjectUsrDataService, InjectUsrDataService>();
  context.BindShared<ISyncUsrDataService, SyncUsrDataService>();
  context.BindLocal<SaveStore>();
  // Three signals have a command here. The success, error and complete signals bound above get
  // none.
  context.BindCommand<InjectUsrDataSignal, InjectUsrDataCommand>();
  context.BindCommand<SyncUsrDataSignal, SyncUsrDataCommand>();
  context.BindCommand<CheckUsrDataSignal, CheckUsrDataCommand>();
}

}  // namespace marvolune
