/*
 * Draws the pass page and keeps its state: the head with level and experience, the rows with a
 * paid and a free cell, and the highlights on what can be claimed. SetBackHead and Init bind the
 * parts, then rows are added and filled by index, and LoadCellComplete lets a waiting jump go on.
 * A cell's state lives in which of its parts are switched on: ApplyLook writes it, LookNow reads
 * it back, and the searches for claimable cells rest on that. Claims, previews and plays leave as
 * signals. Experience gains run as a routine that ends by writing the final numbers and unlocking
 * the reached row.
 */
#include "battlepass/page/bp_view.h"

#include <fmt/format.h>

#include <climits>
#include <utility>

#include "app/clock/time_tool.h"
#include "app/rules/level_rules.h"
#include "app/util/color_tool.h"
#include "app/util/player_prefs.h"
#include "app/util/ui_tool.h"
#include "app/widgets/time_count_down.h"
#include "catalogue/records/level.h"
#include "data/config/prefabs_paths.h"
#include "data/loading/thumb_cache_model.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {
namespace {

constexpr float kStepSeconds = 0.05f;   // one step of the experience animation
constexpr float kGrowSeconds = 0.9f;    // the whole of it, over one or two passes
// 0.9 / 0.05 = 18. Changing either time means changing this too, or the steps no longer add up to
// the gain.
constexpr int kSteps = 18;              // kGrowSeconds / kStepSeconds
// Compared for equality in SetSeason, which then writes the word for the maximum instead of a
// fraction over this number.
constexpr int kLastLevelExp = INT_MAX;  // the model's need at the last level
constexpr float kJumpSeconds = 0.2f;
constexpr float kBreathScale = 1.06f;
constexpr float kBreathSeconds = 0.5f;

// Indices into _templates, so the order here has to be the order in which that list is filled.
enum Template { kRow, kSpacer, kBackground, kSongCell, kItemCell, kWeaponCell };

void ShowPart(const Ref<Object>& part, bool on) { part->SetActive(on); }
void ShowPart(const Ref<Button>& part, bool on) { part->object.SetActive(on); }
// Asks for the part's own flag. A part whose row is out of sight, with its parents switched off,
// still answers with its own state, which LookNow needs.
bool Shown(const Ref<Object>& part) { return part->ActiveSelf(); }
bool Shown(const Ref<Button>& part) { return part->object.ActiveSelf(); }

// The term's words, or the words themselves if they are none.
std::string Words(const std::string& term) {
  std::string words = Translate(term);
  return words.empty() ? term : words;
}

}  // namespace

void BpView::SetBackHead(int seasonId) {
  // With no season in the configuration the id is 0, which has no art: the page, which a link can still open, stands
  // on the plain night.
  const Ref<Object> background = seasonId != kNoSeason
                                     ? Resources::Instantiate(PrefabsPaths::BpBackground(seasonId), &object)
                                     : BpBackgroundTemplate(kNoSeason).Instantiate(&object);
  background->SetSiblingIndex(0);
  // Every season wears the first head panel.
  headPanel = Resources::Instantiate(PrefabsPaths::BpHeadPanel, &object);
  // Place 1 puts the head just after the background and before the rest of the page's children.
  headPanel->SetSiblingIndex(1);
  // The methods that write level, experience or season go through _head, so this has to come
  // before them.
  _head.BindTo(headPanel);
}

void BpHeadPanel::BindParts() { BINDER_PROLOGUE(); }
void BpRowParts::BindParts() { BINDER_PROLOGUE(); }
void BpRowBackground::BindParts() { BINDER_PROLOGUE(); }
void BpCellFrame::BindParts() { BINDER_PROLOGUE(); }
void BpItemCellParts::BindParts() { BINDER_PROLOGUE(); }
void BpSongCellParts::BindParts() { BINDER_PROLOGUE(); }
void BpWeaponCellParts::BindParts() { BINDER_PROLOGUE(); }

