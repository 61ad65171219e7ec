/*
 * Fills a popup with a cell for each chapter that has a save, and starts the story scene at the
 * one tapped. The mediator walks the chapters and has the view build the cells; each cell's click
 * comes back as startChapterSignal with its chapter.
 */
#include "story/pages/story_list_pop.h"

#include "app/signals/app_signals.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "menu/tabs/list_page_signals.h"
#include "story/story_model.h"

namespace marvolune {

namespace space = kit::space;
namespace type = kit::type;
namespace color = kit::color;

namespace {

Node StoryCellTemplate() {
  // Both marks start hidden. The one named "unLock" is a padlock, shown while the chapter is still
  // locked.
  Node marks = kit::Row({kit::Icon("unLock", Icon::Lock, kit::size::kIconS, color::kMuted).Inactive(),
                         kit::Icon("passed", Icon::Check, kit::size::kIconS, color::kCyan).Inactive()},
                        {.gap = space::kXs, .direction = RowDirection::Reading});
  Node words = kit::Column(
      {kit::Label("chapter", {}, type::kHeading.Left()), kit::Label("name", kit::Words::Name(), type::kNote.Left())},
      {.gap = 0});
  return kit::Pressable(kit::ListCell("Cell", {kit::Grow(words), marks}));
}

}  // namespace

void StoryCell::BindParts() { BINDER_PROLOGUE(); }

void StoryListPopView::Init() {
  BINDER_PROLOGUE();  // finds the list and hooks the close button
  PopView::Init();
}

void StoryListPopView::AddStoryCell(const std::shared_ptr<StoryData>& storyData) {
  StoryCell cell;
  cell.BindTo(StoryCellTemplate().Instantiate(_scrollContent));
  // Read without a check, so callers may only pass chapters that have a save, as OnRegister does.
  const StorySaveData& save = *storyData->localSave;
  cell.chapter->SetText(save.chaption);
  cell.name->SetText(storyData->storyScript);
  cell.locked->SetActive(!save.unlock);
  cell.passed->SetActive(save.passed);
  // The lambda holds its own shared pointer, which keeps the chapter alive for a click long after
  // this call.
  Listen(cell.object->Get<Button>()->onClick, [this, storyData] { startChapterSignal.Dispatch(storyData); });
}

void StoryListPopMediator::OnRegister() {
  Listen(view->startChapterSignal, &StoryListPopMediator::StartStoryScene);
  // Binds the scroll content that AddStoryCell puts its cells into, so it comes before the loop.
  view->Init();
  for (const StoryPtr& story : storyModel->StoryDataList) {
    if (story->localSave) view->AddStoryCell(story);
  }
}

void StoryListPopMediator::StartStoryScene(const std::shared_ptr<StoryData>& storyData) {
  // Set before the dispatches, so their listeners find the new chapter. The lock isn't looked at
  // here.
  usrDataModel->CurStory = storyData;
  syncUsrData->Dispatch();
  menuLoadScene->Dispatch();
  loadScene->Dispatch("StoryScene");
}

Node StoryListPopTemplate() {
  return kit::Popup("StoryListPop", Term("Story/ListTitle"), {kit::ScrollColumn("ScrollView", {}).Height(560)})
      .With<StoryListPopView>();
}

}  // namespace marvolune
