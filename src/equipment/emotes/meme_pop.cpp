/*
 * Runs the emote collection and its three slots, and builds the node trees of the popup and the
 * page that show them. `Init` clones one cell for each emote that has a picture; the cells turn
 * presses, drags and taps into calls on the page. A drop fills a slot, writes all the slots to the
 * save record in memory and refreshes the marks from it. `SaveData` asks for a sync only on
 * leaving, by comparing the record with `_opened`, which `CheckEquip` sets.
 */
#include "equipment/emotes/meme_pop.h"

#include <algorithm>

#include "app/signals/app_signals.h"
#include "app/util/screen_picture.h"
#include "app/util/ui_tool.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/locale/locale.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "kit/kit.h"

namespace marvolune {
namespace {

constexpr Color kOwnedTint{1, 1, 1, 1};
constexpr Color kLockedTint{0, 0, 0, 142 / 255.0f};
constexpr float kTipSeconds = 1.6f;
constexpr const char* kGalleryFolder = "Marvolune";
constexpr float kCellSide = 128;  // canvas units
constexpr float kSlotSide = 136;  // canvas units
constexpr int kColumns = 4;
constexpr float kPopupListHeight = 420;

}  // namespace

// A cell.

void MemeOwnedCell::BindParts() { BINDER_PROLOGUE(); }

// Needs `BindParts` first, since it writes through `_image`. The picture is kept so that a drag
// can hand it to the page.
void MemeOwnedCell::SetData(const std::string& id, std::shared_ptr<Sprite> picture, MemePopView& page) {
  _memeName = id;
  _picture = std::move(picture);
  _page = Ref<MemePopView>(page);
  _image->sprite = _picture;
}

void MemeOwnedCell::SetUnLock(bool owned) {
  _isUnlock = owned;
  _image->color = owned ? kOwnedTint : kLockedTint;
}

void MemeOwnedCell::SetSelected(bool selected) { _selected->SetActive(selected); }

// The save fires once in a press, on the first frame after more than half a second: pressed at
// 10.0, it doesn't fire at exactly 10.5. `_longPressTriggered` holds it back until the next press.
void MemeOwnedCell::Update() {
  if (!_isPointerDown || _longPressTriggered) return;
  if (Time::Real() - _timePressStarted <= kLongPressSeconds) return;
  _longPressTriggered = true;
  Log("qwv  longPress");
  if (_page) _page->SavePicture(_memeName);
}

void MemeOwnedCell::OnPointerDown(const PointerEvent&) {
  // A locked emote never starts the timer, so a long press can't save its picture.
  if (!_isUnlock) return;
  _timePressStarted = Time::Real();
  _isPointerDown = true;
  _longPressTriggered = false;
}

void MemeOwnedCell::OnBeginDrag(const PointerEvent& event) {
  if (!_isUnlock || !_page) return;
  _dragging = true;
  // Ends the press, or the long press would save the picture in the middle of a drag.
  _isPointerDown = false;
  _page->StartDrag(_picture);
  // Places the picture at once; otherwise it would show where the last drag left it until the
  // pointer moves again.
  _page->MoveDrag(event.position);
}

void MemeOwnedCell::OnDrag(const PointerEvent& event) {
  _isPointerDown = false;
  if (_dragging && _page) _page->MoveDrag(event.position);
}

void MemeOwnedCell::OnPointerUp(const PointerEvent& event) {
  _isPointerDown = false;
  if (!_isUnlock || !_page) return;
  // Only a release that ends a drag is a drop. A plain tap on an owned emote just hides the drag
  // picture, which is hidden already.
  if (_dragging) _page->Drop(_memeName, event.position);
  _dragging = false;
  _page->EndDrag();
}

// A locked emote answers a tap with the tip, heard as any control's press is; an owned one is for dragging.
void MemeOwnedCell::OnClick(const PointerEvent&) {
  if (_isUnlock || !_page) return;
  Engine::Get<kit::ControlClicked>().Dispatch(object);
  _page->ShowUnlockTip(_memeName);
}

// A slot.

void MemeSlot::BindParts() { BINDER_PROLOGUE(); }

// The page.

void MemePopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  // The model cell stays hidden and is only copied, so each copy has to be switched on below.
  _cellOri->SetActive(false);
  _dragMeme->object.SetActive(false);
  // The dragged picture lies under the pointer, so it mustn't catch the raycast by which `SlotAt`
  // finds the slot.
  _dragMeme->raycastTarget = false;
  // The menu grants them as it comes up; a save taken from the cloud since may lack them.
  if (usrDataModel->GrantDefaultMemes()) syncUsrData->Dispatch();