void BpView::Init() {
  BINDER_PROLOGUE();
  loadComplete = false;
  // The samples are kept for cloning and hidden themselves; this is why each clone has to be
  // switched on after it is made.
  for (const Ref<Object>& sample : _templates) sample->SetActive(false);
  // Where the panel rests before any scrolling. FollowScroll adds its rise to this point every
  // time, so nothing builds up from frame to frame.
  _topPanelStart = _topPanel->Rectangle().AnchoredPosition();
  _loadingPanel->SetActive(true);
}

// Also the go-ahead for JumpToWhichLevel, which waits on this flag because it needs the rows in
// place.
void BpView::LoadCellComplete() {
  loadComplete = true;
  _loadingPanel->SetActive(false);
}

void BpView::SwitchLanguageChangeSeasonAndTitleFont(const Font& font) {
  for (const Ref<Text>& text : {_head.seasonText, _head.titleText}) {
    // Takes the present format, changes the font and writes it back, so the rest of the text's
    // style stays.
    TextFormat format = text->GetFormat();
    format.font = font;
    text->SetFormat(format);
  }
}

void BpView::SetSeason(const std::string& title, const std::string& subTitle) {
  _seasonTerm = title;
  _head.seasonText->SetText(Words(title));
  _head.titleText->SetText(Words(subTitle));
}

void BpView::SetSeason(const std::string& title, const std::string& subTitle, int curLevel, float curExp,
                       int nextLevelExp, int64_t endSeconds) {
  SetSeason(title, subTitle);
  const bool last = nextLevelExp == kLastLevelExp;
  // A need of 0 or less counts as full, which also avoids dividing by zero. Otherwise 30 of 120
  // fills a quarter.
  _head.expImg->fillAmount = last || nextLevelExp <= 0 ? 1 : curExp / static_cast<float>(nextLevelExp);
  _head.expNumText->SetText(last ? Translate("bp/Max") : Fraction(static_cast<int64_t>(curExp), nextLevelExp));
  _head.nextLevelText->SetText(Grouped(curLevel));
  // The shared countdown runs on its own, a step a second, to the season's end.
  if (seasonActive) _head.countDown->SetRefreshTime(std::max<int64_t>(0, endSeconds - TimeTool::CurTotleSecond()));
}

void BpView::Update() {
  FollowScroll();
  CheckContentActive();
}

// The experience button rides up with the heads of the two columns, and stays at the top of the list once they have
// gone under it.
void BpView::FollowScroll() {
  // The rise equals the scroll position, held between 0 and the header's height. With a header 80
  // high, a position of 30 lifts the panel 30, a position of 200 lifts it 80, and pulling the list
  // below its start leaves it at rest.
  const float rise = std::clamp(_scroll->Position(), 0.0f, _headerCell->Rectangle().Size().y);
  _topPanel->Rectangle().SetAnchoredPosition({_topPanelStart.x, _topPanelStart.y + rise});
}

// Only the rows in sight draw: the children of the others are hidden. A cell keeps its own state in its children's
// own flags, which this leaves alone.
void BpView::CheckContentActive() {
  const Rect viewport = _scroll->object.Rectangle().WorldRect();
  for (const std::unique_ptr<Row>& row : _rows) {
    const Ref<Object>& at = row->parts.object;
    // The overlap must have some height: a row that merely touches the viewport's edge counts as
    // out of sight. The row object itself stays on, so it can be measured again next frame.
    const bool shown = Intersection(at->Rectangle().WorldRect(), viewport).size.y > 0;
    for (const Ref<Object>& child : at->Children()) {
      if (child->ActiveSelf() != shown) child->SetActive(shown);
    }
  }
}

// Rows.

void BpView::SetContentCell() {
  // Rows are numbered in the order they are added, and that index is what the other methods take.
  // Add a row before its background or cells, which are refused for a row that isn't there.
  auto row = std::make_unique<Row>();
  row->parts.BindTo(_templates[kRow]->Clone(_content));
  row->parts.object->name = "ContentCell";
  row->parts.object->SetActive(true);
  _rows.push_back(std::move(row));
}

