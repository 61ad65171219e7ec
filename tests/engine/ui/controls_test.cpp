/*
 * Drives buttons, toggles, sliders, dropdowns and input fields with the presses, drags and keys a
 * player would send, and checks their values and the signals they raise. Signals are noted as
 * words run together in one string, so a single comparison shows which ones fired, how often and
 * in what order. Reading the string empties it, so each check covers what happened since the last
 * one. The input field tests build on the same fixture with a field already shown.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/window/desktop.h"
#include "support/ui_test.h"

namespace engine {
namespace {

class ControlsTest : public UiTest {
 protected:
  template <class... Args>
  void Note(Signal<Args...>& signal, std::string what) {
    // The word is copied into the handler, since the handler outlives this call.
    listener.Listen(signal, [this, what] { heard += what; });
  }
  std::string Heard() { return std::exchange(heard, ""); }

  Owner listener;
  std::string heard;
};

TEST_F(ControlsTest, AButtonIsClickedByAPressAndReleaseOnItOrItsChildren) {
  // The icon covers the middle of the button, so a press at the centre lands on the child, and the
  // press, the hover and the selection still have to be the button's.
  Button& button = *Show(Box("Button", {Box("Icon").Size(20, 20)}).Size(200, 80).With<Button>()).Get<Button>();
  Note(button.onClick, "click");
  const Vec2 centre = CentreOf("Button"), outside{5, 5};

  MoveTo(centre);
  EXPECT_EQ(button.State(), ControlState::Hovered);
  Down(centre);
  EXPECT_EQ(button.State(), ControlState::Pressed);
  MoveTo(outside);
  EXPECT_EQ(button.State(), ControlState::Normal);
  // Back on the button but off the icon: 60 is within its half width of 100 and past the icon's
  // 10. Press and release meet different objects, yet it is a click, as both belong to the button,
  // and leaving it in between does no harm.
  MoveTo(centre + Vec2(60, 0));
  Up();
  EXPECT_EQ(Heard(), "click");
  EXPECT_EQ(Pointer::Get().Selected().Get(), &button.object);

  // Out of the button and then into it: neither is a click, and the press that starts on nothing
  // clears the selection.
  Drag(centre, outside - centre);
  Drag(outside, centre - outside);
  EXPECT_FALSE(Pointer::Get().Selected());
  Down(centre);
  // Losing the focus drops the press, so the release that follows clicks nothing.
  Input::Send({platform::InputEvent::Type::FocusLost});
  Frames(1);
  Up();
  EXPECT_EQ(Heard(), "");
}

TEST_F(ControlsTest, WhatKeepsAButtonFromBeingClicked) {
  const Node inner = Box("Inner").Size(100, 100).With<Button>();
  Object& outer = Show(Box("Outer", {inner}).Size(300, 300).With<Button>().With<CanvasGroup>());
  Button& button = *outer.Find<Button>("Inner");
  Note(outer.Get<Button>()->onClick, "outer");
  Note(button.onClick, "inner");

  // A button that isn't interactable still takes the press, so the one around it stays silent. A
  // disabled component, below, is as good as absent, and the press goes on to the outer button.
  button.SetInteractable(false);
  Tap("Inner");
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(button.State(), ControlState::Disabled);

  button.SetInteractable(true);
  button.SetEnabled(false);
  Tap("Inner");
  EXPECT_EQ(Heard(), "outer");

  button.SetEnabled(true);
  // The group sits on the outer object and holds for everything under it, so neither button
  // answers.
  outer.Get<CanvasGroup>()->interactable = false;
  Tap("Inner");
  EXPECT_EQ(Heard(), "");
}

TEST_F(ControlsTest, AHandlerMayDestroyItsOwnObject) {
  const Ref<Object> box = Show(Box("Box").Size(100, 100).With<EventTrigger>().With<Button>());
  Note(box->Get<Button>()->onClick, "click");
  // The object goes while its release is still being handled, before the click is raised. The
  // handler keeps its own Ref, which turns false once the object is destroyed.
  listener.Listen(box->Get<EventTrigger>()->onUp, [box] { box->DestroyNow(); });
  Tap("Box");
  Frames(10);
  EXPECT_FALSE(box);
  EXPECT_EQ(Heard(), "");
}

TEST_F(ControlsTest, TogglesFireFromCodeAndAGroupKeepsOneOn) {
  auto toggle = [](std::string name, float x) { return Box(name).Size(50, 50).Offset(x, 0).With<Toggle>(); };
  Object& group = Show(Node("Group", {toggle("A", -50), toggle("B", 50)}).With<ToggleGroup>());
  Toggle &a = *group.Find<Toggle>("A"), &b = *group.Find<Toggle>("B");
  Note(a.onValueChanged, "a");
  Note(b.onValueChanged, "b");

  a.SetOn(true);
  // Setting the value it already has raises nothing, so only one "a" is heard.
  a.SetOn(true);
  EXPECT_EQ(Heard(), "a");
  Tap("B");
  // A second tap would turn B off, but the group keeps one on, so nothing changes. "ab" comes from
  // the first tap alone: A going off, then B coming on.
  Tap("B");
  EXPECT_EQ(Heard(), "ab");
  // No signal is raised, but the group's rule still holds and B goes off.
  a.SetOnSilently(true);
  EXPECT_EQ(Heard(), "");
  EXPECT_FALSE(b.IsOn());
}

TEST_F(ControlsTest, ASliderJumpsToAPressButNotWhenItsHandleIsGrabbed) {
  const Node node = Box("Slider", {Box("Handle").Size(40, 40)}).Size(200, 40).With<Slider>([](Slider& own) {
    own.handle = own.object.Find<RectTransform>("Handle");
    own.minValue = 100;
    own.maxValue = 300;
  });
  Slider& slider = *Show(node).Get<Slider>();
  // A range of 200 over a width of 200 makes one step per unit: the middle is 200, and 50 to the
  // right of it 250.
  Tap(CentreOf("Slider") + Vec2(50, 0));
  EXPECT_FLOAT_EQ(slider.Value(), 250);
  // Grabbed 15 off its centre, the handle moves by the 3 it is dragged and not to the pointer,
  // which would give 268. The drag after this one runs far past the left end and stops at the
  // minimum; its height counts for nothing.
  Drag(CentreOf("Handle") + Vec2(15, 0), {3, 0});
  EXPECT_FLOAT_EQ(slider.Value(), 253);
  Drag(CentreOf("Handle"), {-300, 200});
  EXPECT_FLOAT_EQ(slider.Value(), 100);
}

TEST_F(ControlsTest, ADropdownOpensOnScreenAboveEverythingAndReportsOnlyAChange) {
  const Node item = Box("Item", {Node("Words").With<Text>()}).Height(40).With<Toggle>().Inactive();
  const Node node =
      Box("Dropdown", {Node("Label").With<Text>(), Node("List", {item}).With<VerticalLayout>().Inactive()})
          .Anchor(anchor::kBottom)
          .Size(200, 40)
          .With<Dropdown>([](Dropdown& own) {
            own.label = own.object.Find<Text>("Label");
            own.list = own.object.Find("List");
            own.item = own.object.Find("List/Item");
            own.SetOptions({"easy", "hard"});
          });
  Dropdown& dropdown = *Show(node).Get<Dropdown>();
  // Fills the screen but for the dropdown's own 40 at the bottom, so the list has to open over
  // this button and take its presses.
  Note(Show(Box("Above").Stretch({.bottom = 40}).With<Button>()).Get<Button>()->onClick, "above");
  Note(dropdown.onValueChanged, "changed");

  // Options count from 0, so Option1 is "hard". Picking it again changes nothing and reports
  // nothing, and a press beside the open list closes it without clicking what lies there.
  for (const auto& [target, expected] : {std::pair("Option1", "changed"), {"Option1", ""}, {"Above", ""}}) {
    Tap("Dropdown");
    Tap(target);
    EXPECT_EQ(Heard(), expected) << target;
    EXPECT_FALSE(dropdown.IsOpen());
  }
  EXPECT_EQ(dropdown.label->GetText(), "hard");
}

class InputFieldTest : public ControlsTest {
 protected:
  static Node Field() {
    const Node label = Node("Label", {Node("Caret")}).Stretch().With<Text>([](Text& text) {
      TextFormat format = text.GetFormat();
      format.align = TextAlign::Left;
      text.SetFormat(format);
    });
    return Box("Field", {label, Node("Hint")}).Size(200, 50).With<InputField>([](InputField& own) {
      own.label = own.object.Find<Text>("Label");
      own.caret = own.object.Find("Label/Caret");
      own.placeholder = own.object.Find("Hint");
    });
  }

  // Shown as the fixture is built, once the base is ready, so every test starts with an empty
  // field that isn't selected.
  InputField& field = *Show(Field()).Get<InputField>();
};

TEST_F(InputFieldTest, EditsWholeCharactersWhileItIsSelected) {
  listener.Listen(field.editingChanged, [this](bool editing) { heard += editing ? "begin" : "end"; });
  Type("ignored");
  EXPECT_TRUE(field.placeholder->ActiveSelf());

  Tap("Field");
  Type("aé歌b");
  // Left and Backspace take out 歌, Home, Right and Delete take out é, which leaves "ab" with the
  // caret between the two. Each key removes a whole character, however many bytes it has.
  for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Right, Key::Delete}) Press(key);
  field.characterLimit = 5;
  // Without its line break the clipboard holds four characters, but a limit of 5 leaves room for
  // three beside "ab", so the last is cut.
  host.Emplace<platform::Desktop, platform::RecordingDesktop>().SetClipboard("1\r\n2歌曲");
  Press(Key::Paste);
  EXPECT_EQ(field.GetText(), "a12歌b");
  EXPECT_FALSE(field.placeholder->ActiveSelf());

  Press(Key::Enter);
  EXPECT_EQ(Heard(), "beginend");
  Tap("Field");
  Tap(Vec2(5, 5));
  Press(Key::Backspace);
  EXPECT_EQ(Heard(), "beginend");
  EXPECT_EQ(field.GetText(), "a12歌b");
}

TEST_F(InputFieldTest, TheCaretStaysInViewAndGoesWhereItIsPut) {
  Tap("Field");
  Type("a line that is much longer than the field");
  // The caret has to be within 10 of the field's right edge, inside it. Blanks at the end of the
  // text must not push it out or leave it behind.
  EXPECT_NEAR(RectOf("Caret").min.x, RectOf("Field").Max().x - 5, 5);
  Type("    ");
  EXPECT_NEAR(RectOf("Caret").min.x, RectOf("Field").Max().x - 5, 5);

  Press(Key::Escape);
  // Leaving the field scrolls the text back to its start, so a press at the left edge puts the
  // caret before the first letter.
  EXPECT_EQ(RectOf("Label"), RectOf("Field"));
  Tap(RectOf("Field").min + Vec2(1, 25));
  Type("<b>");
  EXPECT_TRUE(field.GetText().starts_with("<b>a line"));
  EXPECT_GT(RectOf("Caret").min.x, RectOf("Field").min.x + 20) << "a tag is shown as it was typed";
}

// A short name set from the right, as a field in a language read that way sets it, leaves its blank on its left: a
// press there goes on from the name's end, as one on the blank after a name set from the left does.
TEST_F(InputFieldTest, APressOnTheFieldsBlankGoesOnFromTheEnd) {
  struct Case {
    TextAlign align;
    float across;  // of the field's width, from its left
    const char* edited;
  };
  const Case cases[] = {
      {TextAlign::Right, 0.5f, "Mirx"},
      {TextAlign::Right, 0.1f, "Mirx"},
      {TextAlign::Left, 0.9f, "Mirx"},
      {TextAlign::Left, 0.01f, "xMira"},  // at the name's first letter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.across);
    TextFormat format = field.label->GetFormat();
    format.align = c.align;
    field.label->SetFormat(format);
    field.SetText("Mira");
    const Rect rect = RectOf("Field");
    Tap(rect.min + Vec2(rect.size.x * c.across, rect.size.y / 2));
    // Shows where the press put the caret. At the end it takes the "a" and the "x" follows "Mir";
    // at the start there is nothing before it to take, and the "x" goes in front.
    Press(Key::Backspace);
    Type("x");
    EXPECT_EQ(field.GetText(), c.edited);
    // Lets go of the field, so that the next case selects it anew.
    Press(Key::Escape);
  }
}

}  // namespace
}  // namespace engine