  // `_slotObjects` comes in the order of its bound paths: start, complete, full combo. That must
  // stay the order of `EmoteSlots::Slots`, because slots and ids are matched by index.
  for (size_t i = 0; i < _slots.size(); ++i) _slots[i].BindTo(_slotObjects.at(i));
  const std::vector<std::string> ids = EmoteSlots::Collection(configModel->AllMemeNameList);
  for (const std::string& id : ids) {
    const SpritePtr picture = Sprite::Load(kSettingPictures + id);
    // An emote without a picture gets no cell, isn't counted in the total and can't be shown in a
    // slot.
    if (!picture) continue;
    const Ref<Object> made = _cellOri->Clone(_scrollContent);
    made->name = "Cell";
    made->SetActive(true);
    const Ref<MemeOwnedCell> cell = made->Get<MemeOwnedCell>();
    cell->BindParts();
    cell->SetData(id, picture, *this);
    _spriteDic[id] = picture;
    _cells.push_back(cell);
  }
  Log("qwv  meme count {}", _cells.size());
  Listen(_resetBtn->onClick, [this] { Reset(); });
  if (_closeBtn) Listen(_closeBtn->onClick, [this] { Close(); });
  Listen(_showUnownedToggle->onValueChanged, [this](bool show) { OnShowUnowned(show); });
  CheckUnlock();
  CheckEquip();
}

void MemePopView::Show() {
  PopView::Show();
  // The record may have changed while the page was hidden, so both are read again. The owned marks
  // come before `OnShowUnowned`, which goes by them.
  CheckUnlock();
  CheckEquip();
  OnShowUnowned(_showUnownedToggle->IsOn());
}

void MemePopView::TabShow() {
  Show();
  if (const Ref<ScrollView> list = _list) list->SetPosition(0);
  Log("qwv  show ");
}

void MemePopView::TabClose() {
  SaveData();
  SetActive(false);
}

void MemePopView::Close() {
  EndDrag();
  Recycle();
  SaveData();
  // The argument may be absent, hence the pointer. Only a popup opened from the ready screen
  // dispatches the start emote, and by then the choice has been saved.
  const int* from = ExtraData(kPath);
  if (from && *from == int(OpenMemeFrom::GameScene)) showMeme->Dispatch(true, MemeType::START);
}

void MemePopView::CheckUnlock() {
  // Without cells the count keeps the text it has.
  if (_cells.empty()) return;
  CloseTip();
  int owned = 0;
  for (const Ref<MemeOwnedCell>& cell : _cells) {
    const bool has = usrDataModel->UsrMemeOwned.Get(cell->Id());
    cell->SetUnLock(has);
    // Adds 1 for an owned emote and 0 for another: 5 owned among 12 cells reads "5/12".
    owned += has;
  }
  _emotesNum->SetText(Format("{0}/{1}", owned, _cells.size()));
}

void MemePopView::OnShowUnowned(bool show) {
  for (const Ref<MemeOwnedCell>& cell : _cells) {
    // Owned cells are left as they are, whichever way the toggle stands.
    if (!cell->IsUnlock()) cell->SetActive(show);
  }
}

void MemePopView::CheckEquip() {
  // This also moves the mark that `SaveData` compares with: a change not yet saved would from then
  // on count as no change.
  _opened = EmoteSlots::From(usrDataModel->CurrentMeme);
  for (size_t i = 0; i < _slots.size() && i < _opened.size(); ++i) Fill(_slots[i], _opened[i]);
  for (const Ref<MemeOwnedCell>& cell : _cells) cell->SetSelected(EmoteSlots::Wears(_opened, cell->Id()));
}

// Changes only what the slot shows and its `memeName`; the record is the caller's to write. An
// empty id, or one without a picture in `_spriteDic`, gives an empty slot.
void MemePopView::Fill(MemeSlot& slot, const std::string& id) {
  const auto found = _spriteDic.find(id);
  const bool shows = !id.empty() && found != _spriteDic.end();
  slot.memeName = shows ? id : std::string();
  slot.onEquip->SetActive(shows);
  slot.disEquip->SetActive(!shows);
  slot.image->sprite = shows ? found->second : nullptr;
}