// The spacer goes into the list's content but not into _rows, so it doesn't shift the rows'
// numbers.
void BpView::SetNullContentCell() {
  const Ref<Object> spacer = _templates[kSpacer]->Clone(_content);
  spacer->SetActive(true);
}

void BpView::SetCellBackground(int row) {
  if (row < 0 || row >= RowCount()) return;
  auto background = std::make_unique<BpRowBackground>();
  background->BindTo(_templates[kBackground]->Clone(_rows[row]->parts.object));
  background->object->name = "Background";
  background->object->SetActive(true);
  // Put first among the row's children, so the slots and the bar come after it.
  background->object->SetSiblingIndex(0);
  _rows[row]->background = std::move(background);
}

// Tints rows 0 to endRow and leaves one separating line, under the last of them. With endRow 2 the
// line is shown at 0, moved to 1, then to 2. An endRow past the list stops at the last row, and
// rows after endRow aren't touched.
void BpView::ShowCellsBackground(int endRow) {
  for (int row = 0; row <= endRow && row < RowCount(); ++row) {
    if (row > 0) SetCellSeparateLine(row - 1, false);
    if (const BpRowBackground* background = _rows[row]->background.get()) {
      ShowPart(background->paidTint, true);
      ShowPart(background->freeTint, true);
    }
    SetCellSeparateLine(row, true);
  }
}

void BpView::SetCellSeparateLine(int row, bool show) {
  if (row < 0 || row >= RowCount()) return;
  if (const BpRowBackground* background = _rows[row]->background.get()) {
    ShowPart(background->paidLine, show);
    ShowPart(background->freeLine, show);
  }
}

// Three states of the bar beside a row. A fill of 0.4 shows the point and the "ahead" mark, a fill
// of 1 shows "reached" without the point, and 0 shows "ahead" alone. A level up forces both the
// point and "reached", whatever the fill.
void BpView::SetMidBar(int row, float fill, bool isLevelUp) {
  if (row < 0 || row >= RowCount()) return;
  const BpRowParts& bar = _rows[row]->parts;
  const bool reached = isLevelUp || fill >= 1;
  ShowPart(bar.point, (fill > 0 && fill < 1) || isLevelUp);
  ShowPart(bar.reached, reached);
  ShowPart(bar.ahead, !reached);
  bar.level->SetText(Grouped(row));
  bar.progress->fillAmount = fill;
}

void BpView::SetMidBarOnTheTop() {
  for (const std::unique_ptr<Row>& row : _rows) {
    const Ref<Object>& bar = row->parts.bar;
    // Last among its siblings, so the bar comes after the background and the slots.
    bar->SetSiblingIndex(bar->Parent()->ChildCount() - 1);
  }
}

// Cells.

BpView::Cell& BpView::AddCell(int row, bool paid, const std::string& combinedId, PassRewardType type) {
  auto cell = std::make_unique<Cell>();
  cell->row = row;
  cell->paid = paid;
  cell->type = type;
  cell->combinedId = combinedId;
  // Coins and props share one template. Only the parts that belong to the chosen template are
  // bound; the others stay empty, so code that reads them has to look at the cell's type first.
  const int which = type == PassRewardType::Level    ? kSongCell
                    : type == PassRewardType::Weapon ? kWeaponCell
                                                     : kItemCell;
  const BpRowParts& slots = _rows[row]->parts;
  cell->object = _templates[which]->Clone(paid ? slots.paidSlot : slots.freeSlot);
  cell->object->name = paid ? "QuarnPassCell" : "FreeCell";
  cell->object->SetActive(true);
  cell->frame.BindTo(cell->object);
  BpItemCellParts* const item = which == kItemCell ? &cell->item : nullptr;
  BpSongCellParts* const song = which == kSongCell ? &cell->song : nullptr;
  BpWeaponCellParts* const weapon = which == kWeaponCell ? &cell->weapon : nullptr;
  if (item) item->BindTo(cell->object);
  if (song) song->BindTo(cell->object);
  if (weapon) weapon->BindTo(cell->object);
  ShowPart(cell->frame.paidFrame, paid);
  ShowPart(cell->frame.freeFrame, !paid);
  // Cells are held by pointer, so a cell's address survives the list's growth. The handlers set in
  // HookCell and SetLevelCell keep that address.
  _cells.push_back(std::move(cell));
  return *_cells.back();
}

