#include "story/pages/story_page.h"

#include "app/state/data_model.h"
#include "app/state/debug_mode.h"
#include "app/state/run_model.h"
#include "app/state/settings.h"
#include "app/util/player_prefs.h"
#include "catalogue/item_signals.h"
#include "data/config/prefabs_paths.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "kit/kit.h"
#include "menu/tabs/list_page_signals.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "story/pages/story_item.h"
#include "story/story_model.h"

namespace marvolune {

namespace space = kit::space;

namespace {

// Versions up to this one could pass chapters without paying them.
constexpr const char* kLastVersionThatLostRewards = "3.7.0";
// A player who owns this song and more emotes than this was paid.
constexpr int kRewardedSong = 335;
constexpr size_t kRewardedEmotes = 7;

}  // namespace

void StoryView::Init() {
  BINDER_PROLOGUE();  // finds the list and hooks the close and list buttons
  Instance = this;
}

void StoryView::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

void StoryView::UpdateStoryItemList(int count) {
  // Those of an earlier showing go first, so that positions count only the new ones.
  // They leave the content at once, as a destruction waits for the frame's end.
  for (const Ref<StoryItemView>& item : storyItemList) {
    if (!item) continue;
    item->object.SetActive(false);
    item->object.SetParent(nullptr);
    item->object.Destroy();
  }
  storyItemList.clear();
  for (int i = 0; i < count; ++i) {
    const Ref<Object> item = StoryItemTemplate().Instantiate(_content);
    storyItemList.push_back(item->Get<StoryItemView>());
  }
  _nullCell->SetParent(_content);
  _nullCell->SetActive(true);
}

void StoryMediator::OnRegister() {
  view->Init();
  view->ShowListButton(DebugMode::IsOn());
  Listen(view->closeSignal, [this] { switchListPage->Dispatch(ListPage::MainMenu); });
  Listen(view->listSignal, [this] { popSignal->Open(PrefabsPaths::StoryListPop, runModel->MenuTopCanvas); });
  Listen(*listPageSwitched, &StoryMediator::Show);
  CheckStoryReward();
  object.SetActive(false);
}

void StoryMediator::Show(ListPage page) {
  object.SetActive(page == ListPage::Story);
  if (page == ListPage::Story) view->UpdateStoryItemList(static_cast<int>(storyModel->StoryDataList.size()));
}

void StoryMediator::CheckStoryReward() {
  bool reCheck = false;
  if (!GameSetting::CompareVersion(GameSetting::CurVersion(), ParseVersion(kLastVersionThatLostRewards)) &&
      storyModel->IsAllPass()) {
    Log("qwv  CheckError");
    reCheck = CheckRewardError();
  }
  const RewardQueue queue = storyModel->UnlockStoryReward(reCheck);
  if (queue.empty()) return;
  PlayerPrefs().SetString(RewardCauseKey::Level, "story");
  dataModel->GetRewards(queue);
  dataModel->PopRewardPop(queue, runModel->MenuTopCanvas);
}

bool StoryMediator::CheckRewardError() {
  if (dataModel->CheckOwnedLevel(kRewardedSong) && usrDataModel->UsrMemeOwned.size() > kRewardedEmotes) return false;
  Log("Story CheckRewardError");
  return true;
}

Node StoryPageTemplate() {
  // The close button keeps to its corner; the developers' list button stands at the row's other end.
  Node header = kit::Row({kit::IconButton("ListBtn", Icon::Book, kit::Tone::Secondary, kit::Scale::Small).Inactive(),
                          kit::Grow(kit::Title("TitleText", Term("Story/Title"))), kit::CloseButton()},
                         {.gap = space::kS, .direction = RowDirection::Reading});
  Node list = kit::ScrollColumn("ScrollView", {kit::Gap(space::kXl).Named("NullCell")}, space::kS);
  Node column = kit::Column({header, kit::GrowDown(list)}, {.gap = space::kM, .padding = Insets::All(space::kM)});
  return kit::Screen("StoryPage", {kit::Backdrop(), kit::Page("Page", {column.Stretch()})}, kit::order::kBar)
      .With<StoryView>();
}

}  // namespace marvolune
