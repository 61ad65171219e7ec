/*
 * Runs an immediate-mode interface: in each pass the listeners declare their controls, and a
 * declaration both answers for the player's input and updates a lasting scene object that shows
 * it. `BeginPass` reads the input and resets the stacks of groups and containers, the listeners
 * push and pop them, and `EndPass` removes the objects of whatever was not shown. Controls are
 * matched between frames by a hashed id, and `_active` holds the id that owns the present press
 * until the button is up. Which window lies under the pointer, and how far a view can scroll, come
 * from the frame before, since this frame's content is not yet declared when they are needed.
 */
#include "engine/ui/gui.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "platform/window/desktop.h"

namespace engine {
namespace {

constexpr float kWheelStep = 60;  // units for each notch
constexpr float kTitleHeight = 20;
constexpr Insets kWindowPadding{6, kTitleHeight + 4, 6, 6};
// Of a window dragged towards an edge, this much stays on the screen to take hold of.
constexpr float kReach = 40;
constexpr Vec2 kButtonPadding{8, 6};
constexpr float kFieldInset = 4;
constexpr float kToggleGap = 6;
constexpr float kScrollHeight = 200;  // of a scroll view that is given none
constexpr float kMinimumThumb = 20;
constexpr float kScrollFade = 12;  // units at an end that the content runs past
constexpr float kCaretWidth = 2;

// The engine's own look: plain, and legible over any scene.
// Opaque: the log has to read over the brightest scene.
constexpr Color kPanel = Color::Hex(0x121226);
constexpr Color kStrip = Color::Hex(0x26264A);
constexpr Color kEdge = Color::Hex(0x5A5A8C);
constexpr Color kControl = Color::Hex(0x2C2C4C);
constexpr Color kHovered = Color::Hex(0x3A3A64);
constexpr Color kHeld = Color::Hex(0x1E1E36);
constexpr Color kAccent = Color::Hex(0x36C8E0);
constexpr Color kFieldFill = Color::Hex(0x0A0A16);
constexpr Color kTrack = Color::Hex(0x000000, 0.4f);
constexpr Color kThumb = Color::Hex(0x8C8CB4);

// Unsigned arithmetic wraps, which the hash counts on. The arguments are not interchangeable, so
// nested calls give an id that depends on the order of container, kind and caption.
uint64_t Mix(uint64_t seed, uint64_t value) {
  uint64_t mixed = seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
  mixed ^= mixed >> 31;
  return mixed * 0xBF58476D1CE4E5B9ull;
}

// Depends on the window's number alone, so that `EndPass` and `DragWindow` can work it out again
// without the container stack.
uint64_t WindowId(int id) { return Mix(0x57696E646F77ull, static_cast<uint64_t>(static_cast<int64_t>(id))); }

// Rectangles that don't meet give a size of 0, never a negative one: 0 to 10 and 20 to 30 along an
// axis give a start of 20 and a size of max(10 - 20, 0) = 0.
Rect Intersect(Rect a, Rect b) {
  const Vec2 min = glm::max(a.min, b.min);
  return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f)};
}

TextFormat TextFormatOf(float size, TextAlign align, bool wrap) {
  TextFormat format;
  format.size = size;
  format.align = align;
  format.wrap = wrap;
  // What is shown is often the log, where a '<' is not markup.
  format.richText = false;
  return format;
}

// A caption that doesn't fit its control is cut with an ellipsis, so that it shows, rather than spill over the next.
TextFormat CaptionFormat(float size, TextAlign align) {
  TextFormat format = TextFormatOf(size, align, false);
  format.ellipsis = true;
  return format;
}

Object& Create(std::string_view name, Object& parent) {
  Object& object = *Object::Create(std::string(name), &parent);
  RectTransform& transform = object.Rectangle();
  // With anchors and pivot at the top left, an anchored position is the offset from the parent's
  // corner, which `PlaceIn` relies on.
  transform.SetAnchors(anchor::kTopLeft, anchor::kTopLeft);
  transform.SetPivot(anchor::kTopLeft);
  return object;
}

// A child that a control makes for itself, once.
Object& Part(Object& control, std::string_view name) {
  const Ref<Object> found = control.Find(name);
  return found ? *found : Create(name, control);
}

void Fill(Object& object, Color fill, float radius, Color outline = kClear) {
  Image& image = *object.GetOrAdd<Image>();
  const BoxStyle style{.corners = radius, .fill = fill, .outline = outline, .outlineWidth = outline.a > 0 ? 1.0f : 0};
  // Assigned only on a difference, so that a control that looks as it did leaves its image
  // untouched.
  if (image.shape != style) image.shape = style;
}

// Steps back over UTF-8 continuation bytes (10xxxxxx) to the start of the last code point. In
// "aé", bytes 61 C3 A9, it passes A9 and stops at C3, giving 1. An empty text gives 0.
size_t LastCharacter(std::string_view text) {
  size_t start = text.size();
  while (start > 0 && (static_cast<unsigned char>(text[--start]) & 0xC0) == 0x80) continue;
  return start;
}

}  // namespace