void BpView::HookCell(Cell& cell) {
  // The handlers outlive this call, so they keep the cell's address and read its state at the time
  // of the click.
  Cell* const at = &cell;
  // A tap on either lock opens the panel and is reported as a look at the item, not as a claim.
  for (const Ref<Button>& mask : {cell.frame.paidMask, cell.frame.freeMask}) {
    Listen(mask->onClick, [this, at] {
      BpPanelPop();
      ReportListItem(*at, false);
    });
  }
  Listen(cell.frame.claim->onClick, [this, at] { Claim(*at); });
  // Cells begin as not yet reached; UnLockListCell gives the reached ones their real look later.
  ApplyLook(cell, page_rules::LookOf(cell.paid, page_rules::CellState::Ahead));
}

void BpView::SetItemCell(int row, bool paid, const std::string& combinedId, PassRewardType type, int amount) {
  if (row < 0 || row >= RowCount()) return;
  Cell& cell = AddCell(row, paid, combinedId, type);
  ShowPart(type == PassRewardType::Coin ? cell.item.coin : cell.item.stingProp, true);
  cell.item.amount->SetText(Times(amount));
  // Kept for the moment of the claim, when popRewardSignal shows it.
  cell.reward = RewardCellExtraDataModel(type, amount);
  HookCell(cell);
}

void BpView::SetLevelCell(int row, bool paid, const std::string& combinedId, const Level& song) {
  if (row < 0 || row >= RowCount()) return;
  Cell& cell = AddCell(row, paid, combinedId, PassRewardType::Level);
  cell.songId = song.level;
  // A copy of the song, so the reward doesn't depend on the caller's object staying alive.
  cell.reward = RewardCellExtraDataModel(std::make_shared<Level>(song));
  const BpSongCellParts& parts = cell.song;
  parts.singer->SetText(song.artist);
  parts.title->SetText(song.title);
  parts.difficulty->SetText(Translate(ToDiffcultStr(song.difficulty)));
  const int id = song.level;
  Cell* const at = &cell;
  // Preview and pause take turns: each handler hides its own button, shows the other and then
  // sends the song's id.
  Listen(parts.preview->onClick, [this, at, id] {
    ShowPart(at->song.preview, false);
    ShowPart(at->song.pause, true);
    PreviewPlaySignal.Dispatch(id);
  });
  Listen(parts.pause->onClick, [this, at, id] {
    ShowPart(at->song.preview, true);
    ShowPart(at->song.pause, false);
    PreviewPauseSignal.Dispatch(id);
  });
  Listen(parts.play->onClick, [this, id] {
    // Without an ownsSong callback the button does nothing, just as for a song that the player
    // lacks.
    if (ownsSong && ownsSong(id)) PlayLevelSignal.Dispatch(id);
  });
  ShowPart(parts.pause, false);
  HookCell(cell);
  // The title has just been written, so the layout is settled before its width is judged.
  LayOutNow();
  UiTool::MoveTextIfTooWide(*parts.title);
  // Before ShowCovers the request is queued, and after it the cover is loaded at once.
  if (_coversWanted) return LoadCover(parts.cover, id);
  _waitingCovers.emplace_back(parts.cover, id);
}

