/*
 * Fills the root context and registers the node templates of the app shell. BindApp declares the
 * signals, pairs each model or service interface with its implementation, and ties four signals to
 * commands. AddAppTemplates stores factories under prefab paths, and AppInjectCommand later
 * instantiates one of them by its path. The app template must therefore be registered before
 * AppInjectSignal is dispatched.
 */
#include "app/bindings.h"

#include "app/clock/real_time.h"
#include "app/clock/time_model.h"
#include "app/lifecycle/app_bootstrap.h"
#include "app/lifecycle/deep_link_service.h"
#include "app/lifecycle/load_scene_command.h"
#include "app/lifecycle/process_model.h"
#include "app/signals/log_signal.h"
#include "app/sound/audio_inject_command.h"
#include "app/sound/resident_sounds.h"
#include "app/state/debug_model.h"
#include "app/state/game_performance_model.h"
#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "data/config/prefabs_paths.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"

namespace marvolune {
namespace {

// Used both to register the template and to instantiate it, so the two can't drift apart.
constexpr const char* kAppTemplate = PrefabsPaths::AppInject;

class AppInjectCommand : public Command {
 public:
  void Execute() { Resources::Instantiate(kAppTemplate); }
};

class LogCommand : public Command {
 public:
  // An exception that someone reports was caught, and so is no more than an error.
  void Execute(const LogModel& line) {
    const LogLevel level = line.logType == LogType::Log       ? LogLevel::Info
                           : line.logType == LogType::Warning ? LogLevel::Warning
                                                              : LogLevel::Error;
    // A line without Args is written as it stands and never reaches the formatter. Args is
    // dereferenced only after this test.
    platform::WriteLog(level, line.Args ? FormatList(line.Message, *line.Args) : line.Message);
  }
};

}  // namespace

void BindApp(Context& context) {
  context.BindSharedSignals<LoadSceneSignal, LoadSceneProgressSignal, LogSignal, AudioInjectSignal,
                            ProcessStateUpdateSignal, PerformanceRunScoreSignal, ClickBlingEnableSignal>();
  context
      .BindSharedSignals<RollingDeepLinkSignal, JumpToLevelSignal, SwitchToListPageSignal, WeaponStoreWeaponSignal>();

  // Users ask for the interface on the left. A new implementation needs a change only here, as
  // long as it keeps that interface.
  context.BindShared<IProcessModel, ProcessModel>();
  context.BindShared<IRunModel, RunModel>();
  context.BindShared<ISessionModel, SessionModel>();
  context.BindShared<IGamePerformanceModel, GamePerformanceModel>();
  context.BindShared<IDebugModel, DebugModel>();
  context.BindShared<IAudioCacheModel, AudioCacheModel>();
  context.BindShared<ITimeModel, TimeModel>();
  context.BindShared<IAPIService, APIService>();
  context.BindShared<IDeepLinkService, DeepLinkService>();

  // Each dispatch of the signal runs the command's Execute, whose parameters take what the signal
  // carries, as LogCommand takes a LogModel.
  context.BindCommand<AppInjectSignal, AppInjectCommand>();
  context.BindCommand<LoadSceneSignal, LoadSceneCommand>();
  context.BindCommand<AudioInjectSignal, AudioInjectCommand>();
  context.BindCommand<LogSignal, LogCommand>();
}

void AddAppTemplates() {
  Resources::AddTemplate(kAppTemplate, [] { return Node("app").With<AppBootstrap>(); });
  Resources::AddTemplate(PrefabsPaths::UtilsTime, [] { return Node("UtilsTime").With<RealTime>(); });
  Resources::AddTemplate(PrefabsPaths::NativeSoundTool, [] { return Node("NativeSoundTool").With<NativeSoundTool>(); });
  Resources::AddTemplate(PrefabsPaths::Sound, [] { return Node("Sound").With<ButtonSound>(); });
}

}  // namespace marvolune
