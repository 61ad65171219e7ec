/*
 * Adds the facade, the red-dot model and their signals to the context. StartRedDotSignal runs a
 * command that calls Inject on the shared red-dot model.
 */
#include "app/facade/bindings.h"

#include "app/state/data_model.h"
#include "engine/inject/context.h"
#include "popups/red_dots/red_dot_model.h"

namespace marvolune {
namespace {

class StartRedDotCommand : public Command {
 public:
  void Execute() { redDotModel->Inject(); }

 private:
  Inject<IRedDotModel> redDotModel;
};

}  // namespace

void BindRewards(Context& context) {
  BindDataModel(context);
  context.BindShared<IRedDotModel, RedDotModel>();
  context.BindSharedSignals<DispatchRedDotSignal>();
  context.BindCommand<StartRedDotSignal, StartRedDotCommand>();
}

}  // namespace marvolune
