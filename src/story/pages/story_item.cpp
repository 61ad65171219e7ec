/*
 * Builds one chapter card of the story page and keeps it in step with the chapter's save. The
 * mediator finds its chapter by the card's place among its siblings, then fills the view from the
 * save, the level config and the player's record. Clicks travel the other way: the view raises its
 * own signals and the mediator passes them on to the app's signals or starts the story scene. A
 * refresh signal carrying the chapter's key runs the same filling again, so the setters must bear
 * being called repeatedly.
 */
#include "story/pages/story_item.h"

#include <fmt/format.h>

#include "app/signals/app_signals.h"
#include "app/state/data_model.h"
#include "app/state/level_config_model.h"
#include "app/util/color_tool.h"
#include "app/widgets/song_text_move.h"
#include "catalogue/list_signals.h"
#include "catalogue/preview/preview_signals.h"
#include "catalogue/records/level.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/reading_mirror.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "menu/tabs/list_page_signals.h"
#include "services/analytics/analytics_helper.h"
#include "story/story_model.h"

namespace marvolune {

namespace space = kit::space;
namespace type = kit::type;
namespace color = kit::color;

namespace {

// The title's box while it doesn't scroll: its size, and where its centre stands, half its width and a margin from
// the start of the line. The template gives it this box, and the end of a preview's scroll puts it back.
constexpr float kNameWidth = 260, kNameHeight = 40;
constexpr Vec2 kNamePosition{140, 0};
// The centre stands at 140 and half the width is 130, so the line starts 10 in from the left.
constexpr float kNameMargin = kNamePosition.x - kNameWidth / 2;

// Null means that the edition gets no tag; SetItemWithOutImg then hides both the words and their
// background.
const char* EditionTerm(Edition edition) {
  switch (edition) {
    case Edition::FullVer: return "Leveltem/Full";
    case Edition::PracticeVer: return "Leveltem/Practice";
    default: return nullptr;
  }
}

}  // namespace

// Must run before any setter, as they all use the parts that are bound here.
void StoryItemView::Init() { BINDER_PROLOGUE(); }

void StoryItemView::OnPlay() {
  // The flag is first set once the chapter was found to have a save, which StartStoryScene reads
  // without checking.
  if (_playHooked) startStorySceneSignal.Dispatch();
}

void StoryItemView::OnPreview() {
  // Until SetItemWithOutImg has run, _level is still -1; the flag keeps that from being sent as a
  // song.
  if (!_previewHooked) return;
  previewAudioSignal.Dispatch(_level);
  PreViewClick();
}

void StoryItemView::OnPause() {
  if (!_previewHooked) return;
  pauseAudioSignal.Dispatch(_level);
  PauseClick();
}

void StoryItemView::SetNormalUi(bool unLock, const std::string& chapter, bool addlistener) {
  _playBtn->SetActive(unLock);
  // SetStepArea looks at whether this area is active, so this method has to run before it.
  _levelStepArea->SetActive(unLock);
  _lockImg->SetActive(!unLock);
  _chapterText->SetText(chapter);
  // Only ever turned on: a refresh passes false and leaves an earlier hook in place.
  if (addlistener) _playHooked = true;
}

void StoryItemView::SetItemWithOutImg(const Level& level, bool isNew, bool addlistener) {
  _level = level.level;
  _nameText->SetText(level.title);
  _singerText->SetText(level.artist);
  _newImg->SetActive(isNew);
  // Both parts are switched each time, so a card refilled with a song of another edition doesn't
  // keep the old tag.
  const char* edition = EditionTerm(level.edition);
  _verText->object.SetActive(edition != nullptr);
  _verBg->SetActive(edition != nullptr);
  if (edition) _verText->SetText(Translate(edition));
  const int difficulty = static_cast<int>(level.difficulty);
  _diffText->object.SetActive(true);
  _diffText->SetText(Translate(DifficaltTool::DifTerm(difficulty)));
  _diffText->color = DifficaltTool::DifColor(difficulty);
  _previewBtn->SetActive(true);
  _pauseBtn->SetActive(false);
  // Hooked whatever `addlistener` says: a refresh shows the button too, and a chapter may get its first song only
  // then. The hook is a flag, so hooking twice adds nothing.
  static_cast<void>(addlistener);
  _previewHooked = true;
}

void StoryItemView::SetItemWithImg(std::shared_ptr<Sprite> sprite) { _songImg->sprite = std::move(sprite); }

void StoryItemView::ShowUnknownSong(bool unknown) { _unknownSong->SetActive(unknown); }

void StoryItemView::SetStepArea(int progress, bool fullCombo) {
  // A locked chapter has its star area off, and so gets neither stars nor the border.
  if (!_levelStepArea->ActiveSelf()) return;
  _fullComboBorder->SetActive(fullCombo);
  // With progress 3 and no full combo, places 0 to 2 get a gold star and 3 and 4 a grey one. A
  // full combo lights all five combo stars, whatever the progress.
  for (int i = 0; i < kStoryItemStars; ++i) {
    (fullCombo ? _comboStars : i < progress ? _lightStars : _grayStars).at(i)->SetActive(true);
  }
}

void StoryItemView::PreViewClick() {
  _previewBtn->SetActive(false);
  _pauseBtn->SetActive(true);
  CheckCurTextToMove();
}

void StoryItemView::CheckCurTextToMove() {
  const float width = _nameText->PreferredWidth();
  // A title that fits its box stays still and gets no SongTextMove, which is how PauseClick can
  // tell the two cases apart.
  if (width <= _nameText->Rectangle().Size().x) return;
  // The template leaves the mask off; it is needed once a title wider than its box starts to move.
  _nameMask->Get<Mask>()->SetEnabled(true);
  const Ref<SongTextMove> move = _nameText->object.Add<SongTextMove>();
  move->Init(_nameText->GetText(), width);
  move->StartMove();
}

void StoryItemView::PauseClick() {
  _previewBtn->SetActive(true);
  _pauseBtn->SetActive(false);
  const Ref<SongTextMove> move = _nameText->object.Get<SongTextMove>();
  // Without the component the title never scrolled, so there is nothing to put back.
  if (!move) return;
  move->StopMove();
  RectTransform& box = _nameText->Rectangle();
  box.SetWidth(kNameWidth);
  // The title sits in a mirrored node, so its offset is multiplied by the reading direction to
  // land on the side where the line begins.
  box.SetAnchoredPosition({kNamePosition.x * ReadingMirror::Forward(_nameText->object), kNamePosition.y});
  const std::string title = _nameText->GetText();
  // Keeps what stands before the first tab: "Song\tSong" becomes "Song". Without a tab, find gives
  // npos and substr returns the whole title.
  _nameText->SetText(title.substr(0, title.find('\t')));
  move->Destroy();
}

// Listens first, then binds the view, then looks up the chapter and fills the card. The card must
// already hang under the page's content, since its position there chooses the chapter.
void StoryItemMediator::OnRegister() {
  Listen(view->previewAudioSignal, [this](int level) { previewAudio->Dispatch(level); });
  Listen(view->pauseAudioSignal, [this](int level) { pausePreviewAudio->Dispatch(level); });
  Listen(view->startStorySceneSignal, &StoryItemMediator::StartStoryScene);
  Listen(*refreshStory, &StoryItemMediator::RefreshStoryUi);
  view->Init();
  // Counted among the items alone: the page's filler cell may stand before them.
  int position = 0;
  // With the filler cell first and two cards after it, the second card gets position 1. Cards of
  // an earlier showing would be counted too, which is why the page detaches them before it makes
  // new ones.
  for (const Ref<Object>& sibling : object.Parent()->Children()) {
    if (sibling.Get() == &object) break;
    if (sibling->Get<StoryItemView>()) ++position;
  }
  const auto& chapters = storyModel->StoryDataList;
  // A card beyond the end of the list keeps a null chapter, and both SetStorySaveData and
  // RefreshStoryUi then do nothing.
  if (position < static_cast<int>(chapters.size())) _storyData = chapters[position];
  SetStorySaveData(true);
}

// Fills the card in stages and stops at the first thing that isn't there: the save, the song, the
// song's config. What was set up to that point stays.
void StoryItemMediator::SetStorySaveData(bool addlistener) {
  if (!_storyData || !_storyData->localSave) return;
  const StorySaveData& save = *_storyData->localSave;
  view->SetNormalUi(save.unlock, save.chaption, addlistener);
  // A thisLevel of -1 stands for a chapter whose song isn't chosen yet.
  view->ShowUnknownSong(save.thisLevel == -1);
  if (save.thisLevel == -1) {
    if (_storyData->type == StoryType::Hide) object.SetActive(false);
    return;
  }
  // Brings back a card of the Hide type that an earlier call switched off, once its song is known.
  object.SetActive(true);
  const LevelPtr level = levelConfigModel->Find(save.thisLevel);
  if (!level) return;
  view->SetItemWithOutImg(*level, level->tag == Tag::New, addlistener);
  // The cover comes through a callback; a null one leaves the picture as it is.
  dataModel->GetLevelPreview(level->level, Bind([this](const std::shared_ptr<Sprite>& cover, int) {
                               if (cover) view->SetItemWithImg(cover);
                             }));
  // A song without a record lights no star at all, not even the grey ones.
  if (const UsrLevelData* record = usrDataModel->usrLevelData.Find(level->level)) {
    view->SetStepArea(record->star, record->isFullCombo);
  }
}

void StoryItemMediator::StartStoryScene() {
  Log("Start story chapter {}", _storyData->localSave->chaption);
  // Set ahead of the dispatches, so that whatever answers them already finds the chosen chapter.
  usrDataModel->CurStory = _storyData;
  syncUsrData->Dispatch();
  menuLoadScene->Dispatch();
  stopLoadThumb->Dispatch();
  loadScene->Dispatch("StoryScene");
  AnalyticsHelper::ReportClickStoryStart(_storyData->localSave->chaption + "-2");
}

void StoryItemMediator::RefreshStoryUi(const std::string& chaption) {
  // The signal reaches the cards alike, and each one answers only to its own key. False is passed
  // because the play button was hooked at registration if there was a save then.
  if (_storyData && _storyData->localSave && _storyData->localSave->chaption == chaption) SetStorySaveData(false);
}

// The object names here must match the BIND_VIEW names in the header. Parts that depend on the
// save or the song start inactive and are switched on by the view's setters.
Node StoryItemTemplate() {
  Node stars = kit::Row("LevelStepArea", {},
                        {.gap = space::kXs, .justify = kit::Justify::Start, .direction = RowDirection::Reading})
                   .Inactive();
  // The names run from Gray0, Light0 and Combo0 up to 4, as the header's BIND_VIEWS lists spell
  // them out. A change to kStoryItemStars needs those lists changed too, because SetStepArea
  // indexes them with at().
  for (int i = 0; i < kStoryItemStars; ++i) {
    // The three share their place, each drawn over the one before: stars are only ever turned on, so a better
    // result covers the one shown before it.
    stars.Add(Node(fmt::format("Star{}", i),
                   {kit::Icon(fmt::format("Gray{}", i), Icon::Star, kit::size::kIconS, color::kLine).Inactive(),
                    kit::Icon(fmt::format("Light{}", i), Icon::GoldStar, kit::size::kIconS).Inactive(),
                    kit::Icon(fmt::format("Combo{}", i), Icon::GoldStar, kit::size::kIconS, color::kCyan).Inactive()})
                  .Size(kit::size::kIconS, kit::size::kIconS));
  }
  // Anchored at the left but with its pivot in the centre, so the offset places the title's
  // middle, not its edge.
  Node title = kit::Label("NameText", kit::Words::Name(), type::kHeading.Left())
                   .Anchors(anchor::kLeft, anchor::kLeft)
                   .Pivot(anchor::kCentre)
                   .Size(kNameWidth, kNameHeight)
                   .Offset(kNamePosition.x, kNamePosition.y);
  // The mask reaches back over the margin, so that the title lines up with the words under it.
  Node mask = kit::Surface("NameMask", {}, {title})
                  .With<Mask>([](Mask& mask) { mask.SetEnabled(false); })
                  .Stretch({.left = -kNameMargin});
  Node name = kit::Mirrored(Node("Name", {mask}).Height(kNameHeight));
  Node details = kit::Column(
      {kit::Row(
           {kit::Label("ChapterText", {}, type::kTag),
            kit::On(kit::surface::Flat(color::kViolet, kit::radius::kS),
                    kit::Row("VerBg", {kit::Label("VerText", {}, type::kTag)}, {.padding = Insets::Sides(12, 2)}))
                .Inactive(),
            kit::Label("DiffText", {}, type::kTag).Inactive(), kit::Tag("NewImg", Term("Leveltem/New")).Inactive()},
           {.justify = kit::Justify::Start, .direction = RowDirection::Reading}),
       name, kit::Label("SingerText", kit::Words::Name(), type::kNote.Left()), stars},
      {.gap = space::kXs});
  Node buttons =
      kit::Row({kit::IconButton("PreViewAudioBtn", Icon::Music, kit::Tone::Secondary, kit::Scale::Small).Inactive(),
                kit::IconButton("PauseAudioBtn", Icon::Pause, kit::Tone::Secondary, kit::Scale::Small).Inactive(),
                kit::IconButton("PlayBtn", Icon::Play, kit::Tone::Primary, kit::Scale::Small).Inactive(),
                kit::Icon("LockImg", Icon::Lock, kit::size::kIconM, color::kMuted).Inactive()},
               {.gap = space::kXs, .direction = RowDirection::Reading});
  // A chapter whose song the story has yet to choose shows a question mark in place of its cover.
  Node cover = kit::Thumbnail("SongImg").Add(
      kit::Floating(kit::Icon("UnknownSong", Icon::Help, kit::size::kIconM, color::kMuted))
          .Anchor(anchor::kCentre)
          .Inactive());
  Node row = kit::Row({cover, kit::Grow(details), buttons},
                      {.gap = space::kS, .padding = Insets::All(space::kS), .direction = RowDirection::Reading});
  // The border follows the row and is drawn over it. Both stretch to the card, whose height is
  // fixed.
  return kit::Surface(
             "StoryItem", kit::surface::kCard,
             {row.Stretch(), kit::Shape("FullComboBorderObj", kit::surface::Neon(color::kGold)).Stretch().Inactive()})
      .Height(176)
      .With<StoryItemView>();
}

}  // namespace marvolune
