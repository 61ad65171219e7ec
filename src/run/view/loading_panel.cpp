/*
 * Switches the loading screen between showing progress and offering a retry, and builds the node
 * tree that holds both. The template gives its nodes the same names that the header's BIND_VIEW
 * and ON_CLICK strings use, so a node renamed on one side has to be renamed on the other. The
 * buttons decide nothing here: a press only dispatches a signal of the GameView.
 */
#include "run/view/loading_panel.h"

#include "engine/ui/text.h"
#include "kit/kit.h"
#include "run/tips_view.h"
#include "run/view/game_view.h"
#include "run/view/view_parts.h"

namespace marvolune {

LoadingPanel::LoadingPanel(GameView& view) : ObjectParts(view), _view(view) {}

void LoadingPanel::BindParts() { BINDER_PROLOGUE(); }

void LoadingPanel::SetActive(bool active) { object->SetActive(active); }

void LoadingPanel::SetProgress(const std::string& progress) { _loadGameProgressText->SetText(progress); }

// Flips two opposite pairs: true hides the progress text and spinner and shows the button and
// error, false reverses all four. The close button isn't touched, so a caller sets it through
// ShowClose.
void LoadingPanel::ShowRetry(bool retry) {
  _loadGameProgressText->SetActive(!retry);
  _loadingAnimImg->SetActive(!retry);
  _loadingRetryBtn->SetActive(retry);
  _loadErrorText->SetActive(retry);
}

void LoadingPanel::ShowClose(bool active) { _loadCloseBtn->SetActive(active); }

void LoadingPanel::RetryLoad() { _view.retryLoadSignal.Dispatch(); }

void LoadingPanel::CloseLoading() { _view.loadingCloseSignal.Dispatch(); }

Node LoadingPanelTemplate() {
  using namespace kit;
  // One tip at a time: the brand, the tip of this loading, then the progress, each clear of the next.
  Node brand = Label("Brand", "MARVOLUNE", type::kTitle);
  Node progress =
      Column({Spinner("Loding", size::kIconL), Label("DownloadingText", {}, type::kLabel.Tinted(color::kCyan))},
             {.gap = space::kS});
  Node middle = Column({brand, LoadingTipsTemplate(), progress}, {.gap = space::kXl})
                    .Width(size::kPageWidth)
                    .Anchor(anchor::kCentre, {0, 40});
  // Retry, close and error start inactive, so a new panel shows its progress until it's told
  // otherwise.
  Node retry = PrimaryButton("LoadingRetryBtn", Term("Common/Retry"), {Icon::Restart}).Width(320).Inactive();
  Node close = SecondaryButton("LoadingCloseBtn", Term("GameCanvas/LoadingClose"), {Icon::Home}).Width(320).Inactive();
  Node error = Label("LoadErrorText", Term("GameCanvas/LoadError"), type::kLabel.Tinted(color::kMuted)).Inactive();
  Node buttons = Column({error, retry, close}, {.gap = space::kS}).Anchor(anchor::kBottom, {0, 200});
  return Layer("GameLoding", {Backdrop(), Page("Page", {middle, buttons})});
}

}  // namespace marvolune
