#include "app/start/menu_context.h"

#include "app/lifecycle/global_canvas_painter.h"
#include "app/widgets/bindings.h"
#include "app/widgets/click_bling_image.h"
#include "catalogue/views/bindings.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "kit/layout.h"
#include "menu/menu_mediator.h"
#include "menu/menu_signals.h"
#include "menu/view/menu_scroll_view.h"
#include "menu/view/menu_view.h"
#include "menu/view/snowfall.h"
#include "menu/view/tab_scroll_view.h"
#include "popups/bindings.h"
#include "store/bindings.h"
#include "store/store_signals.h"

namespace marvolune {
namespace {

constexpr const char* kMenuCanvasGroup = "Prefabs/menu/MenuCanvasGroup";

class MenuStartCommand : public Command {
 public:
  void Execute() {
    const Ref<Object> ui = Resources::Instantiate(kMenuCanvasGroup, contextView->Find("CanvasGroup"));
    ui->Add<MenuView>();
  }
};

}  // namespace

void MenuContext::MapBindings() {
  BindMediator<MenuView, MenuMediator>();
  BindMediator<MenuScrollView, MenuScrollViewMediator>();
  BindMediator<TabScrollView, TabScrollViewMediator>();
  BindMediator<GlobalCanvasPainterView, GlobalCanvasPainterMediator>();
  BindCatalogueViews(*this);
  BindMenuPopups(*this);
  BindPowerPop(*this);
  BindWidgets(*this);

  BindCommandOnce<MenuStartSignal, MenuStartCommand>();

  BindLocalSignals<DiscardPreviewLoadSignal, ScrollObjectSignal, SwitchListPageSignal, BattlePassFillAmountChangeSignal,
                   BattlePassRedPointChangeSignal, TabHorizontalDragSignal, TabButtonClickSignal,
                   ExecuteMenuViewJumpSignal, SwitchTabSignal, ListPageSwitchedSignal, MenuLoadSceneSignal,
                   RefreshStorySignal, StopLoadThumbSignal, CoinFlySignal, ShowGiftPopSignal, ChristmasAudioPauseSignal,
                   ChristmasAudioPlaySignal, MenuJumpToPlaySongSignal, NoticeCLoseSignal, SetLevelItemBlackSignal,
                   OpenBgnChooseSignal, PurchaseBeginnerSuccessSignal, WeaponStoreRefreshSignal,
                   ReCheckShareRDSignal>();
}

void MenuContext::Launch() { Get<MenuStartSignal>().Dispatch(); }

void BindMenuShared(Context& context) {
  context
      .BindSharedSignals<MenuRefreshListSignal, MenuRefreshCurListSignal, ClearLastLevelSignal, FeedbackSignal,
                         ReqTabSignal, DispatchTabSignal, DynamicLevelChristmasSignal, BpMenuMoveSignal,
                         BpPurchaseSuccessSignal, MenuIapSignal, UpdateSlotMachineRedDotSignal, CloseBgnChooseSignal>();
}

void BindMenuAndGameSignals(Context& context) {
  context.BindLocalSignals<MenuJumpToPlaySongSignal, StopLoadThumbSignal, ChristmasAudioPauseSignal,
                           ChristmasAudioPlaySignal, SwitchListPageSignal, MenuLoadSceneSignal, ShowGiftPopSignal,
                           OpenBgnChooseSignal, SetLevelItemBlackSignal, PurchaseBeginnerSuccessSignal,
                           WeaponStoreRefreshSignal>();
}

void AddMenuTemplates() {
  Resources::AddTemplate(kMenuCanvasGroup, MenuCanvasGroupTemplate);
  Resources::AddTemplate(MenuMediator::kTabTemplate, TabButtonTemplate);
  Resources::AddTemplate(std::string(PrefabsPaths::BGEffect) + "ChristmasBGEffect", ChristmasBGEffectTemplate);
  Resources::AddTemplate(std::string(PrefabsPaths::BGEffect) + "NormalBGEffect", NormalBGEffectTemplate);
  Scenes::Add("MenuScene", [] {
    Node painter = kit::Screen("GlobalCanvas", {}, kit::order::kFade).With<GlobalCanvasPainterView>();
    return std::vector{Node("Menu", {Node("CanvasGroup"), painter, ClickBlingTemplate()}).With<MenuBootstrap>()};
  });
}

}  // namespace marvolune
