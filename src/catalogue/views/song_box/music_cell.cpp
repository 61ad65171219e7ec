/*
 * Shows a song as a disc or a row, with cover, words and a preview that one cell at a time plays.
 * Init sets the song and fills the cell; the cover may arrive later through SetImage, which checks
 * that it still belongs to the cell's song. Play and Pause switch the buttons, move or rest the
 * name, and send the preview signals. OnPlayCell and the thumbnail cache are shared by all cells:
 * the first lets a cell silence another, the second spares reading a picture twice. The templates
 * at the end build the nodes that the cells bind to.
 */
#include "catalogue/views/song_box/music_cell.h"

#include "app/state/data_model.h"
#include "app/state/level_config_model.h"
#include "app/util/file_tool.h"
#include "app/util/res_finder.h"
#include "app/util/ui_tool.h"
#include "catalogue/preview/preview_signals.h"
#include "catalogue/records/level.h"
#include "data/config/config_model.h"
#include "data/config/content_paths.h"
#include "engine/core/log.h"
#include "engine/inject/inject.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {

Ref<MusicCell> MusicCell::OnPlayCell;
std::map<int, SpritePtr> MusicCell::thumbDic;

void MusicCell::BindParts() { BINDER_PROLOGUE(); }

void MusicCell::Init(int shownLevel, bool playable, bool showText, bool localThumb) {
  BindParts();
  // Level 0 means no song: the cell hides and keeps the rest of its state as it was. A level below
  // 0 shows, but asks for no cover.
  if (shownLevel == 0) return object.SetActive(false);
  object.SetActive(true);
  isPlayAble = playable;
  isShowText = showText;
  isLocalThumb = localThumb;
  // Set before the cover and the words are fetched, as both go by this field.
  level = shownLevel;
  if (level > 0) LoadLevelImage();
  SetShowText(isShowText);
  if (isPlayAble && playerBtn && pauseBtn) {
    playerBtn->SetActive(true);
    pauseBtn->SetActive(false);
  }
  // The buttons were just reset to their resting look; this restores the pause button if this is
  // the cell that is playing.
  CheckOnPlayUI();
  // Init may run again for another song, and the flag keeps the listeners from being added a
  // second time.
  if (!std::exchange(isInited, true) && isPlayAble && playerBtn && pauseBtn) {
    Listen(playerBtn->onClick, &MusicCell::Play);
    Listen(pauseBtn->onClick, &MusicCell::Pause);
  }
}

void MusicCell::LoadLevelImage() {
  const auto sprites = ResFinder::spriteUsing();
  // The sources go by rank: the check sprite, then a local thumbnail if asked for, then the
  // default with a request for the real one. Each of the first two ends the search.
  if (Inject<IConfigModel>()->ForCheck() && sprites && !sprites->ForCheckSprites.empty()) {
    return SetImage(sprites->ForCheckSprites.front(), level);
  }
  if (isLocalThumb) {
    if (const SpritePtr local = GetLevelSpriteLocal(level)) return SetImage(local, level);
  }
  // The default goes in before the request; the other way round, an answer that came at once would
  // be covered by it.
  if (sprites) SetImage(sprites->defautThumb, level);
  Inject<IDataModel>()->GetLevelPreview(level, Bind(&MusicCell::SetImage));
}

void MusicCell::SetImage(const std::shared_ptr<Sprite>& sprite, int shownLevel) {
  // The answer for a song that the cell no longer shows, or one that brings nothing, changes nothing.
  if (shownLevel != level || !sprite) return;
  songImage->sprite = sprite;
}

void MusicCell::SetShowText(bool show) {
  if (words) words->SetActive(show);
  if (!show) return;
  const LevelPtr song = Inject<ILevelConfigModel>()->Find(level);
  // An unknown song is logged and the texts keep their earlier words.
  if (!song) return LogError("isShowText no level{}", level);
  if (SongNameText) SongNameText->SetText(song->title);
  if (SingerText) SingerText->SetText(song->artist);
}

void MusicCell::CheckOnPlayUI() {
  // OnPlayCell also names a cell that was paused, so isPlaying decides which button shows.
  if (OnPlayCell.Get() != this) return;
  MoveName(isPlaying);
  if (!playerBtn || !pauseBtn) return;
  playerBtn->SetActive(!isPlaying);
  pauseBtn->SetActive(isPlaying);
}

void MusicCell::MoveName(bool move) {
  // A name moves only where there is a text, a mask around it and words on show; a bare disc has
  // none of these.
  if (!SongNameText || !nameMask || !isShowText) return;
  if (move) return UiTool::MoveTextIfTooWide(*SongNameText);
  UiTool::StopTextMove(*SongNameText);
}