Gui::Gui() : System({Phase::Late}) {}

Vec2 Gui::ScreenSize() const {
  return {kScreenWidth, static_cast<float>(Engine::Current().host.screenHeight) / Scale()};
}

// At least one pixel wide, since `ScreenSize` and the pointer divide by this. A window of 540 by
// 960 pixels has a scale of 0.5, and so a screen of 1080 by 1920 units.
float Gui::Scale() const { return std::max(Engine::Current().host.screenWidth, 1) / kScreenWidth; }

void Gui::Step(Phase) {
  // Has to come before the listeners: it pushes the screen's container and group, which the
  // controls and the layout read without a check.
  BeginPass();
  Contain([&] { drawing.Dispatch(); });
  EndPass();
}

void Gui::BeginPass() {
  // What is used in this pass is stamped with its number; `EndPass` then removes the entries with
  // an older stamp.
  ++_pass;
  style = _defaultStyle;
  const Input& input = Input::Get();
  // Settled once for the pass, so that a listener that changes `direction` can't leave half of the
  // layer mirrored.
  _mirrored = direction == RowDirection::Reading && Locale::Get().Current().rightToLeft;
  // The input's y runs up from the bottom, the layer's down from the top. At a scale of 1 and a
  // height of 1920, a pixel at (100, 1900) becomes (100, 20).
  _pointer =
      Vec2(input.position.x, static_cast<float>(Engine::Current().host.screenHeight) - input.position.y) / Scale();
  // The pointer is mirrored instead of the rectangles, so all hit tests work in the coordinates as
  // declared, and `PlaceIn` alone mirrors the picture. A pointer at 1000 counts as 80.
  if (_mirrored) _pointer.x = kScreenWidth - _pointer.x;
  _pressed = input.Pressed();
  _released = input.Released();
  _held = input.Held();
  _wheel = input.wheel.y;
  if (_pressed) _pressPoint = _pointer;

  _hoverLayer = kScreenLayer;
  // From front to back, so the first hit is the window on top. The rectangles are those of the
  // last pass; a window that was not shown then can't be pressed yet.
  for (auto window = _windowOrder.rbegin(); window != _windowOrder.rend(); ++window) {
    if (const auto rect = _windowRects.find(*window); rect != _windowRects.end() && rect->second.Contains(_pointer)) {
      _hoverLayer = *window;
      break;
    }
  }

  // Also drops whatever a listener left open in the last pass. The occurrences have to start from
  // zero, or the ids would not match those of the frame before.
  _groups.clear();
  _containers.clear();
  _windows.clear();
  _scrolls.clear();
  _occurrences.clear();
  _shownWindowRects.clear();
  _focusSeen = _focusPressed = false;

  const Rect screen{{0, 0}, ScreenSize()};
  // Before the container, which takes `_screen`; that may have to be made anew here.
  Root();
  _containers.push_back({.id = 1, .layer = kScreenLayer, .clip = screen, .mirror = _screen, .mirrorRect = screen});
  _groups.push_back({.row = false, .origin = {0, 0}, .size = screen.size, .cursor = {0, 0}, .fixedHeight = true});
}

void Gui::EndPass() {
  // The focus ends when its field was not declared in this pass, or when a press fell anywhere but
  // on a field.
  if (_focused && (!_focusSeen || (_pressed && !_focusPressed))) Unfocus();
  // Cleared after the controls have run, not before: in the frame of the release they still
  // compare `_active` with their own id to tell a click.
  if (!_held) {
    _active = 0;
    _pressedScroll = 0;
  }

  // A window that is left out loses its place in the order, and comes back at the front.
  std::erase_if(_windowOrder, [&](int id) { return !_shownWindowRects.contains(id); });
  _windowRects = _shownWindowRects;
  for (size_t i = 0; i < _windowOrder.size(); ++i) {
    const auto window = _mirrors.find(WindowId(_windowOrder[i]));
    // After the screen's own controls.
    if (window != _mirrors.end() && window->second.object)
      window->second.object->SetSiblingIndex(static_cast<int>(i) + 1);
  }

  // Covers the controls that were declared but lay outside their clip too, since these were not
  // stamped. `erase` gives the next entry, so the loop must not advance by itself after it.
  for (auto mirror = _mirrors.begin(); mirror != _mirrors.end();) {
    if (mirror->second.pass == _pass) {
      ++mirror;
      continue;
    }
    if (const Ref<Object>& object = mirror->second.object) {
      object->SetActive(false);  // gone from this very frame's picture
      object->Destroy();
    }
    mirror = _mirrors.erase(mirror);
  }
  // A scroll view that is left out for a pass loses its content height as well, so it starts again
  // from the top.
  std::erase_if(_scrollStates, [&](const auto& entry) { return entry.second.pass != _pass; });
  std::erase_if(_measured, [&](const auto& entry) { return entry.second.pass != _pass; });
}