// Writes the record in memory alone; `SaveData` sends it on.
void MemePopView::SaveEquip() {
  EmoteSlots::Slots slots;
  for (size_t i = 0; i < _slots.size() && i < slots.size(); ++i) slots[i] = _slots[i].memeName;
  EmoteSlots::Write(slots, usrDataModel->CurrentMeme);
}

void MemePopView::Reset() {
  for (MemeSlot& slot : _slots) Fill(slot, {});
  for (const Ref<MemeOwnedCell>& cell : _cells) cell->SetSelected(false);
  // `_opened` stays as it was, so leaving the page after a reset saves it, unless the slots were
  // empty to begin with.
  EmoteSlots::Write({}, usrDataModel->CurrentMeme);
}

// The choice already stands in the record; it reaches the disk only when it differs from what the page opened with.
void MemePopView::SaveData() {
  // Only the end result counts: replacing an emote and then putting it back saves nothing.
  if (EmoteSlots::From(usrDataModel->CurrentMeme) == _opened) {
    Log("qwv no Change ");
    return;
  }
  // The saved choice is the new base, so leaving again without a change doesn't save twice.
  _opened = EmoteSlots::From(usrDataModel->CurrentMeme);
  syncUsrData->Dispatch();
}

int MemePopView::SlotAt(Vec2 screenPoint) const {
  const Ref<Object> hit = Pointer::Raycast(screenPoint);
  // The ray may hit a part inside a slot, such as its picture, so the search climbs through the
  // parents until one is a slot's own object. It gives -1 if nothing was hit or no slot lies above
  // the hit.
  for (Ref<Object> at = hit; at; at = at->Parent()) {
    for (size_t i = 0; i < _slots.size(); ++i)
      if (_slots[i].object == at) return static_cast<int>(i);
  }
  return -1;
}

void MemePopView::Drop(const std::string& id, Vec2 screenPoint) {
  const int slot = SlotAt(screenPoint);
  Log("qwv  hit {}", slot);
  // A drop outside the slots changes nothing.
  if (slot < 0) return;
  Fill(_slots[slot], id);
  SaveEquip();
  // Refreshes from the record as `CheckEquip` does, but leaves `_opened` alone so that the change
  // is still saved. One emote may fill several slots: with a, a, b worn, dropping c on the first
  // gives c, a, b, and a keeps its mark.
  const EmoteSlots::Slots now = EmoteSlots::From(usrDataModel->CurrentMeme);
  for (size_t i = 0; i < _slots.size() && i < now.size(); ++i) Fill(_slots[i], now[i]);
  for (const Ref<MemeOwnedCell>& cell : _cells) cell->SetSelected(EmoteSlots::Wears(now, cell->Id()));
}

void MemePopView::StartDrag(const std::shared_ptr<Sprite>& picture) {
  _dragMeme->sprite = picture;
  _dragMeme->object.SetActive(true);
}

void MemePopView::MoveDrag(Vec2 screenPoint) { _dragMeme->object.SetPosition({screenPoint.x, screenPoint.y, 0}); }

void MemePopView::EndDrag() { _dragMeme->object.SetActive(false); }

void MemePopView::SavePicture(const std::string& id) {
  const auto found = _spriteDic.find(id);
  // Without a texture there is nothing to encode, and no tip is shown. A failed write does show
  // one.
  if (found == _spriteDic.end() || !found->second || !found->second->texture) return;
  const std::string png = found->second->texture->Pixels().EncodePng();
  if (!WritePicture(PicturesFolder() / kGalleryFolder / (id + ".png"), png)) {
    PlayTip(_savePngFailedAnim);
    return;
  }
  Log("qwv 生成图片 {}", id);
  PlayTip(_savePngAnim);
}

void MemePopView::ShowUnlockTip(const std::string& id) {
  _tipText->SetText(Translate(id == EmoteSlots::kChristmasEmote ? "Emote/ToUnlockGgTip" : "Emote/ToUnlockTip"));
  PlayTip(_tipAnim);
}

void MemePopView::PlayTip(const Ref<Object>& tip) {
  CloseTip();
  tip->SetActive(true);
  // Drops the timer of the tip before. If one tip came at 0 s and another at 1 s, the first timer
  // would close the second at 1.6 s, after only 0.6 s.
  CancelCalls();
  CallAfter(kTipSeconds, [this] { CloseTip(); });
}

void MemePopView::CloseTip() {
  // The three tips share one place and one timer, so they are closed together.
  for (const Ref<Object>& tip : {_tipAnim, _savePngAnim, _savePngFailedAnim}) tip->SetActive(false);
}

