/*
 * Shows a list of options on a click and keeps the index of the chosen one. `Open` clones `item`
 * into a row for each option, puts a clear blocker behind the list and then places it. Choosing a
 * row, pressing the blocker, disabling the dropdown or setting new options goes through `Close`,
 * which hides the list and destroys rows and blocker.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

constexpr int kListOrder = 30000;
constexpr float kListGap = 8;
constexpr float kLargerThanAnyScreen = 100000;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  // Open rows stand for the old options by index, so they have to go first.
  Close();
  _options = std::move(options);
  SetValueSilently(_value);
}

std::string Dropdown::ChosenText() const { return _options.empty() ? "" : _options[_value]; }

void Dropdown::SetValue(int index) {
  const int earlier = _value;
  SetValueSilently(index);
  // Compares after clamping: with 3 options and the last chosen, setting 9 dispatches nothing.
  if (_value != earlier) onValueChanged.Dispatch(_value);
}

void Dropdown::SetValueSilently(int index) {
  // Keeps the index valid for `ChosenText`: of 3 options, 5 becomes 2 and -1 becomes 0. With no
  // options it is 0; the cast lets the size less 1 be -1 rather than wrap round.
  _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
  if (label) label->SetText(ChosenText());
}

void Dropdown::Open() {
  if (IsOpen() || _options.empty() || !IsActiveAndEnabled()) return;
  AddBlocker();
  for (int index = 0; index < std::ssize(_options); ++index) AddRow(index);
  list->GetOrAdd<Canvas>()->sortingOrder = kListOrder;
  list->SetActive(true);
  // Comes last, as it measures the rows and looks up the chosen one.
  PlaceList();
}

void Dropdown::Close() {
  if (!IsOpen()) return;
  list->SetActive(false);
  // The members are emptied before what they held is destroyed, so they never refer to destroyed
  // objects.
  std::exchange(_blocker, nullptr)->DestroyNow();
  for (const Ref<Object>& row : std::exchange(_rows, {})) {
    if (row) row->DestroyNow();
  }
}

void Dropdown::CopyFrom(const Dropdown& source, const CopyMap& copies) {
  Selectable::CopyFrom(source, copies);
  label = copies(source.label);
  list = copies(source.list);
  maxListHeight = source.maxListHeight;
  item = copies(source.item);
  _options = source._options;
  _value = source._value;
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

void Dropdown::OnClick(const PointerEvent&) {
  if (AcceptsInput()) Open();
}

// A press anywhere else closes the list and does nothing more.
void Dropdown::AddBlocker() {
  _blocker = Object::Create("Blocker", object);
  // Otherwise a layout on the dropdown would make room for it.
  _blocker->Add<LayoutElement>()->ignoreLayout = true;
  // One below the list, so rows are hit first. An order of its own also frees it from masks above,
  // which would let presses outside them through.
  _blocker->Add<Canvas>()->sortingOrder = kListOrder - 1;
  _blocker->Add<Image>()->color = kClear;
  _blocker->Rectangle().SetSize(Vec2(kLargerThanAnyScreen));
  Listen(_blocker->Add<EventTrigger>()->onDown, &Dropdown::Close);
}

void Dropdown::AddRow(int index) {
  Object& row = *_rows.emplace_back(item->Clone(item->Parent()));
  row.name = "Option" + std::to_string(index);
  row.GetBelow<Text>()->SetText(_options[index]);
  row.SetActive(true);

  auto choose = [this, index] {
    Close();
    SetValue(index);
  };
  if (const Ref<Toggle> toggle = row.Get<Toggle>()) {
    // Set silently and before listening, so that showing the present choice doesn't count as
    // choosing.
    toggle->SetOnSilently(index == _value);
    Listen(toggle->onValueChanged, choose);
  } else {
    Listen(row.Get<Button>()->onClick, choose);
  }
}

void Dropdown::PlaceList() {
  RectTransform& rect = list->Rectangle();
  auto hang = [&](bool below) {
    const float edge = below ? 0 : 1;
    // Below, the list's top edge (pivot 1) hangs from the dropdown's bottom edge (anchor 0);
    // above, it is the reverse.
    rect.SetAnchors({0, edge}, {1, edge});
    rect.SetPivot({0.5f, 1 - edge});
    rect.SetAnchoredPosition({0, below ? -kListGap : kListGap});
  };
  hang(true);
  // The sizes read below are right only once the new rows are laid out.
  LayOutNow();
  if (const Ref<ScrollView> scroll = list->Get<ScrollView>()) {
    // What the list adds around its viewport: a list of 200 with a viewport of 180 has 20, so
    // content of 300 asks for 320.
    const float frame = rect.Size().y - scroll->content->object.Parent()->Rectangle().Size().y;
    rect.SetHeight(std::min(scroll->content->Size().y + frame, maxListHeight));
    scroll->Centre(_rows[_value]->Rectangle());
  }
  // Flips up only if the list runs off the bottom of the screen and the dropdown is in the lower
  // half; higher up, there is more room below.
  if (rect.WorldRect().min.y < 0 && Rectangle().WorldRect().Centre().y < ScreenSize().y / 2) hang(false);
}

}  // namespace engine