// Both rectangles are in units of the screen, with y downwards. Mirrored, the gap from the parent's left edge is
// the one that the rectangle leaves at its right.
void Gui::PlaceIn(Object& object, Rect rect, Rect parent) const {
  // With a parent from 100 to 400 and a rectangle from 120 to 200, the offset is 20, or 400 - 200
  // = 200 when mirrored.
  const float fromLeft = _mirrored ? parent.Max().x - rect.Max().x : rect.min.x - parent.min.x;
  RectTransform& transform = object.Rectangle();
  // Negated, because the transform's y runs upwards.
  transform.SetAnchoredPosition({fromLeft, parent.min.y - rect.min.y});
  transform.SetSize(rect.size);
}

Text& Gui::Write(Object& object, std::string_view words, const TextFormat& format, Color color) const {
  Text& text = *object.GetOrAdd<Text>();
  text.SetFormat(format);
  text.SetText(words);
  text.color = color;
  text.showsName = style.showsNames;
  return text;
}

Object& Gui::Root() {
  // Both are needed; if either has gone, the whole tree is built again.
  if (_root && _screen) return *_root;
  if (_root) _root->Destroy();
  // The mirrors hung below the old root, so they are forgotten with it and made again as their
  // controls are declared.
  _mirrors.clear();
  _root = Object::Create("Gui");
  _root->KeepAcrossScenes();
  const Ref<Canvas> canvas = _root->Add<Canvas>();
  canvas->sortingOrder = kSortingOrder;
  canvas->SetReferenceSize({kScreenWidth, kScreenWidth * 16 / 9});
  canvas->SetMatch(0);  // a unit is a 1080th of the width, whatever the height
  // Made before any window, as the root's first child; `EndPass` counts the windows' sibling
  // indices from 1 after it.
  _screen = Object::Create("Screen", _root);
  _screen->Rectangle().Stretch();
  return *_root;
}

// Equal captions of a kind in one container are told apart by their order: two "Clear" buttons
// count as 0 and 1. Call it exactly once for a control in a pass, shown or not, or those after it
// change ids. A button whose caption changes between press and release becomes another control,
// and the click is lost.
uint64_t Gui::IdOf(Kind kind, std::string_view caption) {
  const uint64_t base =
      Mix(Mix(_containers.back().id, static_cast<uint64_t>(kind)), std::hash<std::string_view>{}(caption));
  return Mix(base, static_cast<uint64_t>(_occurrences[base]++));
}

Rect Gui::OnScreen(Rect rect) const { return {rect.min + _containers.back().origin, rect.size}; }

// The pointer must be over this container's window, inside what the container shows, and on the
// control. A row that has scrolled out of its view therefore takes no press.
bool Gui::Hovers(Rect rect) const {
  const Container& container = _containers.back();
  return _hoverLayer == container.layer && container.clip.Contains(_pointer) && rect.Contains(_pointer);
}

// The first control to claim a press keeps it, so where two overlap in a layer, the one declared
// earlier wins. The result tells of hovering alone, not of whether the claim succeeded.
bool Gui::Claim(uint64_t id, Rect rect) {
  const bool hovered = Hovers(rect);
  if (_pressed && hovered && _active == 0) _active = id;
  return hovered;
}

// What lies outside the clip keeps its id and its place in the layout but gets no object, so a
// long log has objects just for the rows in view.
bool Gui::Shows(Rect rect) const {
  const Rect seen = Intersect(rect, _containers.back().clip);
  return seen.size.x > 0 && seen.size.y > 0;
}

// Finds or makes the object for an id below the innermost container, and stamps it so that it
// outlives `EndPass`. A scroll view has to call this before it pushes its own container.
Object& Gui::MirrorOf(uint64_t id, std::string_view name, Rect rect, bool& made) {
  Container& container = _containers.back();
  Mirror& mirror = _mirrors[id];
  made = !mirror.object;
  if (made) {
    mirror.object = Create(name, *container.mirror);
  } else {
    if (mirror.object->Parent() != container.mirror) mirror.object->SetParent(container.mirror);
    if (mirror.object->name != name) mirror.object->name = name;
  }
  mirror.pass = _pass;
  Object& object = *mirror.object;
  PlaceIn(object, rect, container.mirrorRect);
  // Siblings follow the order of declaration, so later controls are drawn on top. A window starts
  // counting at 1, as its title strip is child 0.
  const int index = container.placed++;
  if (object.SiblingIndex() != index) object.SetSiblingIndex(index);
  return object;
}

// The layout.

float Gui::Width(GuiSize want, float natural, bool restAlongARow) const {
  if (want.width > 0) return want.width;
  // An overfull row has a negative rest, which counts as 0.
  const float rest = std::max(Remaining().x, 0.0f);
  const bool takesRest = want.width == GuiSize::kRest || !_groups.back().row || restAlongARow;
  return takesRest && std::isfinite(rest) ? rest : natural;
}

