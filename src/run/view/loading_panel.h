/*
 * Declares the loading panel, whose parts are bound by node name to the tree that
 * LoadingPanelTemplate builds.
 */
#pragma once

#include <string>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Text;
}

namespace marvolune {

class GameView;

// The loading screen: the song's progress, or the offer to try again or leave.
class LoadingPanel : public binder::ObjectParts {
 public:
  explicit LoadingPanel(GameView& view);
  BINDER_INJECT void BindParts() override;

  void SetActive(bool active);
  void SetProgress(const std::string& progress);
  void ShowRetry(bool retry);
  // Independent of ShowRetry: leaving can be offered while the progress still runs, or withheld
  // beside a retry.
  void ShowClose(bool active);

 private:
  ON_CLICK("LoadingRetryBtn") void RetryLoad();
  ON_CLICK("LoadingCloseBtn") void CloseLoading();

  // Held by reference for its signals, so the view has to outlive this panel.
  GameView& _view;
  BIND_VIEW("DownloadingText") Ref<Text> _loadGameProgressText;
  BIND_VIEW("Loding") Ref<Object> _loadingAnimImg;
  BIND_VIEW("LoadingRetryBtn") Ref<Object> _loadingRetryBtn;
  BIND_VIEW("LoadingCloseBtn") Ref<Object> _loadCloseBtn;
  BIND_VIEW("LoadErrorText") Ref<Object> _loadErrorText;
};

Node LoadingPanelTemplate();

}  // namespace marvolune
