/*
 * Moves the menu between full-width pages that lie side by side, one canvas and one sliding panel
 * each. A press only dispatches pageChosen; the switch happens when SwitchMenuTabPage is called.
 * That call takes a lock, shows the canvases and slides the panels, and SetPageActive ends it by
 * hiding the other canvases and releasing the lock.
 */
#include <utility>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "menu/view/menu_view.h"

namespace marvolune {

void MenuPages::Init(Ref<Object> container, std::vector<Ref<Object>> canvases, std::vector<Ref<Object>> panels,
                     const std::vector<Ref<Button>>& buttons, std::vector<Ref<Object>> selects, float pageWidth) {
  _container = std::move(container);
  _canvases = std::move(canvases);
  _panels = std::move(panels);
  _panelLength = pageWidth;
  _selects = std::move(selects);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const auto page = static_cast<MenuTabPage>(i);
    Listen(buttons[i]->onClick, [this, page] { pageChosen.Dispatch(page); });
  }
}

bool MenuPages::SwitchMenuTabPage(MenuTabPage page, bool isInit) {
  // A switch asked for during a slide is dropped, not queued.
  if (!canSwitch || page == lastMenuTabPage) return false;
  const MenuTabPage before = std::exchange(lastMenuTabPage, page);
  switching.Dispatch(page, before);
  for (size_t i = 0; i < _selects.size(); ++i) {
    _selects[i]->SetActive(static_cast<int>(i) == static_cast<int>(page));
  }
  canSwitch = false;
  for (const Ref<Object>& canvas : _canvases) canvas->SetActive(true);
  for (int i = 0; i < static_cast<int>(_panels.size()); ++i) {
    Object& sliding = *_panels[i];
    // With a width of 1000 and page 2, panels 0, 1 and 2 go to -2000, -1000 and 0.
    const float x = _panelLength * static_cast<float>(i - static_cast<int>(page));
    tween::KillAll(sliding);
    if (isInit) {
      sliding.SetLocalPosition({x, sliding.LocalPosition().y, 0});
    } else {
      Tween slide = tween::LocalMoveX(sliding, x, kSlideSeconds);
      // The slides last equally long, so panel 0's end finishes the switch once for them all.
      if (i == 0) slide.OnComplete(Bind(&MenuPages::SetPageActive, page));
    }
  }
  if (isInit) SetPageActive(page);
  return true;
}

void MenuPages::SetPageActive(MenuTabPage page) {
  canSwitch = true;
  for (int i = 0; i < static_cast<int>(_canvases.size()); ++i) _canvases[i]->SetActive(i == static_cast<int>(page));
  pageShown.Dispatch(page);
}

}  // namespace marvolune
