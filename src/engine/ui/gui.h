#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/layout_group.h"

namespace engine {

class Object;
class Text;
struct TextFormat;

// How what is declared from now on in this frame looks. Each frame starts again from these values.
struct GuiStyle {
  float buttonFontSize = 14;
  float labelFontSize = 14;
  float fieldFontSize = 14;
  // Of captions, labels and typed text.
  Color textColor = kWhite;
  // Between two controls that the layout places side by side; a `Space` stands in for it.
  float spacing = 4;
  float scrollBarWidth = 16;
  float scrollThumbWidth = 16;  // no wider than the bar
  // Captions, labels and typed text that stay as written in every language, as names do (`Text::showsName`): a
  // developer's own tools, or the log.
  bool showsNames = false;
};

// A size for the layout. A side of 0 is the control's own along a row, and the whole column's width down a column;
// `kRest` is what the row or column has left.
struct GuiSize {
  static constexpr float kRest = -1;
  float width = 0, height = 0;
};

// Tools drawn over every scene, such as a log console: each frame, whoever listens to `drawing` declares the
// windows, buttons, toggles, labels, fields and scroll views that it shows, and learns what the player did to them.
//
//   void Console::OnGui() {
//     Gui& gui = Gui::Get();
//     if (gui.Button({{10, 70}, {100, 50}}, "Log")) visible = !visible;
//     if (!visible) return;
//     windowRect = gui.Window(1, windowRect, "Console", [&] {
//       for (const Entry& entry : entries) gui.Label(entry.message);
//       gui.DragWindow({{0, 0}, {10000, 20}});
//     });
//   }
//
// Sizes and places are units of a screen 1080 units wide, whatever the window's size, measured from the top left
// corner with y downwards; a rectangle's `min` is its top left corner. Inside a window they are measured from the
// window's corner, inside a scroll view from its content's. Each control is an object in the scene, named by its
// caption (a label is "Label", a field "TextField", a window bears its title), with a text that shows it: the driver
// finds and presses them as it does the game's own. What lies under a window or a control takes no press.
//
// In a language read from the right the whole layer is mirrored, as a row that runs by `RowDirection::Reading` is:
// what is declared at the left stands at the right, rows run from the right, and presses are mirrored alike, so the
// code that declares the controls is the same in every language.
class Gui : public System {
 public:
  static constexpr float kScreenWidth = 1080;
  // Above everything that the game shows, open dropdowns included.
  static constexpr int kSortingOrder = 32000;

  Gui();
  static Gui& Get() { return Engine::Get<Gui>(); }

  // Once a frame, after the game's steps; later listeners are drawn on top.
  Signal<> drawing;
  GuiStyle style;
  // `Reading` mirrors the layer in a language read from the right; `Fixed` keeps it from the left.
  RowDirection direction = RowDirection::Reading;

  // In units.
  Vec2 ScreenSize() const;
  // Pixels for each unit.
  float Scale() const;

  // At a rectangle of the window, scroll view or screen that they are declared in.
  bool Button(Rect rect, std::string_view caption);
  // Gives the new state: flipped by a click.
  bool Toggle(Rect rect, bool on, std::string_view caption);
  void Label(Rect rect, std::string_view text);
  // Gives the text as the player has edited it. A press on the field starts the editing; Enter, Escape, Tab or a
  // press elsewhere ends it.
  std::string TextField(Rect rect, std::string_view text);

  // Placed by the layout, one after another down the screen, a window, a scroll view or a column, or along a row.
  bool Button(std::string_view caption, GuiSize size = {});
  bool Toggle(bool on, std::string_view caption, GuiSize size = {});
  // In units: what a button or a toggle needs along a row to show its caption whole, in the present style.
  float ButtonWidth(std::string_view caption);
  float ToggleWidth(std::string_view caption);
  // Down a column a label wraps, and is as high as its lines.
  void Label(std::string_view text, GuiSize size = {});
  // Along a row a field takes the rest of it, unless given a width.
  std::string TextField(std::string_view text, GuiSize size = {});
  // A gap of this many units in place of the usual spacing.
  void Space(float units);
  void BeginHorizontal(GuiSize size = {});
  void EndHorizontal();
  void BeginVertical(GuiSize size = {});
  void EndVertical();
  // What the row or column has left, for a control that has to leave room for those after it.
  Vec2 Remaining() const;

  // Content that scrolls up and down behind a rectangle, by a drag, the wheel or the bar along its right side, which
  // shows while the content is higher than the view. Gives the position to use in this frame: how far the content
  // has moved up. A drag that starts on a control inside scrolls and keeps that control from being clicked.
  Vec2 BeginScrollView(Vec2 position, GuiSize size = {});
  void EndScrollView();

