/*
 * Sets up the context that serves popups for every scene. `PopInjectCommand` instantiates the
 * template, and `PopBootstrap`, when it wakes, names its object and starts `PopContext`. The
 * context binds the signals and commands, and its launch then dispatches the start signal, whose
 * command keeps the object across scenes.
 */
#include "popups/framework/pop_context.h"

#include "app/signals/app_signals.h"
#include "engine/scene/resources.h"
#include "popups/framework/pop_commands.h"
#include "popups/framework/pop_signals.h"

namespace marvolune {
namespace {

struct PopStartSignal : Signal<> {};

class PopStartCommand : public Command {
 public:
  // Parked popups hang under this object, so they outlive a change of scene with it.
  void Execute() { contextView->KeepAcrossScenes(); }
};

class PopContext : public Context {
  void MapBindings() override {
    BindSharedSignals<PopSignal, DestoryPopSignal, PopOpenedSignal, PopClosedSignal, VipPopCloseSignal,
                      SetSensitiveSignal, SetVolSignal, DelaySetPopOpenSignal, DelaySetPopCloseSignal,
                      StorePopOpenSignal, StorePopCloseSignal, SongBoxPopCloseSignal, SongBoxPopOpenSignal,
                      EquipPopCloseSignal, EquipPopShowSignal, DismissDailySongsPopSignal, AudioPopOpenSignal,
                      AudioPopCloseSignal, RedeemRewardSignal, PlayEquipAnimSignal, CloseStorePopSignal,
                      UpdateRenderQualitySignal, MenuStorePageSignal, ShowStorePageSignal, NoAdHintSignal,
                      ShowMemeSignal>();
    BindCommandOnce<PopStartSignal, PopStartCommand>();
    BindCommand<PopSignal, PopCommand>();
    BindCommand<DestoryPopSignal, DestoryPopCommand>();
    // Both popup commands inject this model, so the one can destroy what the other has listed.
    BindLocal<PopCacheModel>();
  }

  void Launch() override { Get<PopStartSignal>().Dispatch(); }
};

}  // namespace

void PopInjectCommand::Execute() { Resources::Instantiate(kTemplate); }

void PopBootstrap::OnAwake() {
  object.name = PopView::kRootName;
  StartContext<PopContext>();
}

}  // namespace marvolune
