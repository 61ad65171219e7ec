/*
 * Checks how a named step is resolved to an object or component below a root, and what is reported
 * when no object, or more than one, answers to it. A tree is described with Node, instantiated and
 * handed to a probe, whose Init fills the fields and lists and hooks the events; samples added
 * with With bind without that call. The tests then read the fields, dispatch events by hand and
 * compare the reports. TakeExceptions empties the log that the fixture keeps, so expected reports
 * must be taken before a test ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "samples.h"
#include "support/engine_test.h"

namespace co::tavri::test::binder::sample {
namespace {

using testing::ElementsAre;
using WovenCode = EngineTest;

// The text is captured by value, so the callback stays valid even if it runs after Label has
// returned.
Node Label(std::string name, std::string shown, std::vector<Node> children = {}) {
  return Node(name, children).With<Text>([shown](Text& text) { text.SetText(shown); });
}

TEST_F(WovenCode, BindsLabelsAndHooksEveryKindOfControl) {
  Ref<Object> root =
      Node("Root", {Label("HelloWorldText", "Hello"), Node("Button", {Label("ButtonText", "Press")}).With<Button>(),
                    Node("Toggle").With<Toggle>(), Node("Dropdown").With<Dropdown>()})
          .With<BindViewSample1>()
          .With<co::test::tavri::binder::sample::BindViewSample2>()
          .Instantiate();
  Frames(1);
  root->GetBelow<Button>()->onClick.Dispatch();
  root->GetBelow<Toggle>()->onValueChanged.Dispatch(true);
  root->GetBelow<Dropdown>()->onValueChanged.Dispatch(2);

  // ElementsAre compares by position. The first four lines are written before the dispatches
  // above; the last three follow the order of those dispatches and carry their arguments, true and
  // 2.
  EXPECT_THAT(log.lines,
              ElementsAre("The 'HelloWorldText' view in Root has been bound, and the text string is: Hello",
                          "The 'ButtonText' view in Root has been bound, and the text string is: Press",
                          "After 'BindViews', the list count is 2, and the first element is: HelloWorldText",
                          "The 'HelloWorldText' view in Root has been bound, get it's text string: Hello",
                          "OnClick method execute!", "OnToggle method execute! true", "OnDropdown method execute! 2"));
}

TEST_F(WovenCode, SearchesDepthFirstAndNeverBelowAMatch) {
  enum Report { kNone, kMiss, kTwice };
  // In order: an inactive object still counts, and "deep" is reached before "shallow" because B is
  // searched to its end first. An A without a Text is passed over for a later one, but what lies
  // below it isn't searched, so "inner" is missed. Nor is anything searched below an A that fits,
  // so the nested pair counts as one match. The root itself is no candidate, and names are
  // case-sensitive.
  const std::tuple<Node, std::string, Report> cases[] = {
      {Node("Root", {Node("B", {Label("A", "deep").Inactive()}), Label("A", "shallow")}), "deep", kTwice},
      {Node("Root", {Node("A"), Label("A", "with the component")}), "with the component", kNone},
      {Node("Root", {Node("A", {Label("A", "inner")})}), "none", kMiss},
      {Node("Root", {Label("A", "outer", {Label("A", "inner")})}), "outer", kNone},
      {Label("A", "own object"), "none", kMiss},
      {Node("Root", {Label("a", "other case")}), "none", kMiss},
  };
  for (const auto& [tree, expected, report] : cases) {
    SearchProbe probe(tree.Instantiate());
    probe.Init();
    EXPECT_EQ(probe.text ? probe.text->GetText() : "none", expected);
    // Taken once into a local, because a second call would find the log already emptied.
    const std::vector<std::string> lines = log.TakeExceptions();
    // SearchProbe also reports names that these trees lack, such as "NoSuchButton", so the lines
    // are picked by their start and end instead of comparing the whole log.
    const auto reported = [&lines](std::string_view tail) {
      return std::ranges::any_of(lines, [tail](const std::string& line) {
        return line.starts_with("SearchProbe binds \"A\", but ") && line.ends_with(tail);
      });
    };
    EXPECT_EQ(reported(" has no engine::Text of that name"), report == kMiss) << expected;
    EXPECT_EQ(reported(" has 2 engine::Text named \"A\": index the step to say which"), report == kTwice) << expected;
  }
}

TEST_F(WovenCode, AMissNamesTheViewAndTheChildAndFailsTheTest) {
  const Node label = Label("Label", "");
  const Node close = Node("Close").With<Button>();
  // The second panel lacks a Badge and still reports nothing, so that part is optional. In the
  // third, Label and Close exist but carry no component, which is reported just like the absent
  // Star.
  const std::pair<Node, std::vector<std::string>> cases[] = {
      {Node("Panel", {label, close, Node("Star"), Node("Moon"), Node("Badge")}), {}},
      {Node("Panel", {label, close, Node("Star"), Node("Moon")}), {}},
      {Node("Panel", {Node("Label"), Node("Close"), Node("Moon")}),
       {"AwakeBindingSample binds \"Label\", but Panel has no engine::Text of that name",
        "AwakeBindingSample binds \"Star\", but Panel has no engine::Object of that name",
        "AwakeBindingSample binds \"Close\", but Panel has no engine::Button of that name"}},
  };
  for (const auto& [panel, expected] : cases) {
    // Works on a copy, so the panel in the table stays without the sample. Neither Init nor a
    // frame is needed before the reports can be read.
    Node(panel).With<AwakeBindingSample>().Instantiate();
    EXPECT_THAT(log.TakeExceptions(), testing::ElementsAreArray(expected));
  }

  // What every test keeps its log in fails the test on such a line.
  EXPECT_NONFATAL_FAILURE(
      {
        const LogCapture inner;
        Node("Sheet", {Node("Star"), Node("Moon"), Node("Close").With<Button>()})
            .With<AwakeBindingSample>()
            .Instantiate();
      },
      "AwakeBindingSample binds \"Label\", but Sheet has no engine::Text of that name");
}

// Two tiers that repeat one slot, as a pack's template does, and a frame of the panel's own after them.
Node Tiers() {
  // Searched depth first, the tree gives the frames n0, n1, d0, d1, own. The indices and counts
  // expected below rest on this order: the fourth frame is d1, and a bare "Frame" has five
  // matches.
  const auto slot = [](std::string frame) { return Node("Slot", {Label("Frame", std::move(frame))}); };
  return Node("Root", {Node("Normal", {slot("n0"), slot("n1")}),
                       Node("Deluxe", {slot("d0"), slot("d1").With<Button>()}), Label("Frame", "own")});
}

TEST_F(WovenCode, ScopedAndIndexedNamesReachTheRepeatedPart) {
  Ref<Object> root = Tiers().Instantiate();
  ScopedProbe probe(root);
  probe.Init();

  const std::pair<Ref<Text>, std::string> cases[] = {
      {probe.firstFrame, "n0"},         // an index on a scope
      {probe.secondDeluxeFrame, "d1"},  // an index within a scope
      {probe.fourthFrame, "d1"},        // an index counts through the whole search
      {probe.lastFrame, "own"},
  };
  for (const auto& [field, expected] : cases) {
    // Stops the test on an empty field, since the next line dereferences it.
    ASSERT_TRUE(field) << expected;
    EXPECT_EQ(field->GetText(), expected);
  }
  const Ref<Object> normal = root->Find("Normal");
  // The second slot stands before the first, so the list doesn't follow the order of the tree.
  EXPECT_THAT(probe.normalSlots, ElementsAre(Ref<Object>(normal->Child(1)), Ref<Object>(normal->Child(0))));
  root->Find("Deluxe")->Child(1).Get<Button>()->onClick.Dispatch();
  EXPECT_EQ(probe.clicks, 1);
  // An index settles a repeated name, and "Frame" is unique within one slot, so nothing is
  // reported.
  EXPECT_THAT(log.TakeExceptions(), ElementsAre());
}

// The first match is rarely the one meant, so a step without an index that two objects answer to is a fault, as
// the one that no object answers to is. The field still takes the first, as before.
TEST_F(WovenCode, ANameThatTwoPartsAnswerToIsReportedWithTheStepAndTheCount) {
  Ref<Object> root = Tiers().Instantiate();
  AmbiguousProbe probe(root);
  probe.Init();

  const std::pair<Ref<Text>, std::string> cases[] = {
      {probe.anyFrame, "n0"}, {probe.deluxeFrame, "d0"}, {probe.anySlotsFrame, "n0"}};
  for (const auto& [field, expected] : cases) {
    ASSERT_TRUE(field) << expected;
    EXPECT_EQ(field->GetText(), expected);
  }
  EXPECT_THAT(probe.marks, ElementsAre(root->Find("Deluxe"), Ref<Object>(root->Find("Normal")->Child(0))));
  EXPECT_EQ(probe.deluxeSlot, Ref<Object>(root->Find("Deluxe")->Child(0)));
  // Four slots carry the name, but only one is a button.
  root->Find("Deluxe")->Child(1).Get<Button>()->onClick.Dispatch();
  EXPECT_EQ(probe.clicks, 1);

  const std::string which = ": index the step to say which";
  // The count belongs to the step that is ambiguous, and the path after "but" is where that step
  // was searched. "Slot/Frame" is therefore reported for its four slots below Root; once the first
  // slot is taken, its Frame is unique. The button hook adds no line, because objects without the
  // component aren't counted.
  EXPECT_THAT(
      log.TakeExceptions(),
      ElementsAre("AmbiguousProbe binds \"Frame\", but Root has 5 engine::Text named \"Frame\"" + which,
                  "AmbiguousProbe binds \"Deluxe/Frame\", but Root/Deluxe has 2 engine::Text named \"Frame\"" + which,
                  "AmbiguousProbe binds \"Slot/Frame\", but Root has 4 engine::Object named \"Slot\"" + which,
                  "AmbiguousProbe binds \"Deluxe/Slot\", but Root/Deluxe has 2 engine::Object named \"Slot\"" + which,
                  "AmbiguousProbe binds \"Normal/Slot\", but Root/Normal has 2 engine::Object named \"Slot\"" + which));

  // What every test keeps its log in fails the test on such a line.
  EXPECT_NONFATAL_FAILURE(
      {
        const LogCapture inner;
        Node("Sheet",
             {Label("Label", "one"), Label("Label", "two"), Node("Star"), Node("Moon"), Node("Close").With<Button>()})
            .With<AwakeBindingSample>()
            .Instantiate();
      },
      "AwakeBindingSample binds \"Label\", but Sheet has 2 engine::Text named \"Label\"");
}

TEST_F(WovenCode, AScopedMissNamesTheStepAndTheScopeThatLacksIt) {
  ScopedMissProbe probe(Tiers().Instantiate());
  probe.Init();
  EXPECT_FALSE(probe.noScope || probe.pastTheEnd || probe.noSuchPart || probe.indexedWithoutThePart ||
               probe.notBelowItself || probe.badge);
  // A step that leads further looks for an engine::Object, the last one for the type of the field.
  // Slot[2] is past the end, as two slots have the indices 0 and 1. Slot[0] counts objects by name
  // before the component is asked for: it means the d0 slot, which has no Button, and doesn't move
  // on to d1. The sixth field, badge, is empty too but leaves no line.
  EXPECT_THAT(log.TakeExceptions(),
              ElementsAre("ScopedMissProbe binds \"Gold/Frame\", but Root has no engine::Object named \"Gold\"",
                          "ScopedMissProbe binds \"Normal/Slot[2]\", but Root/Normal has no engine::Object named "
                          "\"Slot[2]\"",
                          "ScopedMissProbe binds \"Deluxe/Slot\", but Root/Deluxe has no engine::Text named \"Slot\"",
                          "ScopedMissProbe binds \"Deluxe/Slot[0]\", but Root/Deluxe has no engine::Button named "
                          "\"Slot[0]\"",
                          "ScopedMissProbe binds \"Slot[0]/Frame/Slot\", but Root/Normal/Slot/Frame has no "
                          "engine::Object named \"Slot\""));
}

TEST_F(WovenCode, ASecondRunKeepsFieldsRefillsListsAndHooksAgain) {
  Ref<Object> root =
      Node("Root", {Label("A", "first"), Label("A", "second"), Node("Button").With<Button>()}).Instantiate();
  Ref<Button> button = root->GetBelow<Button>();
  // Held by pointer so that the probe can be ended below while the button lives on.
  auto probe = std::make_unique<SearchProbe>(root);
  probe->Init();
  // DestroyNow takes effect before the second Init, so that run finds a single "A" left.
  root->Child(0).DestroyNow();
  probe->Init();

  EXPECT_FALSE(probe->text);
  // The name without a match keeps its place in the list as an empty Ref, so the entries after it
  // don't shift.
  EXPECT_THAT(probe->objects, ElementsAre(root->Find("A"), Ref<Object>(), root->Find("Button")));
  button->onClick.Dispatch();
  // Both runs added a hook, so one click counts twice.
  EXPECT_EQ(probe->clicks, 2);
  // The kept field isn't looked for again, though a second "A" is left; the list and the hooks are.
  const std::string twice =
      "SearchProbe binds \"A\", but Root has 2 engine::{} named \"A\": index the step to say which";
  const std::string missing[] = {"SearchProbe binds \"a\", but Root has no engine::Object of that name",
                                 "SearchProbe binds \"NoSuchButton\", but Root has no engine::Button of that name"};
  // The two ambiguity reports come from the first run alone. The two misses come from both runs.
  EXPECT_THAT(log.TakeExceptions(),
              ElementsAre(fmt::format(fmt::runtime(twice), "Text"), fmt::format(fmt::runtime(twice), "Object"),
                          missing[0], missing[1], missing[0], missing[1]));

  // Ending the probe removes the hooks of both runs; otherwise the button would call into a
  // destroyed object.
  probe.reset();
  EXPECT_FALSE(button->onClick.HasListeners());
}

TEST_F(WovenCode, ObjectPartsBindBelowTheirObjectAndEndWithTheirParent) {
  Ref<Object> root =
      Node("Root", {Label("Title", "screen"), Node("Row", {Label("Title", "row"), Node("Buy").With<Button>()})})
          .Instantiate();
  const Ref<Button> buy = root->GetBelow<Button>();
  auto screen = std::make_unique<Owner>();
  RowParts panel(*screen);
  panel.BindTo(root->Find("Row"));
  ASSERT_TRUE(panel.title);
  EXPECT_EQ(panel.title->GetText(), "row");  // below the object given, not the first of the name
  buy->onClick.Dispatch();
  EXPECT_EQ(panel.bought, 1);
  EXPECT_THAT(log.TakeExceptions(), ElementsAre());

  screen.reset();  // the panel's hooks end with its screen
  EXPECT_FALSE(buy->onClick.HasListeners());

  // Built without a parent, the parts can still be bound. BindTo keeps the object it was given
  // even when nothing is found below it.
  RowParts row;
  row.BindTo(Node("Empty").Instantiate());
  EXPECT_EQ(row.object->name, "Empty");
  EXPECT_THAT(log.TakeExceptions(),
              ElementsAre("RowParts binds \"Title\", but Empty has no engine::Text of that name",
                          "RowParts binds \"Buy\", but Empty has no engine::Button of that name"));
}

}  // namespace
}  // namespace co::tavri::test::binder::sample
