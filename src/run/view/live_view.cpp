/*
 * Shows the live panel and moves its chat column. A fixed set of cells goes round between two
 * queues: `_cellQue` holds those waiting below the column, `_bottomCellQue` those that have
 * entered it, oldest first. Each `DanMuMove` takes one waiting cell and raises the whole column
 * until that cell is inside; once all have entered, the oldest is rewritten and put back below.
 * The first filling and each finished move end with `pushDanMuSignal`, the cue for the next
 * comment. `Init` must run first, as it binds the parts and measures the column.
 */
#include "run/view/live_view.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/locale/numbers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "level/scenery/floating_effects.h"
#include "run/view/live_comments.h"
#include "run/view/view_parts.h"

namespace marvolune {
namespace {

// The template places both panels `kSideSlide` outside their final positions and
// GameStartMovePanel slides them by the same amount: from the margin less 600, a slide of 600 ends
// at the margin. Changing one use without the other would leave the panels off their places.
constexpr float kSideSlide = 600, kColumnNudge = 100;
constexpr int kScriptedOfTen = 3;  // of every ten recycled cells, this many may show a scripted comment
constexpr float kSpecialLarger = 5;
constexpr Color kSpecialYellow{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

void LiveView::Init() {
  BINDER_PROLOGUE();
  // Cell positions count from the column's middle, so its foot is at minus this value: -210 for
  // the template's height of 420.
  _halfHeight = _danMuPanel->Rectangle().Size().y / 2;
  _danMucell->SetActive(false);
  _heartFloat = _heartPool->Get<HeartFloat>();
  _heartFloat->InitHeartPool();
}

std::string LiveView::GenerateSurname() { return marvolune::GenerateSurname(Engine::Get<Random>()); }

float LiveView::HeightOf(const Object& cell) const {
  const RectTransform* rect = cell.FindRectangle();
  return rect ? rect->Size().y : 0;
}

void LiveView::InitDanMuPanel(std::deque<std::string> greetings, std::vector<std::string> comments,
                              std::vector<std::string> special) {
  specialCommentList = std::move(special);
  commentArr = std::move(comments);
  Engine::Get<Random>().Shuffle(commentArr);
  // The pool is used up from the front, while the array stays whole to refill it.
  commentPool.assign(commentArr.begin(), commentArr.end());
  StartRoutine(AddACell(std::move(greetings)));
}

Routine LiveView::AddACell(std::deque<std::string> greetings) {
  // ClearDanMuList raises `_generation`, so a routine that wakes to another value belongs to a
  // column that is gone. It must end without touching the queues or raising the push signal, or a
  // second cycle would run beside that of the new column.
  const uint32_t generation = _generation;
  float y = -_halfHeight;
  for (int i = 0; i < kColumnCells; ++i) {
    const Ref<Object> cell = _danMucell->Clone(_danMuPanel);
    cell->SetActive(true);
    // Queued before the wait, so that ClearDanMuList finds and destroys this cell even while the
    // routine sleeps.
    _cellQue.push_back(cell);
    std::string line;
    if (!greetings.empty()) {
      line = std::move(greetings.front());
      greetings.pop_front();
    }
    const Ref<Text> text = cell->Get<Text>();
    text->SetText(CommentLine(GenerateSurname(), line, Engine::Get<Random>()));
    // Read from a fresh clone, before Write can enlarge its text, so it stays the normal size.
    _fontSize = text->GetFormat().size;
    co_await Seconds(kPlaceWait);
    if (generation != _generation || !cell) co_return;
    const float half = HeightOf(*cell) / 2;
    // Cells are stacked downwards from the foot: with a half height of 210 and cells 40 high, the
    // first is centred at -230, the next at -270. The height is read after the wait, not right
    // after the text is set.
    cell->Rectangle().SetAnchoredPosition({0, y - half});
    y -= half * 2;
  }
  pushDanMuSignal.Dispatch();
}

void LiveView::Write(Object& cell, const std::string& line) {
  const Ref<Text> text = cell.Get<Text>();
  Random& random = Engine::Get<Random>();
  // Draws come as a shuffled deck of `kColumnCells` with `kScriptedOfTen` hits in it. The share is
  // thus exact over each deck, which separate random draws would not ensure.
  if (randomQueue.empty()) {
    std::vector<char> draws(kColumnCells, 0);
    std::fill_n(draws.begin(), kScriptedOfTen, 1);
    random.Shuffle(draws);
    randomQueue.assign(draws.begin(), draws.end());
  }
  const bool scripted = randomQueue.front();
  randomQueue.pop_front();
  std::string name, words = line, whole;
  // A pool without a well-formed comment falls back to a made-up name.
  if (scripted && !specialCommentList.empty()) {
    // Reached only when the story has highlighted lines; otherwise each cell shows the line passed
    // in under a made-up name, whatever was drawn.
    if (auto comment = TakeScriptedComment(commentPool, commentArr, random)) {
      name = std::move(comment->name), words = std::move(comment->words), whole = std::move(comment->whole);
    }
  }
  if (name.empty()) {
    name = GenerateSurname();
    words = line;
    // A comment such as ":hi" splits in two but has an empty name; clearing `whole` keeps it from
    // being highlighted as well.
    whole.clear();
  }
  TextFormat format = text->GetFormat();
  // The whole line is compared, as special lines are drawn from the same pool as the others. A
  // match is shown as it stands in the file, without the coloured name.
  if (!whole.empty() && std::ranges::find(specialCommentList, whole) != specialCommentList.end()) {
    text->SetText(whole);
    text->color = kSpecialYellow;
    format.size = _fontSize + kSpecialLarger;
  } else {
    text->SetText(CommentLine(name, words, random));
    // Colour and size are set back because the cell is reused and may have held a highlighted
    // line. Both branches start from `_fontSize`, not from the cell's present size, which would
    // grow by 5 at each highlight.
    text->color = kWhite;
    format.size = _fontSize;
  }
  text->SetFormat(format);
}

void LiveView::DanMuMove(const std::string& comment) {
  // The queue is empty once the column is cleared. No move starts then, so no push signal follows
  // and the cycle rests.
  if (_cellQue.empty()) return;
  const Ref<Object> cell = _cellQue.front();
  _cellQue.pop_front();
  _bottomCellQue.push_back(cell);
  // The rise that brings the cell's lower edge to the column's foot: for a cell 40 high at -230 in
  // a column of half height 210, 20 - 210 + 230 = 40.
  const float distance = HeightOf(*cell) / 2 - _halfHeight - cell->Rectangle().AnchoredPosition().y;
  StartRoutine(DanMuMoveing(distance, comment));
}

Routine LiveView::DanMuMoveing(float distance, std::string comment) {
  const uint32_t generation = _generation;
  float left = distance;
  while (left > 0) {
    co_await Seconds(kRiseStep);
    if (generation != _generation) co_return;
    // The last step is cut to what is left, so the steps add up to the distance and the cell
    // doesn't overshoot.
    const float step = std::min(kRisePerStep, left);
    left -= step;
    for (const Ref<Object>& cell : _danMuPanel->Children()) {
      // The pattern that new cells are cloned from is a child of the panel too, and stays put. All
      // the others move, those waiting below included, so the spacing holds.
      if (cell == _danMucell) continue;
      RectTransform& rect = cell->Rectangle();
      rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, step));
    }
  }
  // True once every cell has entered, and again after each later move, as one cell leaves and one
  // comes in. Until then `comment` goes unused: the cells still coming in carry the lines that
  // AddACell gave them.
  if (static_cast<int>(_bottomCellQue.size()) == kColumnCells) {
    const Ref<Object> oldest = _bottomCellQue.front();
    _bottomCellQue.pop_front();
    _cellQue.push_back(oldest);
    Write(*oldest, comment);
    co_await Seconds(kPlaceWait);
    if (generation != _generation || !oldest) co_return;
    // Just below the foot, where the first cell of a new column starts too. The new text therefore
    // comes into sight with the next move, not with this one.
    oldest->Rectangle().SetAnchoredPosition({0, -HeightOf(*oldest) / 2 - _halfHeight});
  }
  pushDanMuSignal.Dispatch();
}

void LiveView::ClearDanMuList() {
  // Raised before the cells are destroyed, to end the routines that still wait on them. The
  // pattern cell is in neither queue and survives for the next InitDanMuPanel.
  ++_generation;
  for (const auto* queue : {&_cellQue, &_bottomCellQue})
    for (const Ref<Object>& cell : *queue)
      if (cell) cell->Destroy();
  _cellQue.clear();
  _bottomCellQue.clear();
}

void LiveView::PushHeart() {
  // The hearts' timer runs apart from the panel's visibility, so a heart may fall due while the
  // panel is hidden; it is then skipped.
  if (_otherPanel->ActiveInHierarchy()) _heartFloat->PushHeart();
}

void LiveView::GameStartMovePanel(bool horizontal, bool rightOrUp) {
  if (horizontal) {
    // The two panels come from opposite sides, hence the opposite signs: with `rightOrUp` the
    // column moves right and the other panel left, which brings both in, and without it both go
    // out. A vertical move shifts the column alone.
    const float c = rightOrUp ? kSideSlide : -kSideSlide;
    SlideBy(*_otherPanel, {-c, 0}, kSlideSeconds);
    SlideBy(*_danMuPanel, {c, 0}, kSlideSeconds);
  } else {
    SlideBy(*_danMuPanel, {0, rightOrUp ? kColumnNudge : -kColumnNudge}, kSlideSeconds);
  }
}

void LiveView::SetOnlineNumText(int views) { _onlineNumText->SetText(Grouped(views)); }

void LiveView::LivePanelActive(bool active) {
  _danMuPanel->SetActive(active);
  _otherPanel->SetActive(active);
  if (!active) _heartFloat->RefreshHeartPool();
}

// Both panels start inactive and off to their sides: LivePanelActive turns them on and
// GameStartMovePanel brings them in. The one "Cell" and the one "Heart" are patterns, so a change
// to the cell's style reaches every comment.
Node LivePanelTemplate() {
  using namespace kit;
  constexpr float kColumnWidth = 440, kColumnHeight = 420;
  // A viewer's name and comment. The comments are in the player's language and read in its direction; the name is
  // kept apart in its own (`CommentLine`).
  Node cell = Label("Cell", {}, type::kNote.Left().Tinted(kWhite).Shadowed()).Size(kColumnWidth, 40);
  // The comments wait below the column and leave it at the top; only what is inside shows, and they fade in and out
  // at its ends as they pass them, as a scrolled list does.
  Node column = Node("DanMuScroll", {cell})
                    .Size(kColumnWidth, kColumnHeight)
                    .Anchor(anchor::kBottomLeft, {space::kMargin - kSideSlide, 300})
                    .With<Mask>([](Mask& mask) { mask.fade = Insets::Sides(0, size::kEdgeFade); })
                    .Inactive();
  // Each heart takes a light colour of its own as it flies.
  Node heart = kit::Icon("Heart", marvolune::Icon::Heart, size::kIconM, kWhite);
  Node liveTag = On(surface::Flat(color::kDanger, radius::kS),
                    Row("LiveTag", {Label("LiveText", Term("GameCanvas/LiveTag"), type::kTag)},
                        {.padding = Insets::Sides(space::kXs, 2)}));
  Node count =
      On(surface::kGlass,
         Row("Count", {kit::Icon(marvolune::Icon::User, size::kIconS, color::kMuted), Label("Text", "0", type::kTag)},
             {.gap = 4, .padding = Insets::Sides(space::kXs, 2)}));
  // Hearts rise from the foot of the area to the counter.
  Node hearts = Floating(Node("HeartPool", {heart}).Size(80, 80).Anchor(anchor::kBottom, {0, -250}).With<HeartFloat>());
  Node watch = Column("Watch", {liveTag, count, Node("Like").With<Animator>().Size(0, 0), hearts},
                      {.gap = space::kXs, .justify = Justify::Start});
  Node other = Node("Other", {watch.Anchor(anchor::kTopRight)})
                   .Size(180, 520)
                   .Anchor(anchor::kBottomRight, {-space::kMargin + kSideSlide, 300})
                   .Inactive();
  return Node("LivePanel", {column, other}).Stretch().With<LiveView>();
}

}  // namespace marvolune
