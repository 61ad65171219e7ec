/*
 * Drives the song items that preview, pause and start a song, in a plain form and in two special
 * ones. A view turns taps into its own signals, and its mediator passes them on to the signals
 * shared by the app. Beginner items also let the player choose songs, with the choices kept in
 * dataModel; notice items find their song from their group's name and their place in it. A
 * mediator must be listening and the view must have its level before Init runs, since Init asks
 * for the cover and fills in the texts.
 */
#include "catalogue/views/items/song_items.h"

#include "app/signals/app_signals.h"
#include "app/state/data_model.h"
#include "app/state/level_config_model.h"
#include "app/util/color_tool.h"
#include "app/util/ui_tool.h"
#include "catalogue/item_signals.h"
#include "catalogue/list_signals.h"
#include "catalogue/preview/preview_signals.h"
#include "data/config/config_model.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/kit.h"

namespace marvolune {

// The item that last started a preview, until its OnPausedBtn runs. It is shared by all kinds of
// item, so a preview in one list also stops one in another.
Ref<BaseSongItemView> BaseSongItemView::OnPlayItem;

void BaseSongItemView::BindParts() { BINDER_PROLOGUE(); }

// May run again when the item gets another song. Without a level it changes nothing: both the
// cover request and SetSongUi return early.
void BaseSongItemView::Init() {
  loadLevelImageSignal.Dispatch();
  SetSongUi();
}

void BaseSongItemView::SetSongUi() {
  if (!level) return;
  _songNameText->SetText(level->title);
  _singerNameText->SetText(level->artist);
  const int difficulty = static_cast<int>(level->difficulty);
  _diffText->SetText(Translate(DifficaltTool::DifTerm(difficulty)));
  _diffText->color = DifficaltTool::DifColor(difficulty);
  // The texts are renewed on each call, but the buttons are wired once; a second set of listeners
  // would handle each tap twice.
  if (std::exchange(_wired, true)) return;
  Listen(_preViewBtn->onClick, &BaseSongItemView::OnPreViewBtn);
  Listen(_pauseViewBtn->onClick, &BaseSongItemView::OnPausedBtn);
  _pauseViewBtn->SetActive(false);
  Listen(_playBtn->onClick, [this] { jumpToLevelSignal.Dispatch(); });
}

void BaseSongItemView::OnPreViewBtn() {
  // The other item is paused before this one is recorded, because OnPausedBtn clears OnPlayItem.
  // It also puts the old song's pause signal ahead of the new song's preview signal.
  if (OnPlayItem && OnPlayItem.Get() != this) OnPlayItem->OnPausedBtn();
  OnPlayItem = Ref<BaseSongItemView>(*this);
  previewAudioSignal.Dispatch(level->level);
  _preViewBtn->SetActive(false);
  _pauseViewBtn->SetActive(true);
  UiTool::CheckCurTextToMove(*_nameMaskObj);
}

void BaseSongItemView::OnPausedBtn() {
  OnPlayItem = nullptr;
  pauseAudioSignal.Dispatch(level->level);
  PauseSongUi();
}

// Resets the buttons and the moving title without sending a pause signal, so the mediator can use
// it when the audio is dealt with elsewhere.
void BaseSongItemView::PauseSongUi() {
  _preViewBtn->SetActive(true);
  _pauseViewBtn->SetActive(false);
  UiTool::StopTextMove(*_songNameText);
}

void BaseSongItemView::SetItemWithImg(const SpritePtr& image) {
  // A null image leaves the present picture in place.
  if (image) _songImage->sprite = image;
}

void BaseSongItemMediator::OnRegister() {
  isPlayingMusic = false;
  BaseSongItemView& item = ItemView();
  Listen(item.previewAudioSignal, [this](int level) { PreViewAudio(level); });
  Listen(item.pauseAudioSignal, [this](int level) { PauseAudio(level); });
  Listen(item.jumpToLevelSignal, [this] { JumpToLevel(); });
  Listen(item.loadLevelImageSignal, &BaseSongItemMediator::LoadLevelImage);
}

void BaseSongItemMediator::PreViewAudio(int levelIndex) {
  Log("qwv songItem preview");
  isPlayingMusic = true;
  previewAudio->Dispatch(levelIndex);
  PauseBaseSongUi(levelIndex);
}

void BaseSongItemMediator::PauseAudio(int levelIndex) { pausePreviewAudio->Dispatch(levelIndex); }

// Resets an item that has started a preview, unless the given level is its own: an item showing
// song 7 ignores 7 and resets on 8. Passing -1, which stands for no song, resets it whatever it
// shows.
void BaseSongItemMediator::PauseBaseSongUi(int level) {
  const auto& shown = ItemView().level;
  if ((!shown || level != shown->level) && isPlayingMusic) {
    ItemView().PauseSongUi();
    isPlayingMusic = false;
  }
}

void BaseSongItemMediator::JumpToLevel() {
  if (!ItemView().level) return;
  // The jump signal carries no level; the song is named by the preview signal sent just before it.
  previewAudio->Dispatch(ItemView().level->level);
  Inject<MenuJumpToPlaySongSignal>()->Dispatch();
}

void BaseSongItemMediator::LoadLevelImage() {
  if (!ItemView().level) return;
  // A cover that arrives after the item was given another song is dropped.
  dataModel->GetLevelPreview(ItemView().level->level, Bind([this](const std::shared_ptr<Sprite>& cover, int level) {
                               if (ItemView().level && ItemView().level->level == level)
                                 ItemView().SetItemWithImg(cover);
                             }));
}

void BeginnerLevelItemView::BindChoice() { BINDER_PROLOGUE(); }

void BeginnerLevelItemView::Init() {
  BaseSongItemView::Init();
  // Init runs for each song shown, so the old listener is taken off first. With two listeners, one
  // tap would choose the song and at once drop it again.
  Unlisten(chooseCellBtn->onClick);
  Listen(chooseCellBtn->onClick, [this] { chooseCellSignal.Dispatch(); });
}

void BeginnerLevelItemView::ReSetUi(bool isDeluxe) {
  normalOutLine->SetActive(!isDeluxe);
  deluxeOutLine->SetActive(isDeluxe);
  // Whether the item has a place in the tier is known to the mediator, which answers in
  // DisActiveCell. The mediator's tier must be set before this call.
  disActiveCellSignal.Dispatch();
}

void BeginnerLevelItemView::SetIsChoose(bool isChoose, bool isDeluxe) {
  blackCover->SetActive(!isChoose);
  deluxeChooseOutLine->SetActive(isChoose && isDeluxe);
  normalChooseOutLine->SetActive(isChoose && !isDeluxe);
}

void BeginnerLevelItemMediator::OnRegister() {
  // Must come first: ShowSong below leads to the cover request, which the base class listens for.
  BaseSongItemMediator::OnRegister();
  Listen(*setLevelItemBlack, &BeginnerLevelItemMediator::SetLevelItemClose);
  Listen(*openBgnChoose, &BeginnerLevelItemMediator::OpenChoose);
  Listen(*closeBgnChoose, &BeginnerLevelItemMediator::CloseChoose);
  Listen(view->chooseCellSignal, &BeginnerLevelItemMediator::ChooseCell);
  Listen(view->disActiveCellSignal, &BeginnerLevelItemMediator::DisActiveCell);
  if (_index < 0) _index = object.SiblingIndex();
  ShowSong();
}

const BeginnerPackContent& BeginnerLevelItemMediator::Tier() const {
  return _isDeluxe ? dataModel->Deluxe() : dataModel->Normal();
}

// Gives the list in dataModel itself, so a change made through one item is seen by the others of
// the same tier.
std::vector<int>& BeginnerLevelItemMediator::chooseList() const {
  return _isDeluxe ? dataModel->BgnChooseDeluxeList : dataModel->BgnChooseNormalList;
}

void BeginnerLevelItemMediator::ShowSong() {
  const std::vector<int>& songs = Tier().songList;
  // A place past the end of the tier's list gives no song, and the view then keeps what it had.
  const LevelPtr song = _index < std::ssize(songs) ? levelConfigModel->Find(songs[_index]) : nullptr;
  if (!song) return;
  view->SetLevel(song);
  view->Init();
}

void BeginnerLevelItemMediator::OpenChoose(bool deluxe) {
  preIsDeluxe = std::exchange(_isDeluxe, deluxe);
  // The item shows another song for the other tier.
  if (preIsDeluxe != _isDeluxe) ShowSong();
  // Comes after ShowSong, because the mark depends on the song now shown and on the new tier's
  // choices.
  view->SetIsChoose(view->level && Has(chooseList(), view->level->level), _isDeluxe);
  view->ReSetUi(_isDeluxe);
}

// Toggles the song and keeps the choices in the order they were made. With chooseCount 2 and
// choices 5, 8, a tap on 9 drops 5 and leaves 8, 9; a tap on 8 then leaves 9.
void BeginnerLevelItemMediator::ChooseCell() {
  if (!view->level) return;
  const int level = view->level->level;
  std::vector<int>& chosen = chooseList();
  if (Has(chosen, level)) {
    view->SetIsChoose(false, _isDeluxe);
    std::erase(chosen, level);
    return;
  }
  // The oldest choice makes room.
  if (std::ssize(chosen) >= Tier().chooseCount && !chosen.empty()) {
    const int oldest = chosen.front();
    chosen.erase(chosen.begin());
    // The dropped song belongs to another item, so it is announced to all of them; the one showing
    // it darkens itself in SetLevelItemClose.
    setLevelItemBlack->Dispatch(oldest);
  }
  view->SetIsChoose(true, _isDeluxe);
  chosen.push_back(level);
}

void BeginnerLevelItemMediator::SetLevelItemClose(int level) {
  if (view->level && view->level->level == level) view->SetIsChoose(false, _isDeluxe);
}

void BeginnerLevelItemMediator::DisActiveCell() {
  // With six songs in the tier, places 0 to 5 stay and places from 6 on are hidden.
  if (object.SiblingIndex() >= std::ssize(Tier().songList)) object.SetActive(false);
}

void BeginnerLevelItemMediator::CloseChoose() {
  // Sent before PauseBaseSongUi, which clears isPlayingMusic. Only the marks are removed here; the
  // choices stay in dataModel, and OpenChoose marks them again.
  if (isPlayingMusic && view->level) pausePreviewAudio->Dispatch(view->level->level);
  PauseBaseSongUi(-1);
  view->SetIsChoose(false, _isDeluxe);
}

void NoticeLevelItemView::BindDiff() { BINDER_PROLOGUE(); }

void NoticeLevelItemView::Init() {
  BaseSongItemView::Init();
  SetOldDiffUi();
}

void NoticeLevelItemView::SetOldDiffUi() {
  // An old difficulty of -1 means there was no change, so the old label and the arrow are both
  // hidden.
  const bool changed = _oldDiff != -1;
  _oldDiffText->object.SetActive(changed);
  if (changed) {
    _oldDiffText->SetText(Translate(DifficaltTool::DifTerm(_oldDiff)));
    _oldDiffText->color = DifficaltTool::DifColor(_oldDiff);
  }
  _difRawImage->SetActive(changed);
}

void NoticeLevelItemMediator::OnRegister() {
  BaseSongItemMediator::OnRegister();
  // The first child of each group heads it: the item at place k shows entry k - 1.
  const int entry = object.SiblingIndex() - 1;
  const Ref<Object> group = object.Parent();
  const std::string name = group ? group->name : "";
  // Stays -1 when there is no parent, the group's name matches nothing, or the place has no entry.
  // The names are tried in order, so one holding both "New" and "Diff" uses the new songs.
  int id = -1;
  if (name.find("New") != std::string::npos) {
    const auto& list = levelConfigModel->NewLevelList;
    if (entry >= 0 && entry < std::ssize(list)) id = list[entry];
  } else if (name.find("Resume") != std::string::npos) {
    const auto& list = configModel->ResumeSongList;
    if (entry >= 0 && entry < std::ssize(list)) id = list[entry];
  } else if (name.find("Diff") != std::string::npos) {
    const auto& list = configModel->DiffChangeSongList;
    if (entry >= 0 && entry < std::ssize(list)) {
      id = list[entry].level;
      // Set before Init, which draws the old difficulty.
      view->SetDiffChange(list[entry].oldDiff);
    }
  }
  const LevelPtr song = levelConfigModel->Find(id);
  // An item without an entry of its list has nothing to show.
  if (!song) return object.SetActive(false);
  view->SetLevel(song);
  view->Init();
}

// The notice is closed and the main menu's list brought up before the base class sends the preview
// and jump signals.
void NoticeLevelItemMediator::JumpToLevel() {
  noticeClose->Dispatch();
  switchToListPage->Dispatch(ListPage::MainMenu);
  Log("jumplevel");
  BaseSongItemMediator::JumpToLevel();
}

namespace {
using namespace kit;
using Id = marvolune::Icon;

// Builds the row shared by both kinds of item. Cover extras are added over the picture in the
// order given; word extras stand to the left of the difficulty.
Node ItemParts(std::vector<Node> coverExtras, std::vector<Node> wordExtras = {}) {
  Node cover = Thumbnail("SongImg", size::kControlL);
  for (Node& extra : coverExtras) cover.Add(std::move(extra));
  Node name = Node("NameMask", {Label("LevelText", kit::Words::Name(), type::kLabel.Left()).Stretch()}).Height(34);
  Node difficulty = Row("Difficulty", std::move(wordExtras), {.gap = space::kXs, .justify = Justify::Start});
  difficulty.Add(Label("DiffText", {}, type::kTag.Left()));
  Node words =
      Column("Words", {name, Label("SingerText", kit::Words::Name(), type::kNote.Left()), difficulty}, {.gap = 2});
  // The two buttons share one small box, since the view shows one of them at a time.
  Node preview = Node("Preview", {IconButton("PreViewAudioBtn", Id::Play, Tone::Glass, Scale::Small),
                                  IconButton("PauseAudioBtn", Id::Pause, Tone::Primary, Scale::Small)})
                     .Size(size::kControlS, size::kControlS);
  return ListCell("SongItem", {Pressable(cover), Grow(words), preview,
                               IconButton("PlayBtn", Id::Next, Tone::Primary, Scale::Small)});
}

}  // namespace

// The shapes all stretch over the cover and are told apart by switching: ReSetUi picks the tier's
// plain frame, SetIsChoose the dark cover or the frame of a chosen song.
Node BeginnerLevelItemTemplate() {
  const auto frame = [](const char* name, Color light) { return Shape(name, surface::Neon(light)).Stretch(); };
  return ItemParts({Shape("BlackCover", surface::Flat(color::kNight.WithAlpha(0.6f), radius::kM)).Stretch(),
                    frame("NormalOutLine", color::kLine), frame("DeluxeOutLine", color::kGold.WithAlpha(0.4f)),
                    frame("NormalChooseOutLine", color::kCyan), frame("DeluxeChooseOutLine", color::kGold)})
      .With<BeginnerLevelItemView>();
}

Node NoticeLevelItemTemplate() {
  // The difficulty that was, and an arrow to the new one.
  return ItemParts(
             {}, {Label("OldDiffText", {}, type::kTag.Left()), kit::Icon("RawImg", Id::Next, space::kM, color::kMuted)})
      .With<NoticeLevelItemView>();
}

}  // namespace marvolune