void BpView::ShowCovers() {
  if (_coversWanted) return;
  _coversWanted = true;
  // The queue is emptied as it is taken, and the flag above makes a second call do nothing, so no
  // cover is asked for twice from here.
  for (const auto& [image, level] : std::exchange(_waitingCovers, {})) LoadCover(image, level);
}

// The cover comes later; one that arrives after the page has gone goes nowhere.
void BpView::LoadCover(const Ref<Image>& image, int level) {
  Inject<ThumbCacheModel>()->LoadThumb(*this, level, [image](const SpritePtr& sprite) {
    if (image && sprite) image->sprite = sprite;
  });
}

Ref<Object> BpView::SetWeaponCell(int row, bool paid, const std::string& combinedId, const std::string& weaponId,
                                  const std::string& nameTerm, std::shared_ptr<RenderTexture> picture) {
  if (row < 0 || row >= RowCount()) return nullptr;
  Cell& cell = AddCell(row, paid, combinedId, PassRewardType::Weapon);
  cell.reward = RewardCellExtraDataModel(PassRewardType::Weapon, weaponId);
  const BpWeaponCellParts& parts = cell.weapon;
  parts.picture->SetTexture(std::move(picture));
  parts.name->SetText(Words(nameTerm));
  cell.nameTerm = nameTerm;
  HookCell(cell);
  LayOutNow();
  UiTool::MoveTextIfTooWide(*parts.name);
  // The picture's object, for whoever has to fit the weapon's preview to it. A row that doesn't
  // exist gives null instead.
  return &parts.picture->object;
}

// Row and side together name a cell. Null means that the row has no reward on that side, which
// callers have to expect.
BpView::Cell* BpView::CellAt(int row, bool paid) {
  for (const std::unique_ptr<Cell>& cell : _cells) {
    if (cell->row == row && cell->paid == paid) return cell.get();
  }
  return nullptr;
}

// Switches every state part on or off, so nothing is left over from the look before. The one
// exception is the light, where just the cell's own side is written.
void BpView::ApplyLook(Cell& cell, const page_rules::CellLook& look) {
  const BpCellFrame& frame = cell.frame;
  ShowPart(frame.paidMask, look.consumeMask);
  ShowPart(frame.freeMask, look.freeMask);
  ShowPart(frame.claim, look.reward);
  ShowPart(frame.got, look.get);
  ShowPart(cell.paid ? frame.paidLight : frame.freeLight, look.moveLine);
  // A song's own buttons give way to its lock and to its claim.
  if (cell.type == PassRewardType::Level) {
    ShowPart(cell.song.buttons, !look.consumeMask && !look.freeMask);
    ShowPart(cell.song.play, !look.reward);
  }
  // A cell with nothing to claim stops breathing here, but one with a claim isn't started:
  // FindCellToScale picks which cell of a side may breathe.
  if (!look.reward) Breathe(cell, false);
}

// The visible parts are the record of the state, so a change made directly, as in Claim, counts
// here without being stored anywhere else. The light isn't read back.
page_rules::CellLook BpView::LookNow(const Cell& cell) const {
  const BpCellFrame& frame = cell.frame;
  return {.consumeMask = Shown(frame.paidMask),
          .freeMask = Shown(frame.freeMask),
          .reward = Shown(frame.claim),
          .get = Shown(frame.got)};
}

void BpView::UnLockListCell(int row, bool paidTaken, bool freeTaken) {
  if (row < 0 || row >= RowCount()) return;
  using page_rules::LookOf, page_rules::StateOf;
  if (Cell* paid = CellAt(row, true)) ApplyLook(*paid, LookOf(true, StateOf(true, true, purchased, paidTaken)));
  if (Cell* free = CellAt(row, false)) ApplyLook(*free, LookOf(false, StateOf(false, true, purchased, freeTaken)));
  // Carries the tint and the separating line down to the row just unlocked.
  ShowCellsBackground(row);
}

