/*
 * Connects the menu to its contexts. BindMenu pairs views with mediators and binds the command
 * that builds the screen, and the other two binders give the root context and a run the signals
 * they need. Instantiating the canvas group and adding MenuView to it is what brings in
 * MenuMediator. The templates are registered separately, under the same path constants that the
 * menu instantiates from.
 */
#include "menu/bindings.h"

#include "app/widgets/scene_root.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "engine/scene/resources.h"
#include "menu/menu_mediator.h"
#include "menu/menu_signals.h"
#include "menu/view/menu_scroll_view.h"
#include "menu/view/menu_view.h"
#include "menu/view/snowfall.h"
#include "menu/view/tab_scroll_view.h"
#include "menu/view/tab_strip.h"
#include "store/store_signals.h"

namespace marvolune {
namespace {

constexpr const char* kMenuCanvasGroup = PrefabsPaths::MenuCanvasGroup;

class MenuStartCommand : public Command {
 public:
  void Execute() {
    // A local helper: BindTo looks up the scene's parts from the context's view, and only its
    // canvas group is used, as the parent of the menu.
    SceneRoot root;
    root.BindTo(contextView);
    const Ref<Object> ui = Resources::Instantiate(kMenuCanvasGroup, root.canvasGroup);
    // The view goes on before the list pages are made beneath the same object.
    ui->Add<MenuView>();
    AddListPages(ui);
  }

  // Over the main page, each hidden until the menu switches to it.
  static void AddListPages(const Ref<Object>& ui) { Resources::Instantiate(PrefabsPaths::StoryPage, ui); }
};

}  // namespace

void BindMenu(Context& context) {
  context.BindMediator<MenuView, MenuMediator>();
  context.BindMediator<MenuScrollView, MenuScrollViewMediator>();
  context.BindMediator<TabScrollView, TabScrollViewMediator>();

  // Bound for one execution, since a second run of the command would build a second menu canvas.
  context.BindCommandOnce<MenuStartSignal, MenuStartCommand>();

  context.BindLocalSignals<DiscardPreviewLoadSignal, ScrollObjectSignal, SwitchListPageSignal,
                           BattlePassFillAmountChangeSignal, BattlePassRedPointChangeSignal, TabHorizontalDragSignal,
                           TabButtonClickSignal, ExecuteMenuViewJumpSignal, SwitchTabSignal, ListPageSwitchedSignal,
                           MenuLoadSceneSignal, RefreshStorySignal, StopLoadThumbSignal, CoinFlySignal,
                           ChristmasAudioPauseSignal, ChristmasAudioPlaySignal, MenuJumpToPlaySongSignal,
                           NoticeCLoseSignal, SetLevelItemBlackSignal, OpenBgnChooseSignal,
                           PurchaseBeginnerSuccessSignal, WeaponStoreRefreshSignal, ReCheckShareRDSignal>();
}

void BindMenuShared(Context& context) {
  context.BindSharedSignals<MenuRefreshListSignal, MenuRefreshCurListSignal, ClearLastLevelSignal, FeedbackSignal,
                            ReqTabSignal, DispatchTabSignal, DynamicLevelChristmasSignal, BpMenuMoveSignal,
                            BpPurchaseSuccessSignal, UpdateSlotMachineRedDotSignal, CloseBgnChooseSignal>();
}

// These ten signals are in BindMenu's list as well, because a run has a context of its own. A
// signal that a popup or cell uses in both scenes has to be added to both lists.
void BindMenuAndGameSignals(Context& context) {
  context.BindLocalSignals<MenuJumpToPlaySongSignal, StopLoadThumbSignal, ChristmasAudioPauseSignal,
                           ChristmasAudioPlaySignal, SwitchListPageSignal, MenuLoadSceneSignal, OpenBgnChooseSignal,
                           SetLevelItemBlackSignal, PurchaseBeginnerSuccessSignal, WeaponStoreRefreshSignal>();
}

void AddMenuTemplates() {
  Resources::AddTemplate(kMenuCanvasGroup, MenuCanvasGroupTemplate);
  Resources::AddTemplate(MenuMediator::kTabTemplate, TabButtonTemplate);
  // The flag selects the holiday: true is the path of the Christmas background, false that of the
  // normal one.
  Resources::AddTemplate(PrefabsPaths::BGEffectOf(true), ChristmasBGEffectTemplate);
  Resources::AddTemplate(PrefabsPaths::BGEffectOf(false), NormalBGEffectTemplate);
}

}  // namespace marvolune
