#include "battlepass/bindings.h"

#include "app/state/bp_model.h"
#include "battlepass/slot_gift_model.h"
#include "engine/scene/resources.h"

namespace marvolune {
namespace {

constexpr const char* kBootstrapTemplate = "Prefabs/zygote/BpInject";

struct BpStartSignal : Signal<> {};

class BpStartCommand : public Command {
 public:
  void Execute() { contextView->KeepAcrossScenes(); }
};

class BPContext : public Context {
  void MapBindings() override {
    BindBpModel(*this);
    BindCommandOnce<BpStartSignal, BpStartCommand>();
  }
  void Launch() override { Get<BpStartSignal>().Dispatch(); }
};

class BPBootstrap : public ContextView {
  void OnAwake() override {
    object.name = "bp";
    StartContext<BPContext>();
  }
};

class BpInjectCommand : public Command {
 public:
  void Execute() { Resources::Instantiate(kBootstrapTemplate); }
};

}  // namespace

void BindBattlePass(Context& context) {
  BindBpModel(context);
  BindSlotGiftModel(context);
  context.BindSharedSignals<BpClaimRewardSignal>();
  context.BindCommand<BpInjectSignal, BpInjectCommand>();
}

void AddBattlePassTemplates() {
  Resources::AddTemplate(kBootstrapTemplate, [] { return Node("BpInject").With<BPBootstrap>(); });
}

}  // namespace marvolune
