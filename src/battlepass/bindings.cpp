#include "battlepass/bindings.h"

#include "app/state/bp_model.h"
#include "battlepass/pass_checkout.h"
#include "battlepass/slot_gift_model.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/resources.h"

namespace marvolune {
namespace {

constexpr const char* kBootstrapTemplate = PrefabsPaths::BpInject;

struct BpStartSignal : Signal<> {};

// The pass's checkout stays for the whole game, so that a pass bought in any scene is granted.
class BpStartCommand : public Command {
 public:
  void Execute() {
    contextView->KeepAcrossScenes();
    contextView->Add<PassCheckout>()->Open();
  }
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
  void Execute() {
    if (Object::FindInScene("bp")) return;  // started already, in an earlier pass through the start-up
    Resources::Instantiate(kBootstrapTemplate);
  }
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