float Gui::Height(GuiSize want, float natural) const {
  if (want.height > 0) return want.height;
  // Along a row of fixed height, controls fill that height. In the endless column of a scroll view
  // `kRest` finds nothing finite to take, and the natural height stands.
  const Group& group = _groups.back();
  const float rest = std::max(Remaining().y, 0.0f);
  if (want.height == GuiSize::kRest && std::isfinite(rest)) return rest;
  return group.row && group.fixedHeight ? group.size.y : natural;
}

// The spacing goes before a control rather than after it, so a group ends without a trailing gap.
Vec2 Gui::NextOrigin() const {
  const Group& group = _groups.back();
  if (!group.spaced) return group.cursor;
  return group.cursor + (group.row ? Vec2(style.spacing, 0) : Vec2(0, style.spacing));
}

// Along the run, what lies beyond the next control's start; across it, the full side. In a row 300
// wide with its cursor 100 in and a spacing of 4, 196 are left. It may be negative once the run is
// overfull.
Vec2 Gui::Remaining() const {
  const Group& group = _groups.back();
  const Vec2 next = NextOrigin();
  return group.origin + group.size - (group.row ? Vec2(next.x, group.origin.y) : Vec2(group.origin.x, next.y));
}

Rect Gui::Take(Vec2 size) {
  Group& group = _groups.back();
  const Rect rect{NextOrigin(), size};
  if (group.row) {
    group.cursor.x = rect.Max().x;
  } else {
    group.cursor.y = rect.Max().y;
  }
  // The farthest reach from the group's origin. In a row with controls 20 and 30 high it is 30
  // high, which `EndGroup` uses when the row was given no height.
  group.used = glm::max(group.used, rect.Max() - group.origin);
  group.spaced = true;
  return rect;
}

// With `spaced` off, the next control starts right at the cursor: after a button that ends at 50,
// `Space(10)` puts it at 60, not 64.
void Gui::Space(float units) {
  Group& group = _groups.back();
  (group.row ? group.cursor.x : group.cursor.y) += units;
  group.used = glm::max(group.used, group.cursor - group.origin);
  group.spaced = false;
}

void Gui::BeginGroup(bool row, GuiSize want) {
  const float width = want.width > 0 ? want.width : std::max(Remaining().x, 0.0f);
  const Group& parent = _groups.back();
  // Stays unbounded where nothing fixes it; `EndGroup` then takes the height that the content
  // used.
  float height = kUnbounded;
  if (want.height > 0) {
    height = want.height;
  } else if (want.height == GuiSize::kRest) {
    height = std::max(Remaining().y, 0.0f);
  } else if (parent.row && parent.fixedHeight) {
    height = parent.size.y;
  }
  // Asked for before the push, since it reads the innermost group, which still has to be the
  // parent. `parent` itself may dangle after the push.
  const Vec2 origin = NextOrigin();
  _groups.push_back({.row = row,
                     .origin = origin,
                     .size = {width, height},
                     .cursor = origin,
                     .fixedHeight = std::isfinite(height),
                     .spaced = false});
}

void Gui::EndGroup(bool row) {
  // A container's own group sits just above the depth at which it began, and is not the caller's
  // to close. In a window begun at depth 1 the stack holds 2 groups, so a stray end finds 2 <= 2
  // and throws.
  if (_groups.size() <= _containers.back().groups + 1 || _groups.back().row != row) {
    throw std::logic_error(row ? "EndHorizontal without its BeginHorizontal" : "EndVertical without its BeginVertical");
  }
  const Group group = _groups.back();
  _groups.pop_back();
  // After the pop, so that the finished group takes its place in its parent as a single control
  // does.
  Take({group.size.x, group.fixedHeight ? group.size.y : group.used.y});
}

void Gui::BeginHorizontal(GuiSize size) { BeginGroup(true, size); }
void Gui::EndHorizontal() { EndGroup(true); }
void Gui::BeginVertical(GuiSize size) { BeginGroup(false, size); }
void Gui::EndVertical() { EndGroup(false); }

Vec2 Gui::MeasureText(std::string_view text, float fontSize, float width) {
  // An empty text still takes a line.
  if (text.empty()) return {0, MeasureText("I", fontSize, kUnbounded).y};
  const bool wraps = std::isfinite(width);
  // A width of -1 in the key stands for no wrapping. The text comes last, so colons in it can't be
  // taken for separators.
  auto [entry, added] = _measured.try_emplace(fmt::format("{}:{}:{}", fontSize, wraps ? width : -1, text));
  if (added) {
    const TextFormat format = TextFormatOf(fontSize, TextAlign::TopLeft, wraps);
    entry->second.size =
        LayOutText(text, format, {wraps ? width : kUnbounded, kUnbounded}, Locale::Get().Current().tag).size;
  }
  entry->second.pass = _pass;
  return entry->second.size;
}

// Controls.

