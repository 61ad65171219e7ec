#pragma once

#include <string>

#include "binder/runtime/binder.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Text;
}

namespace marvolune {

class GameView;

// The loading screen: the song's progress, or the offer to try again or leave.
class LoadingPanel : public Owner {
 public:
  LoadingPanel(GameView& view, Ref<Object> root);
  BINDER_INJECT void Init();

  void SetActive(bool active);
  void SetProgress(const std::string& progress);
  void ShowRetry(bool retry);
  void ShowClose(bool active);

  Ref<Object> object;

 private:
  ON_CLICK("LoadingRetryBtn") void RetryLoad();
  ON_CLICK("LoadingCloseBtn") void CloseLoading();

  GameView& _view;
  BIND_VIEW("DownloadingText") Ref<Text> _loadGameProgressText;
  BIND_VIEW("Loding") Ref<Object> _loadingAnimImg;
  BIND_VIEW("LoadingRetryBtn") Ref<Object> _loadingRetryBtn;
  BIND_VIEW("LoadingCloseBtn") Ref<Object> _loadCloseBtn;
  BIND_VIEW("LoadErrorText") Ref<Object> _loadErrorText;
};

Node LoadingPanelTemplate();

}  // namespace marvolune