// After a purchase the paid cells of the reached rows lose their locks, and nothing else: a cell already claimed or
// owned keeps its mark, and isn't offered again.
void BpView::UnLockQuarnPassReward(int curLevel) {
  for (int row = 0; row <= curLevel && row < RowCount(); ++row) {
    if (Cell* paid = CellAt(row, true)) {
      ShowPart(paid->frame.paidMask, false);
      ShowPart(paid->frame.freeMask, false);
    }
  }
}

// The look is changed first, so the claim button is gone before any signal goes out. A song also
// starts its preview, with the pause button showing. The highlight then moves on, and the reward
// is granted, reported and shown in that order.
void BpView::Claim(Cell& cell) {
  ShowPart(cell.frame.got, true);
  ShowPart(cell.frame.claim, false);
  ShowPart(cell.paid ? cell.frame.paidLight : cell.frame.freeLight, false);
  if (cell.type == PassRewardType::Level) {
    ShowPart(cell.song.play, true);
    ShowPart(cell.song.preview, false);
    ShowPart(cell.song.pause, true);
    PreviewPlaySignal.Dispatch(cell.songId);
    // The grant's unlock report names where the song came from. Songs report the free tier, of either row.
    PlayerPrefs().SetString("level_path_unlock", "bp");
    AnalyticsHelper::ReportClickBPSongListUnlock(cell.songId, 0, cell.row, seasonTitle);
  }
  Breathe(cell, false);
  // Moves the highlight on if this cell had it; claiming any other cell leaves it where it is.
  FindNextCellToScale(cell.paid, cell.row);
  GetPassRewardSignal.Dispatch(cell.combinedId);
  ReportListItem(cell, true);
  popRewardSignal.Dispatch(cell.reward);
}

void BpView::ReportListItem(const Cell& cell, bool claimed) const {
  const std::optional<page_rules::ListItem> item =
      page_rules::ListItemOf(cell.type, cell.songId, cell.reward.nums, cell.nameTerm);
  if (item) AnalyticsHelper::ReportClickBPListItem(item->id, cell.row, item->num, claimed, seasonTitle);
}

void BpView::Breathe(Cell& cell, bool on) {
  // The old tween is stopped and the size put back to 1 before anything else, so a restart doesn't
  // grow from a half-grown cell and two tweens don't pull at one object.
  cell.breath.Kill();
  cell.object->SetLocalScale(Vec3(1));
  ShowPart(cell.frame.breath, on);
  ShowPart(cell.frame.highlight, !on);
  if (on) {
    cell.breath =
        tween::Scale(*cell.object, kBreathScale, kBreathSeconds).Eased(Ease::InOutSine).BackAndForth(Tween::kForever);
  }
}

// Starts over: all cells are stilled, then the lowest claimable row on each side gets the
// highlight. With free rewards open in rows 2 and 5 and a paid one in row 4, free row 2 and paid
// row 4 breathe. A side with none keeps -1.
void BpView::FindCellToScale() {
  _highlightFree = _highlightPaid = -1;
  for (const std::unique_ptr<Cell>& cell : _cells) Breathe(*cell, false);
  for (int row = 0; row < RowCount(); ++row) {
    for (const bool paid : {false, true}) {
      int& highlighted = paid ? _highlightPaid : _highlightFree;
      Cell* cell = CellAt(row, paid);
      if (highlighted >= 0 || !cell || !page_rules::Claimable(LookNow(*cell))) continue;
      Breathe(*cell, true);
      highlighted = row;
    }
  }
}

void BpView::FindNextCellToScale(bool paid, int row) {
  int& highlighted = paid ? _highlightPaid : _highlightFree;
  if (highlighted != row) return;
  // Searches from the top and not from the claimed row, since a player may have left a claimable
  // cell higher up.
  for (int next = 0; next < RowCount(); ++next) {
    Cell* cell = next == row ? nullptr : CellAt(next, paid);
    if (!cell || !page_rules::Claimable(LookNow(*cell))) continue;
    Breathe(*cell, true);
    highlighted = next;
    return;
  }
}