bool Gui::Button(Rect rect, std::string_view caption) {
  // Taken even when the button is out of view, to keep the count of equal captions steady.
  const uint64_t id = IdOf(Kind::Button, caption);
  const Rect onScreen = OnScreen(rect);
  const bool hovered = Claim(id, onScreen);
  if (Shows(onScreen)) ShowButton(id, onScreen, caption, hovered);
  // A click needs the press to have started here and the release to be here too. A scroll view
  // that turns the press into a drag takes over `_active`, and so cancels it.
  return _released && _active == id && hovered;
}

float Gui::ButtonWidth(std::string_view caption) {
  return MeasureText(caption, style.buttonFontSize, kUnbounded).x + 2 * kButtonPadding.x;
}

bool Gui::Button(std::string_view caption, GuiSize size) {
  const Vec2 text = MeasureText(caption, style.buttonFontSize, kUnbounded);
  const float width = Width(size, ButtonWidth(caption), false);
  const Rect rect = Take({width, Height(size, text.y + 2 * kButtonPadding.y)});
  // `Take` answers in units of the screen, while the overload adds the container's origin again,
  // so it is subtracted first. The other controls do the same.
  return Button(Rect{rect.min - _containers.back().origin, rect.size}, caption);
}

void Gui::ShowButton(uint64_t id, Rect rect, std::string_view caption, bool hovered) {
  bool made;
  Object& object = MirrorOf(id, caption, rect, made);
  Fill(object, _active == id && hovered ? kHeld : hovered ? kHovered : kControl, 4, kEdge);
  Write(object, caption, CaptionFormat(style.buttonFontSize, TextAlign::Centre), style.textColor);
}

bool Gui::Toggle(Rect rect, bool on, std::string_view caption) {
  const uint64_t id = IdOf(Kind::Toggle, caption);
  const Rect onScreen = OnScreen(rect);
  const bool hovered = Claim(id, onScreen);
  // Flipped before it is shown, so the mark changes in the very frame of the click.
  if (_released && _active == id && hovered) on = !on;
  if (Shows(onScreen)) ShowToggle(id, onScreen, caption, on);
  return on;
}

float Gui::ToggleWidth(std::string_view caption) {
  // With a font size of 14 and a caption 50 wide, the box is 16 and the whole 16 + 6 + 50 + 8 =
  // 80.
  const float box = style.buttonFontSize + 2;
  return box + kToggleGap + MeasureText(caption, style.buttonFontSize, kUnbounded).x + kButtonPadding.x;
}

bool Gui::Toggle(bool on, std::string_view caption, GuiSize size) {
  const Vec2 text = MeasureText(caption, style.buttonFontSize, kUnbounded);
  const float box = style.buttonFontSize + 2;
  const float width = Width(size, ToggleWidth(caption), false);
  const Rect rect = Take({width, Height(size, std::max(box, text.y) + kButtonPadding.y)});
  return Toggle(Rect{rect.min - _containers.back().origin, rect.size}, on, caption);
}

void Gui::ShowToggle(uint64_t id, Rect rect, std::string_view caption, bool on) {
  bool made;
  Object& object = MirrorOf(id, caption, rect, made);
  object.GetOrAdd<Image>()->color = kClear;  // only to take the press
  const float side = std::min(style.buttonFontSize + 2, rect.size.y);
  const Rect box{{rect.min.x, rect.Centre().y - side / 2}, {side, side}};
  Object& boxObject = Part(object, "Box");
  PlaceIn(boxObject, box, rect);
  Fill(boxObject, kFieldFill, 3, kEdge);
  Object& check = Part(boxObject, "Check");
  // Half the box, with a quarter left on each side: a box of 16 has a mark of 8, set in by 4.
  PlaceIn(check, {box.min + side / 4, box.size / 2.0f}, box);
  Fill(check, kAccent, 2);
  check.SetActive(on);
  Object& words = Part(object, "Caption");
  const float left = side + kToggleGap;
  PlaceIn(words, {{rect.min.x + left, rect.min.y}, {std::max(rect.size.x - left, 0.0f), rect.size.y}}, rect);
  Write(words, caption, CaptionFormat(style.buttonFontSize, TextAlign::Left), style.textColor);
}

void Gui::Label(Rect rect, std::string_view text) {
  const uint64_t id = IdOf(Kind::Label, text);
  const Rect onScreen = OnScreen(rect);
  if (Shows(onScreen)) ShowLabel(id, onScreen, text);
}

void Gui::Label(std::string_view text, GuiSize size) {
  const float fontSize = style.labelFontSize;
  const float natural = MeasureText(text, fontSize, kUnbounded).x;
  const float width = _groups.back().row && size.width == 0 ? natural : Width(size, natural, false);
  // The width has to be settled first, because the height depends on where the lines wrap at it.
  const Rect rect = Take({width, Height(size, MeasureText(text, fontSize, width).y)});
  Label(Rect{rect.min - _containers.back().origin, rect.size}, text);
}