void MusicCell::Play() {
  // The other cell is paused first, so its pause signal goes out before this song's preview
  // signal. The same cell played again is not paused.
  if (OnPlayCell && OnPlayCell.Get() != this) OnPlayCell->Pause();
  isPlaying = true;
  if (playerBtn) playerBtn->SetActive(false);
  if (pauseBtn) pauseBtn->SetActive(true);
  MoveName(true);
  AnalyticsHelper::ReportLevelPreview(level, "songbox");
  Inject<PreviewAudioSignal>()->Dispatch(level);
  // Set last: while the signals above are handled, OnPlayCell still names the earlier cell.
  OnPlayCell = Ref<MusicCell>(*this);
}

void MusicCell::Pause() {
  if (playerBtn) playerBtn->SetActive(true);
  if (pauseBtn) pauseBtn->SetActive(false);
  MoveName(false);
  isPlaying = false;
  Inject<PausePreviewAudioSignal>()->Dispatch(level);
}

void MusicCell::CheckPause() {
  // Pause leaves OnPlayCell in place, so this sends the pause signal again even if that cell
  // already rests.
  if (OnPlayCell) OnPlayCell->Pause();
}

SpritePtr MusicCell::GetLevelSpriteLocal(int level) {
  if (const auto found = thumbDic.find(level); found != thumbDic.end()) return found->second;
  const auto texture = FileTool::LoadTexture(ByteConfigPath::GetThumbPath(level));
  // A failed load is not remembered, so the next call tries the file again.
  if (!texture) return nullptr;
  const SpritePtr sprite = Sprite::Of(texture);
  thumbDic.emplace(level, sprite);
  return sprite;
}

void MusicCell::ClearRuntimeThumbDic() {
  thumbDic.clear();
  Log("qwv Clear Runtime Thumb");
}

void MusicCell_SongBox::OnAwake() {
  BINDER_PROLOGUE();
  MusicCell::OnAwake();
}

// The two groups are opposites: one shows while the state is on, the other while it is off.
void MusicCell_SongBox::SetState(bool enable) {
  MusicCell::SetState(enable);
  for (const Ref<Object>& each : ActiveObjs) each->SetActive(enable);
  for (const Ref<Object>& each : DisActiveObjs) each->SetActive(!enable);
}

// Takes direct children only, in their order, and skips those without a cell; no content gives an
// empty list.
std::vector<Ref<MusicCell>> ChildCells(const Ref<Object>& content) {
  std::vector<Ref<MusicCell>> cells;
  if (!content) return cells;
  for (const Ref<Object>& child : content->Children()) {
    if (const auto cell = child->Get<MusicCell>()) cells.push_back(cell);
  }
  return cells;
}

namespace {
using namespace kit;
using Id = marvolune::Icon;

// The hole is a fifth of the side and the ring 8 wider: a side of 100 gives 20 and 28, a rim of 4
// all round. The ring is added before the hole, and SongImg itself carries the image that SetImage
// fills.
Node Disc(float side) {
  Node hole = Shape("Hole", surface::Flat(color::kNight, radius::kRound)).Size(side / 5, side / 5);
  Node ring = Shape("Ring", {radius::kRound, {}, Color::Hex(0xFFFFFF, 0.35f), size::kHairline})
                  .Size(side / 5 + 8, side / 5 + 8);
  return Shape("SongImg", {.corners = radius::kRound,
                           .fill = color::kRaised,
                           .outline = surface::kRim,
                           .outlineWidth = size::kHairline,
                           .halo = surface::kShadow})
      .Size(side, side)
      .With<Image>([](Image& image) { image.fit = ImageFit::Cover; })
      .Add({ring, hole});
}
}  // namespace

// Only a cover, with no words or buttons, which is why MusicCell tests those parts before it uses
// them.
Node MusicDiscTemplate(float side) {
  return Node("MusicCell", {Disc(side).Stretch()}).Size(side, side).With<MusicCell>();
}

Node MusicRowTemplate() {
  constexpr float kSide = kMusicRowHeight - space::kS, kNameHeight = 30;
  // The name sits in a mask of fixed height, which MoveName needs before it moves a name that is
  // too wide.
  Node words = Column(
      "Words",
      {Node("NameMask", {Label("SongNameText", kit::Words::Name(), type::kLabel.Left()).Stretch()}).Height(kNameHeight),
       Label("SingerText", kit::Words::Name(), type::kNote.Left())},
      {.gap = 2});
  Node marks = Node("Marks", {kit::Tag("NewMark", Term("SongBox/NotOwned"), color::kCyan),
                              kit::Tag("OwnedMark", Term("SongBox/Owned"), color::kRaised)})
                   .Size(120, space::kL);
  // Both buttons share one square, as Play and Pause show one and hide the other.
  Node buttons = Node("Buttons", {IconButton("PlayBtn", Id::Play, Tone::Glass, Scale::Small),
                                  IconButton("PauseBtn", Id::Pause, Tone::Primary, Scale::Small)})
                     .Size(size::kControlS, size::kControlS);
  return Row("MusicCell", {Disc(kSide), Grow(words), marks, buttons},
             {.gap = space::kS, .padding = {space::kS, 0, space::kS, 0}})
      .Height(kMusicRowHeight)
      .With<MusicCell_SongBox>();
}

}  // namespace marvolune