// The bar and the buttons.

void BpView::SetCurLevel(int curLevel, int nextLevel, int curExp, int nextLevelExp) {
  (void)curLevel;
  // 50 of 200 gives 0.25, and a need of 0 counts as full instead of dividing by zero. The same
  // fill goes to the head and to the bar of the row being worked toward.
  const float fill = nextLevelExp > 0 ? static_cast<float>(curExp) / static_cast<float>(nextLevelExp) : 1;
  _head.expImg->fillAmount = fill;
  _head.expNumText->SetText(Fraction(curExp, nextLevelExp));
  // The label names the level worked toward.
  _head.nextLevelText->SetText(Grouped(nextLevel));
  SetMidBar(nextLevel, fill, false);
}

// The end state of the page: head and last bar full, the word for the maximum in place of a
// fraction, and the rows tinted to the end.
void BpView::MaxLevel(int maxLevel) {
  _head.expImg->fillAmount = 1;
  _head.expNumText->SetText(Translate("bp/Max"));
  SetMidBar(maxLevel, 1, false);
  _head.nextLevelText->SetText(Grouped(maxLevel));
  ShowCellsBackground(maxLevel);
}

void BpView::ExpGrow(int before, int after, int nextLevel, int gotExp, int curExp, int preNextLevelExp,
                     int nextLevelExp, int finalExp, bool maxLevel) {
  StartRoutine(
      ExpGrowAnim(before, after, nextLevel, gotExp, curExp, preNextLevelExp, nextLevelExp, finalExp, maxLevel));
}

// Fills the head's bar in steps of 0.05 s. Without a level up it makes one pass toward the present
// need; with one, it fills the old level first and then begins again from 0 toward the new need.
// For example, 80 of 100 with 90 gained steps by 5: four steps fill the level, and the fourteen or
// so left bring the next to about 70.
Routine BpView::ExpGrowAnim(int before, int after, int nextLevel, int gotExp, int curExp, int preNextLevelExp,
                            int nextLevelExp, int finalExp, bool maxLevel) {
  // No second gain can be started from this button while the numbers are still moving.
  _getExpBtn->SetInteractable(false);
  float shown = static_cast<float>(curExp);
  float target = static_cast<float>(preNextLevelExp);
  // Not reset between the passes, so both together share the 0.9 s.
  float elapsed = 0;
  int passes = before < after ? 2 : 1;
  // A whole-number division: a gain of 100 gives 5 a step, or about 90 in all, and a gain under 18
  // gives 0, so the bar waits out the time without moving. UpdateLevelUi makes up the difference
  // at the end.
  const float step = static_cast<float>(gotExp / kSteps);
  while (passes > 0) {
    while (elapsed < kGrowSeconds && shown < target) {
      shown += step;
      _head.expImg->fillAmount = target > 0 ? shown / target : 1;
      _head.expNumText->SetText(Fraction(static_cast<int64_t>(shown), static_cast<int64_t>(target)));
      elapsed += kStepSeconds;
      co_await Seconds(kStepSeconds);
    }
    --passes;
    // Reached only when two passes were planned, so the sound and the effect belong to a level up.
    if (passes == 1) {
      PlayLevelUpAudio.Dispatch();
      _head.levelUpEffect->SetActive(true);
      // The last level has no further need to count toward, so its full bar replaces the second
      // pass.
      if (maxLevel) {
        MaxLevel(nextLevel);
        co_return;
      }
      shown = 0;
      target = static_cast<float>(nextLevelExp);
      _head.nextLevelText->SetText(Grouped(nextLevel));
    }
  }
  // The numbers end on what the save holds.
  UpdateLevelUi(after, nextLevel, nextLevelExp, finalExp);
  co_await Seconds(0.1);
  _getExpBtn->SetInteractable(true);
  _head.levelUpEffect->SetActive(false);
}

