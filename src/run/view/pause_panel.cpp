/*
 * Shows, hides and disables the pause button and its two marks, and builds the nodes they are
 * bound to. The marks start inactive and appear only through their own Show methods. A press on
 * the button is passed on as the GameView's setClickSignal, so what it opens is decided elsewhere.
 */
#include "run/view/pause_panel.h"

#include "app/util/ui_tool.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "run/view/game_view.h"
#include "run/view/ready_panel.h"
#include "run/view/view_parts.h"

namespace marvolune {

PausePanel::PausePanel(GameView& view) : ObjectParts(view), _view(view) {}

void PausePanel::BindParts() { BINDER_PROLOGUE(); }

// Works on the object that carries the button, so the whole button goes; EnableSetButton changes
// the component alone.
void PausePanel::ShowSetButton(bool active) { _setBtn->object.SetActive(active); }

// The button stays in sight: only its presses stop.
void PausePanel::EnableSetButton(bool active) { _setBtn->SetEnabled(active); }

void PausePanel::ShowAdPlayOnly(bool active) { _adPlayOnlyUi->SetActive(active); }

void PausePanel::ShowAdWatchLater(bool active) { _adWatchLaterUI->SetActive(active); }

void PausePanel::OpenSettings() { _view.setClickSignal.Dispatch(); }

Node SetButtonTemplate() {
  using namespace kit;
  // Added to the button as a child, so the anchor places it by the button's bottom edge.
  Node adOnly = Tag("AdPlayOnlyUi", Term("GameCanvas/AdPlayOnly"), color::kMagenta)
                    .Anchor(anchor::kBottom, {0, -space::kM})
                    .Inactive();
  return IconButton("SetBtn", marvolune::Icon::Pause, Tone::Glass, Scale::Small)
      .Add(adOnly)
      .Anchor(anchor::kTopLeft, {space::kMargin, -space::kMargin})
      .Tag(UiTool::kRunTimeBlockUi);
}

Node AdWatchLaterTemplate() {
  using namespace kit;
  // The drop from the top is a margin, one medium control and a small gap, which keeps the corner
  // above free for a control of that height.
  return On(surface::kGlass, Row("AdWatchLaterUI",
                                 {kit::Icon(marvolune::Icon::Ad, size::kIconS, color::kMagenta),
                                  Label("Text", Term("GameCanvas/AdWatchLater"), type::kNote.Tinted(color::kText))},
                                 {.gap = space::kXs, .padding = Insets::Sides(space::kS, space::kXs)}))
      .Anchor(anchor::kTopRight, {-space::kMargin, -(space::kMargin + size::kControlM + space::kS)})
      .Inactive();
}

}  // namespace marvolune
