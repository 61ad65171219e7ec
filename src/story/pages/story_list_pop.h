#pragma once

#include <memory>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "data/config/prefabs_paths.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Text;
}

namespace marvolune {

class IStoryModel;
class IUsrDataModel;
struct LoadSceneSignal;
struct MenuLoadSceneSignal;
struct StoryData;
struct SyncUsrDataSignal;

// A chapter's cell in the list, bound as it is made.
class StoryCell : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("chapter") Ref<Text> chapter;
  BIND_VIEW("name") Ref<Text> name;
  BIND_VIEW("unLock") Ref<Object> locked;
  BIND_VIEW("passed") Ref<Object> passed;
};

// Every chapter with its key, its script and its marks, for a tester: a tap enters it, locked or not.
class StoryListPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::StoryListPop;

  Signal<std::shared_ptr<StoryData>> startChapterSignal;

  BINDER_INJECT void Init() override;
  void AddStoryCell(const std::shared_ptr<StoryData>& storyData);

 private:
  ON_CLICK("CloseBtn") void OnClose() { Close(); }
  BIND_VIEW("Content") Ref<Object> _scrollContent;
};

class StoryListPopMediator : public Mediator<StoryListPopView> {
  void OnRegister() override;
  void StartStoryScene(const std::shared_ptr<StoryData>& storyData);

  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<IStoryModel> storyModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<LoadSceneSignal> loadScene;
  Inject<MenuLoadSceneSignal> menuLoadScene;
};

Node StoryListPopTemplate();

}  // namespace marvolune
