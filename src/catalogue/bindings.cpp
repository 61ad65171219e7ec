/*
 * Registers the catalogue's signals and its shared models with one context, so that classes which
 * inject them meet in the same objects. It holds no state and makes no decisions of its own.
 */
#include "catalogue/bindings.h"

#include "catalogue/level_config_model.h"
#include "catalogue/level_ftr_model.h"
#include "catalogue/level_mgr_model.h"
#include "catalogue/list_signals.h"
#include "catalogue/play_signal.h"
#include "catalogue/preview/preview_signals.h"
#include "engine/inject/context.h"
#include "menu/language/global_parameters_model.h"
#include "menu/language/language_string.h"
#include "menu/tabs/tab_config_model.h"

namespace marvolune {

void BindCatalogue(Context& context) {
  // `LevelConfigModel` listens to `SwitchLangSignal` from its `Init` on, and builds the hot list
  // again when it comes.
  context.BindSharedSignals<SwitchLangSignal, UpdateBaseLevelUiSignal>();
  context.BindSharedSignals<DynamicLevelPlaySignal>();
  context.BindSharedSignals<MenuRefreshListSignal, MenuRefreshCurListSignal, ClearLastLevelSignal, FeedbackSignal>();
  context.BindSharedSignals<ReqTabSignal, DispatchTabSignal, DynamicLevelChristmasSignal, StopLoadThumbSignal>();
  context.BindSharedSignals<DiscardPreviewLoadSignal, MenuJumpToPlaySongSignal, ScrollObjectSignal>();
  context.BindSharedSignals<PreviewAudioSignal, PausePreviewAudioSignal, RequestPreviewStateSignal>();
  context.BindSharedSignals<InjectPreviewStateSignal, PreviewLoadingSignal>();
  // Each model is bound under its interface, the type that other classes name in their `Inject`
  // members. `LevelFtrModel`, for example, reaches the songs through `ILevelConfigModel`.
  context.BindShared<ILevelConfigModel, LevelConfigModel>();
  context.BindShared<ILevelFtrModel, LevelFtrModel>();
  context.BindShared<ILevelMgrModel, LevelMgrModel>();
  context.BindShared<ITabConfigModel, TabConfigModel>();
  context.BindShared<IGlobalParametersModel, GlobalParametersModel>();
}

}  // namespace marvolune
