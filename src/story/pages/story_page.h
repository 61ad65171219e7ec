#pragma once

#include <vector>

#include "binder/runtime/binder.h"
#include "engine/inject/view.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"
#include "menu/tabs/list_page.h"

namespace marvolune {

class IDataModel;
class IRunModel;
class IStoryModel;
class IUsrDataModel;
class StoryItemView;
class StoryMediator;
struct ListPageSwitchedSignal;
struct PopSignal;
struct SwitchListPageSignal;

// The menu's story page: a card for each chapter, rebuilt at each showing, and the way back to the main page. In
// debug mode it also opens the list of every chapter, locked ones included.
class StoryView : public View {
 public:
  static inline Ref<StoryView> Instance;

  Signal<> closeSignal, listSignal;

  BINDER_INJECT void Init();
  void UpdateStoryItemList(int count);
  void ShowListButton(bool shown) { _listBtn->SetActive(shown); }

 private:
  void OnDestroy() override;

  ON_CLICK("CloseBtn") void OnClose() { closeSignal.Dispatch(); }
  ON_CLICK("ListBtn") void OnList() { listSignal.Dispatch(); }
  BIND_VIEW("NullCell") Ref<Object> _nullCell;
  BIND_VIEW("Content") Ref<Object> _content;
  BIND_VIEW("ListBtn") Ref<Object> _listBtn;
  std::vector<Ref<StoryItemView>> storyItemList;
};

class StoryMediator : public Mediator<StoryView> {
 public:
  // Pays the rewards of the passed chapters that weren't paid; up to version 3.7.0, of every passed one when the
  // player's owned songs and emotes show that an early version lost them.
  void CheckStoryReward();
  bool CheckRewardError();

 private:
  void OnRegister() override;
  void Show(ListPage page);

  Inject<IStoryModel> storyModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<IDataModel> dataModel;
  Inject<IRunModel> runModel;
  Inject<PopSignal> popSignal;
  Inject<SwitchListPageSignal> switchListPage;
  Inject<ListPageSwitchedSignal> listPageSwitched;
};

Node StoryPageTemplate();

}  // namespace marvolune