  // A window of the screen, its content declared by `content` below a title strip. Gives the rectangle, moved if
  // the player has dragged it. A press on a window brings it to the front.
  Rect Window(int id, Rect rect, std::string_view title, const std::function<void()>& content);
  // Inside a window's content: a press on `strip`, cut to the window, drags the window.
  void DragWindow(Rect strip);

  void Step(Phase phase) override;

 private:
  enum class Kind : uint8_t { Screen, Window, Strip, Scroll, Bar, Button, Toggle, Label, Field };
  static constexpr int64_t kScreenLayer = INT64_MIN;

  // A run of controls down a column or along a row.
  struct Group {
    bool row = false;
    Vec2 origin{0}, size{0};  // a side may be unbounded
    Vec2 cursor{0};
    Vec2 used{0};
    bool fixedHeight = false;
    bool spaced = true;  // whether the next control keeps the usual spacing from the last
  };
  // The screen, a window or a scroll view: what its controls are measured from, cut by and drawn under.
  struct Container {
    uint64_t id = 0;
    int64_t layer = kScreenLayer;
    Vec2 origin{0};
    Rect clip;
    Ref<Object> mirror;
    Rect mirrorRect;
    int placed = 0;
    size_t groups = 0;  // the depth of the layout when it began
  };
  struct OpenWindow {
    int id;
    Rect rect, moved;
  };
  struct OpenScroll {
    uint64_t id;
    Rect view;
    Vec2 position;
    bool barShows;
  };
  struct ScrollState {
    float contentHeight = 0;  // in the last frame
    float wheel = 0;          // notches that the next frame scrolls by
    int64_t pass = 0;
  };
  struct Mirror {
    Ref<Object> object;
    int64_t pass = 0;
  };

  void BeginPass();
  void EndPass();

  uint64_t IdOf(Kind kind, std::string_view caption);
  Rect OnScreen(Rect rect) const;
  bool Hovers(Rect rect) const;
  bool Claim(uint64_t id, Rect rect);
  bool Shows(Rect rect) const;
  Object& MirrorOf(uint64_t id, std::string_view name, Rect rect, bool& made);
  Object& Root();

  float Width(GuiSize want, float natural, bool restAlongARow) const;
  float Height(GuiSize want, float natural) const;
  Vec2 NextOrigin() const;
  Rect Take(Vec2 size);
  void BeginGroup(bool row, GuiSize want);
  void EndGroup(bool row);
  Vec2 MeasureText(std::string_view text, float fontSize, float width);

  void ShowButton(uint64_t id, Rect rect, std::string_view caption, bool hovered);
  void ShowToggle(uint64_t id, Rect rect, std::string_view caption, bool on);
  void ShowLabel(uint64_t id, Rect rect, std::string_view text);
  void ShowField(uint64_t id, Rect rect, std::string_view text, bool focused);
  void ShowScrollBar(const OpenScroll& scroll, float contentHeight);
  void Unfocus();
  // Places an object at a rectangle of its parent's, both in units of the screen; mirrored about the parent's middle
  // while the layer is.
  void PlaceIn(Object& object, Rect rect, Rect parent) const;
  Text& Write(Object& object, std::string_view words, const TextFormat& format, Color color) const;

  // The player, in units, as this frame's input has it.
  Vec2 _pointer{-1}, _pressPoint{-1};
  bool _pressed = false, _released = false, _held = false;
  float _wheel = 0;
  int64_t _hoverLayer = kScreenLayer;

  uint64_t _active = 0;  // what the press is for, while it lasts
  uint64_t _pressedScroll = 0;
  Vec2 _grab{0};  // where the press took hold of what it drags
  uint64_t _focused = 0;
  bool _focusSeen = false, _focusPressed = false;

  int64_t _pass = 0;
  bool _mirrored = false;  // in this pass
  GuiStyle _defaultStyle;
  std::vector<Group> _groups;
  std::vector<Container> _containers;
  std::vector<OpenWindow> _windows;
  std::vector<OpenScroll> _scrolls;
  std::unordered_map<uint64_t, int> _occurrences;
  std::unordered_map<uint64_t, Mirror> _mirrors;
  std::unordered_map<uint64_t, ScrollState> _scrollStates;
  std::vector<int> _windowOrder;  // back to front
  std::map<int, Rect> _windowRects, _shownWindowRects;
  struct Measured {
    Vec2 size;
    int64_t pass;
  };
  std::unordered_map<std::string, Measured> _measured;
  Ref<Object> _root, _screen;
};

}  // namespace engine