void Gui::ShowLabel(uint64_t id, Rect rect, std::string_view text) {
  bool made;
  Object& object = MirrorOf(id, "Label", rect, made);
  Write(object, text, TextFormatOf(style.labelFontSize, TextAlign::TopLeft, true), style.textColor);
}

std::string Gui::TextField(Rect rect, std::string_view text) {
  const uint64_t id = IdOf(Kind::Field, "");
  const Rect onScreen = OnScreen(rect);
  if (Claim(id, onScreen) && _pressed) {
    _focused = id;
    // Tells `EndPass` that this press belongs to a field; otherwise it would end the focus that
    // was just given.
    _focusPressed = true;
    Input::Get().SetTextEntry(true);
  }
  std::string edited(text);
  if (_focused == id) {
    _focusSeen = true;
    for (const Keystroke& stroke : Input::Get().keystrokes) {
      if (!stroke.key) {
        // Drops control characters. Compared as unsigned, the bytes of multi-byte UTF-8 characters
        // lie above both limits and pass.
        std::ranges::copy_if(stroke.text, std::back_inserter(edited),
                             [](char byte) { return static_cast<unsigned char>(byte) >= ' ' && byte != 0x7F; });
      } else if (*stroke.key == Key::Backspace) {
        edited.erase(LastCharacter(edited));
      } else if (*stroke.key == Key::Paste) {
        if (const auto* desktop = Engine::Current().host.Find<platform::Desktop>()) edited += desktop->Clipboard();
      } else if (*stroke.key == Key::Enter || *stroke.key == Key::Escape || *stroke.key == Key::Tab) {
        // Strokes that came after the ending key in the same frame are not typed into the field.
        Unfocus();
        break;
      }
    }
  }
  if (Shows(onScreen)) ShowField(id, onScreen, edited, _focused == id);
  return edited;
}

std::string Gui::TextField(std::string_view text, GuiSize size) {
  const float height = Height(size, MeasureText(text, style.fieldFontSize, kUnbounded).y + 2 * kButtonPadding.y);
  const Rect rect = Take({Width(size, 0, true), height});
  return TextField(Rect{rect.min - _containers.back().origin, rect.size}, text);
}

void Gui::ShowField(uint64_t id, Rect rect, std::string_view text, bool focused) {
  bool made;
  Object& object = MirrorOf(id, "TextField", rect, made);
  Fill(object, kFieldFill, 3, focused ? kAccent : kEdge);
  object.GetOrAdd<Mask>();
  const float inner = std::max(rect.size.x - 2 * kFieldInset, 0.0f);
  Object& words = Part(object, "Text");
  Text& shown = Write(words, text, TextFormatOf(style.fieldFontSize, TextAlign::Left, false), style.textColor);
  // While it is edited, a long text slides left to keep its end in view.
  const float width = shown.PreferredWidth();
  // In a field 100 wide the inner width is 92. A text of 120 slides by 120 - 92 + 2 = 30, and the
  // caret stands at 4 + 120 - 30 = 94, ending at 96, the right inset.
  const float slid = focused ? std::max(width - inner + kCaretWidth, 0.0f) : 0;
  PlaceIn(words, {{rect.min.x + kFieldInset - slid, rect.min.y}, {std::max(inner, width), rect.size.y}}, rect);
  Object& caret = Part(object, "Caret");
  caret.SetActive(focused);
  if (!focused) return;
  const float height = std::min(style.fieldFontSize * 1.2f, rect.size.y);
  PlaceIn(caret, {{rect.min.x + kFieldInset + width - slid, rect.Centre().y - height / 2}, {kCaretWidth, height}},
          rect);
  Fill(caret, style.textColor, 0);
}

void Gui::Unfocus() {
  _focused = 0;
  // A field of the game may have taken the press, and the keyboard with it.
  if (!Pointer::Get().Selected()) Input::Get().SetTextEntry(false);
}

// Scroll views.