namespace {

using namespace kit;

// `MemeSlot` and `MemePopView` bind these parts by name and path, such as "OnEquip/meme", so a
// name changed here must change there too. A slot starts out empty, with the plus showing.
Node Slot(const char* name, const char* term) {
  Node frame =
      Surface("Frame", surface::kWell,
              {Node("OnEquip", {Picture("meme").Stretch(Insets::All(space::kXs))}).Stretch().Inactive(),
               Node("DisEquip", {kit::Icon(marvolune::Icon::Plus, size::kIconM, color::kMuted).Anchor(anchor::kCentre)})
                   .Stretch()})
          .Size(kSlotSide, kSlotSide);
  return Grow(Column(name, {frame, Label("Moment", Term(term))}, {.gap = space::kXs}));
}

// "Selected" starts hidden; `SetSelected` shows it on the emotes that are worn.
Node Cell() {
  return Surface("Cell", surface::kWell,
                 {Picture("MemeImage").Stretch(Insets::All(space::kXs)),
                  Shape("Selected", surface::Neon(color::kCyan, radius::kM)).Stretch().Inactive()})
      .Size(kCellSide, kCellSide)
      .With<MemeOwnedCell>();
}

// Starts hidden until `PlayTip` shows it by the name given here.
Node Toast(const char* name, std::vector<Node> children) {
  return Floating(On(surface::kToast, Row(name, std::move(children), {.padding = Insets::Sides(space::kL, space::kS)}))
                      .Anchor(anchor::kCentre))
      .Inactive();
}

std::vector<Node> Toasts() {
  return {Toast("TipAnim", {Label("TipText")}),
          Toast("SavePngAnim", {kit::Icon(marvolune::Icon::Check, size::kIconS, color::kCyan),
                                Label("SavedText", Term("Emote/Saved"))}),
          Toast("SavePngFailedAnim", {kit::Icon(marvolune::Icon::Warning, size::kIconS, color::kMuted),
                                      Label("FailedText", Term("Emote/SaveFailed"))})};
}

Node ShowArea(bool popup) {
  Node slots = Row("MemeEquip",
                   {Slot("StartSlot", "Emote/Start"), Slot("CompleteSlot", "Emote/Complete"),
                    Slot("FullComboSlot", "Emote/FullCombo")},
                   {.gap = space::kS});
  Node title = Row("EmotesTitle", {Label("Title", Term("Emote/Collection")), Label("Num", Words::Name("0/0"))},
                   {.gap = space::kXs});
  Node bar = Row({title, Spacer(), Checkbox("ShowUnownedToggle", Term("Emote/ShowUnowned"), true)}, {.gap = space::kS});
  Node grid = Grid("Cells", kColumns, Vec2(kCellSide), {}, space::kS);
  Node list = ScrollColumn("Emotes", {grid});
  // The popup gives the list a fixed height; on the page it grows instead.
  if (popup) list.Height(kPopupListHeight);
  // The tips stand over the middle of the emotes, not over the words above them.
  list.Add(Toasts());
  Node tips = Row({Note("HintText", Term("Emote/DragHint")), Spacer(),
                   SecondaryButton("ResetBtn", Term("Emote/Reset"), {.scale = Scale::Small})},
                  {.gap = space::kS});
  return Column("ShowArea", {slots, tips, bar, popup ? list : GrowDown(list)}, {.gap = space::kS});
}

// Both start hidden. The model cell stands outside the grid, so it is never one of the
// collection's cells.
std::vector<Node> Overlays() {
  return {Floating(Picture("OndragMeme").Size(kCellSide, kCellSide)).Inactive(), Cell().Inactive()};
}

}  // namespace

Node MemePopTemplate() {
  std::vector<Node> children{ShowArea(true)};
  for (Node& overlay : Overlays()) children.push_back(std::move(overlay));
  // Opened over the ready screen, a press anywhere on it is the popup's and doesn't start the run.
  return Popup("MemePop", Term("Emote/Title"), std::move(children)).With<MemePopView>().Tag(UiTool::kRunTimeBlockUi);
}

// It carries the same `MemePopView` as the popup, so both need the same named parts; they come
// from `ShowArea` and `Overlays`. Only the close button may be absent.
Node MemePageTemplate() {
  std::vector<Node> children{ShowArea(false).Stretch()};
  for (Node& overlay : Overlays()) children.push_back(std::move(overlay));
  return Layer("MemePage", std::move(children)).With<MemePopView>();
}

}  // namespace marvolune