void BpView::UpdateLevelUi(int level, int nextLevel, int nextExp, int exp) {
  // The level just reached gets a full bar, and SetCurLevel then writes the part-filled one of the
  // next.
  SetMidBar(level, 1, false);
  SetCurLevel(level, nextLevel, exp, nextExp);
  // With no cellTaken callback, both rewards of the row count as not yet taken.
  const auto [paid, free] = cellTaken ? cellTaken(level) : std::pair{false, false};
  UnLockListCell(level, paid, free);
}

void BpView::SetGetExpBtn(int times, bool isMaxLevel) {
  _getExpBtn->object.SetActive(!isMaxLevel);
  // With no level left to gain, the note beside the ad's button says so instead of offering one.
  _getExpNote->SetTerm(isMaxLevel ? "bp/LastLevelNote" : "bp/GetExpNote");
  if (isMaxLevel) return;
  // Three tries left show the badge with its number; none left show the grey cover and the
  // countdown instead.
  ShowPart(_getExpBadge, times > 0);
  UiTool::SetRedPoint(*_getExpBtn, times, false);
  ShowPart(_getExpGrey, times <= 0);
  ShowPart(_getExpCountDown, times <= 0);
}

void BpView::BpPurchaseEnable(bool isPurchased) {
  // The offer to buy needs both a running season and a player without the pass.
  const bool on = !isPurchased && seasonActive;
  _getPassBtn->SetEnabled(on);
  _activate->SetActive(on);
  _activateText->SetActive(on);
}

void BpView::SeasonDisable(int usrLevel, bool usrPurchase) {
  if (seasonActive) return;
  _activate->SetActive(false);
  _getPassBtn->SetEnabled(false);
  _head.expPanel->SetActive(false);
  ShowPart(_headerBar, false);
  _head.noSeason->SetActive(true);
  _head.seasonTime->SetActive(false);
  if (usrLevel == 0 && !usrPurchase) {
    // A player who never got past level 0 and has no pass gets the lock on the first free cell, in
    // place of whatever look it had.
    if (Cell* free = CellAt(0, false)) ApplyLook(*free, {.freeMask = true});
  }
  ShowPart(_getExpBadge, false);
  ShowPart(_getExpGrey, true);
  // The button is greyed as it is with no tries left, but without a countdown, as there is nothing
  // to wait for.
  ShowPart(_getExpCountDown, false);
}

void BpView::JumpToLevel(int level) { StartRoutine(JumpToWhichLevel(level)); }

// Brings a row to the middle of the list. A level from 1 up to the last row is used as it is; 0, a
// negative one or one past the end means the first row with something to claim, or row 1 if there
// is none. In a list of 10 rows, level 12 with a claimable cell in row 3 goes to row 3.
Routine BpView::JumpToWhichLevel(int level) {
  while (!loadComplete) co_await FixedStep();
  if (level >= RowCount()) level = -1;
  int target = level;
  if (target <= 0) {
    target = -1;
    for (int row = 0; row < RowCount() && target < 0; ++row) {
      for (const bool paid : {false, true}) {
        const Cell* cell = CellAt(row, paid);
        if (cell && page_rules::Claimable(LookNow(*cell))) target = row;
      }
    }
    if (target < 0) target = 1;
    // The fallback to row 1 needs at least two rows; a shorter list stays where it is.
    if (target >= RowCount()) co_return;
  }
  // Centring measures the row, so its place has to be settled first.
  LayOutNow();
  _scroll->Centre(_rows[target]->parts.object->Rectangle(), kJumpSeconds);
}

// What the menu's button copies.

float BpView::Fill() const { return _head.expImg->fillAmount; }
// Read from the head's own text, so the copy matches the page even while the experience is still
// growing.
std::string BpView::ExpText() const { return _head.expNumText->GetText(); }
std::string BpView::LevelText() const { return _head.nextLevelText->GetText(); }

}  // namespace marvolune