Vec2 Gui::BeginScrollView(Vec2 position, GuiSize size) {
  const uint64_t id = IdOf(Kind::Scroll, "");
  // Derived from the view's id without counting an occurrence, so that `ShowScrollBar` can work
  // out the same one.
  const uint64_t barId = Mix(id, static_cast<uint64_t>(Kind::Bar));
  ScrollState& state = _scrollStates[id];
  state.pass = _pass;
  const Rect view = Take({Width(size, 0, true), Height(size, kScrollHeight)});
  // From the content height of the last pass, because this pass's content is declared after the
  // position is needed. It is 0 in a view's first pass.
  const float extent = std::max(state.contentHeight - view.size.y, 0.0f);
  const bool barShows = extent > 0;
  // The thumb is to the view as the view is to the content: a view of 200 over 800 has a thumb of
  // 50, a travel of 150 and an extent of 600. The lower bounds keep both divisors from being 0.
  const float thumb = std::max(kMinimumThumb, view.size.y * view.size.y / std::max(state.contentHeight, 1.0f));
  const float travel = std::max(view.size.y - thumb, 1.0f);

  position = {0, position.y - state.wheel * kWheelStep};
  // Cleared once used, or the same notches would scroll again in the next frame.
  state.wheel = 0;
  const Rect bar{{view.Max().x - style.scrollBarWidth, view.min.y}, {style.scrollBarWidth, view.size.y}};
  if (barShows && Claim(barId, bar) && _active == barId && _pressed) {
    const float thumbTop = view.min.y + Clamp01(position.y / extent) * travel;
    const bool onThumb = _pointer.y >= thumbTop && _pointer.y < thumbTop + thumb;
    // A press beside the thumb takes it by its middle, so it jumps under the pointer. With the
    // sizes above, a press 100 down the view grabs at 25 and gives (100 - 25) / 150 * 600 = 300.
    _grab = {0, onThumb ? _pointer.y - thumbTop : thumb / 2};
  }
  // Notes the view without claiming the press, so that a control inside can still be clicked.
  if (_pressed && Hovers(view) && _active != barId) {
    _pressedScroll = id;  // an inner view, declared later, takes this over
    _grab = {0, position.y};
  }
  if (_active == barId && _held) {
    position.y = Clamp01((_pointer.y - _grab.y - view.min.y) / travel) * extent;
  } else if (_pressedScroll == id && _held) {
    // The threshold is in pixels, hence the scale. Once past it, the view takes `_active` from
    // whichever control had it, which then sees no click.
    const bool farEnough = glm::distance(_pointer, _pressPoint) * Scale() >= Pointer::kDragThreshold;
    if (_active != id && farEnough) _active = id;
    // The content follows the pointer: 30 units up from the press point adds 30 to the position
    // held at the press.
    if (_active == id) position.y = _grab.y - (_pointer.y - _pressPoint.y);
  }
  // After all changes, and also for a position from the caller that content grown shorter has left
  // out of range.
  position.y = std::clamp(position.y, 0.0f, extent);

  bool made;
  Object& object = MirrorOf(id, "ScrollView", view, made);
  object.GetOrAdd<Image>()->color = kClear;  // only to take the press
  // What runs past an end fades out there, rather than ending in a hard edge.
  const Insets fade{0, position.y > 0 ? kScrollFade : 0, 0, position.y < extent ? kScrollFade : 0};
  if (Mask& mask = *object.GetOrAdd<Mask>(); mask.fade != fade) mask.fade = fade;
  const Container& parent = _containers.back();
  // The content's origin moves up as it scrolls: a view at 100 scrolled by 30 starts its content
  // at 70.
  const Vec2 origin = view.min - Vec2(0, position.y);
  _containers.push_back({.id = id,
                         .layer = parent.layer,
                         .origin = origin,
                         .clip = Intersect(view, parent.clip),
                         .mirror = &object,
                         .mirrorRect = view,
                         .groups = _groups.size()});
  // Unbounded downwards, so that `used` measures the whole content; the width leaves room for the
  // bar.
  _groups.push_back({.row = false,
                     .origin = origin,
                     .size = {view.size.x - (barShows ? style.scrollBarWidth : 0), kUnbounded},
                     .cursor = origin,
                     .spaced = false});
  _scrolls.push_back({id, view, position, barShows});
  return position;
}

void Gui::EndScrollView() {
  if (_scrolls.empty() || _containers.back().id != _scrolls.back().id) {
    throw std::logic_error("EndScrollView without its BeginScrollView");
  }
  const OpenScroll scroll = _scrolls.back();
  _scrolls.pop_back();
  // Closes any rows and columns that the content left open, down to the view's own group, whose
  // `used` is read next.
  _groups.resize(_containers.back().groups + 1);
  const float contentHeight = _groups.back().used.y;
  _groups.pop_back();
  ScrollState& state = _scrollStates[scroll.id];
  state.contentHeight = contentHeight;
  // Before the container is popped, so that the bar becomes the view's last child and lies over
  // the content.
  if (contentHeight > scroll.view.size.y) ShowScrollBar(scroll, contentHeight);
  _containers.pop_back();

  // Between the controls, or on none, the press is for the content.
  if (_pressed && Hovers(scroll.view) && _active == 0) _active = scroll.id;
  // An inner view ends before the outer one and empties `_wheel`, so the outer doesn't scroll as
  // well. The notches take effect in the next pass.
  if (_wheel != 0 && Hovers(scroll.view)) state.wheel += std::exchange(_wheel, 0.0f);
}

void Gui::ShowScrollBar(const OpenScroll& scroll, float contentHeight) {
  const Rect& view = scroll.view;
  const float extent = contentHeight - view.size.y;
  const float thumb = std::max(kMinimumThumb, view.size.y * view.size.y / contentHeight);
  const Rect bar{{view.Max().x - style.scrollBarWidth, view.min.y}, {style.scrollBarWidth, view.size.y}};
  bool made;
  Object& track = MirrorOf(Mix(scroll.id, static_cast<uint64_t>(Kind::Bar)), "Scrollbar", bar, made);
  Fill(track, kTrack, 0);
  const float thumbWidth = std::min(style.scrollThumbWidth, style.scrollBarWidth);
  // `extent` is above 0 here, as the caller shows a bar just for content higher than the view.
  const float top = view.min.y + Clamp01(scroll.position.y / extent) * (view.size.y - thumb);
  Object& handle = Part(track, "Thumb");
  PlaceIn(handle, {{bar.Centre().x - thumbWidth / 2, top}, {thumbWidth, thumb}}, bar);
  Fill(handle, kThumb, thumbWidth / 2);
}

