/*
 * Runs the start-up sequence as one command, set off by `ZygoteStartSignal`. It sets the process
 * state and the frame rate, creates the resident objects, dispatches a chain of signals that bring
 * up the save, the app context and the services, and ends with the deep links. The order of that
 * chain is fixed here and nowhere else.
 */
#include "app/start/start_up.h"

#include "app/lifecycle/deep_link_service.h"
#include "app/lifecycle/process_model.h"
#include "data/bindings.h"
#include "data/cloud/sync_signals.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "popups/framework/pop_context.h"
#include "popups/red_dots/red_dot_model.h"
#include "services/ads/ad_signals.h"
#include "services/bindings.h"
#include "services/purchases/iap_model.h"

namespace marvolune {
namespace {

constexpr int kFramesASecond = 60;

// What stays for the life of the game, in the order in which it is made.
constexpr const char* kResidents[] = {
    kReporterPath,           PrefabsPaths::UtilsTime, PrefabsPaths::NativeSoundTool, PrefabsPaths::Sound,
    PrefabsPaths::PlaySound, PrefabsPaths::Power,     PrefabsPaths::LoadMono,        PrefabsPaths::ToastPop,
};

class ZygoteStartCommand : public Command {
 public:
  void Execute() {
    process->SetState(ProcessState::Zygote);
    // Comes before anything that could change the scene; otherwise the root, with the bindings
    // that the whole game shares, would go with the first scene.
    contextView->KeepAcrossScenes();
    GameInit();
    PluginInit();
    // Last, so that a link finds the save and the services already set up.
    deepLinks->InitDeepLink();
  }

 private:
  void GameInit() {
    Engine::Current().targetFrameRate = kFramesASecond;
    Dispatch<GameInitSignal>();
  }

  // Each step is over before the next begins, so a later one may rely on all before it.
  void PluginInit() {
    Log("- Plugininit ");
    // The residents wake before the first signal below, so their waking can't rely on what those
    // signals set up, while the handlers can rely on the residents.
    for (const char* path : kResidents) Resources::Instantiate(path);
    Dispatch<InjectUsrDataSignal>();
    Dispatch<AppInjectSignal>();
    // Tells its listeners that the save is loaded and the app context stands, so the two
    // dispatches above must stay ahead of it.
    Dispatch<PluginSignal>();
    Dispatch<ImbeddingSignal>();
    Dispatch<PopInjectSignal>();
    Dispatch<AdInjectSignal>();
    Dispatch<IAPInjectSignal>();
    Dispatch<InjectSyncSignal>();
    Dispatch<StartRedDotSignal>();
    Dispatch<CacheInitSignal>();
    Log("=== Plugininit End ");
  }

  template <class S>
  void Dispatch() {
    context->Get<S>().Dispatch();
  }

  Inject<IProcessModel> process;
  Inject<IDeepLinkService> deepLinks;
};

}  // namespace

void BindStartUp(Context& context) {
  // These two stay within the root context, while `ImbeddingSignal` is shared so that other
  // contexts can hear it.
  context.BindLocalSignals<GameInitSignal, PluginSignal>();
  context.BindSharedSignals<ImbeddingSignal>();
  context.BindCommandOnce<ZygoteStartSignal, ZygoteStartCommand>();
}

}  // namespace marvolune