// Windows.

Rect Gui::Window(int id, Rect rect, std::string_view title, const std::function<void()>& content) {
  // A new window starts at the front.
  if (std::ranges::count(_windowOrder, id) == 0) _windowOrder.push_back(id);
  if (_pressed && _hoverLayer == id) {
    std::erase(_windowOrder, id);
    _windowOrder.push_back(id);
  }
  const uint64_t mirrorId = WindowId(id);
  // Not through `MirrorOf`: a window hangs from the root wherever it is declared, and `EndPass`
  // sets its sibling index.
  Mirror& mirror = _mirrors[mirrorId];
  if (!mirror.object) {
    mirror.object = Create(title, *_root);
    Create("Title", *mirror.object);  // before any control, as the first child
  }
  mirror.pass = _pass;
  Object& object = *mirror.object;
  if (object.name != title) object.name = title;
  const Rect screen{{0, 0}, ScreenSize()};
  PlaceIn(object, rect, screen);
  Fill(object, kPanel, 6, kEdge);
  object.GetOrAdd<Mask>();
  Object& strip = object.Child(0);
  PlaceIn(strip, {rect.min, {rect.size.x, kTitleHeight}}, rect);
  Image& band = *strip.GetOrAdd<Image>();
  band.shape = BoxStyle{.corners = Corners(6, 6, 0, 0), .fill = kStrip};
  band.raycastTarget = false;  // the window's, for whatever the content makes of it
  Write(strip, title, CaptionFormat(14, TextAlign::Centre), kWhite);

  _windows.push_back({id, rect, rect});
  _containers.push_back({.id = mirrorId,
                         .layer = id,
                         .origin = rect.min,
                         .clip = Intersect(rect, screen),
                         .mirror = &object,
                         .mirrorRect = rect,
                         .placed = 1,
                         .groups = _groups.size()});
  // The padding is for the layout; explicit rectangles count from the window's corner, so a strip
  // at {0, 0} lies over the title. A window of 300 by 200 leaves the layout 288 by 170, starting
  // at (6, 24).
  const Vec2 inner = rect.min + Vec2(kWindowPadding.left, kWindowPadding.top);
  const Vec2 innerSize =
      rect.size - Vec2(kWindowPadding.left + kWindowPadding.right, kWindowPadding.top + kWindowPadding.bottom);
  _groups.push_back({.row = false,
                     .origin = inner,
                     .size = glm::max(innerSize, 0.0f),
                     .cursor = inner,
                     .fixedHeight = true,
                     .spaced = false});
  // Whatever the content leaves open, so that a fault in it can't spoil the rest of the frame.
  struct Closer {
    Gui& gui;
    size_t groups, containers;
    ~Closer() {
      gui._groups.resize(groups);
      gui._containers.resize(containers);
      gui._windows.pop_back();
    }
  };
  Rect moved;
  {
    // Measured after both pushes, hence the 1 taken off each to get back to the state before the
    // window.
    const Closer closer{*this, _groups.size() - 1, _containers.size() - 1};
    content();
    // Read inside the block, because the closer pops the window at its end.
    moved = _windows.back().moved;
  }
  // A press on the window that no control took is the window's all the same.
  if (_pressed && _hoverLayer == id && _active == 0) _active = mirrorId;
  _shownWindowRects[id] = moved;
  return moved;
}

// Controls declared before this keep their presses, as the first claim wins, so call it after
// those that lie on the strip.
void Gui::DragWindow(Rect strip) {
  if (_windows.empty()) throw std::logic_error("DragWindow outside a window");
  OpenWindow& window = _windows.back();
  const uint64_t id = Mix(WindowId(window.id), static_cast<uint64_t>(Kind::Strip));
  const Rect area = Intersect(OnScreen(strip), window.rect);
  if (Claim(id, area) && _pressed && _active == id) _grab = _pointer - window.rect.min;
  if (_active != id || !_held) return;
  const Vec2 screen = ScreenSize();
  const Vec2 min = _pointer - _grab;
  // Leaves `rect` alone, since part of the content is already placed by it; the move shows when
  // the caller passes the new rectangle back. On a screen of 1080 by 1920, a window 300 wide may
  // go from -260 to 1040 across and from 0 to 1900 down.
  window.moved.min = {std::clamp(min.x, kReach - window.rect.size.x, screen.x - kReach),
                      std::clamp(min.y, 0.0f, std::max(screen.y - kTitleHeight, 0.0f))};
}

}  // namespace engine
