/*
 * Plays short scripts, kept in memory, through the script runtime and checks what the story's
 * dialogue box, choices and name panel then show. The first fixture puts those pieces on a canvas
 * and sets a recording flow as IStoryFlow::Instance, so a command's effect is read either from the
 * screen or from the recorded calls. A test starts a script with Play, lets frames or seconds
 * pass, then taps or drives the dialogue text directly. The second fixture draws the scene and
 * counts light pixels, to compare a half-typed line with the whole one.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/locale/locale.h"
#include "engine/script/script_runtime.h"
#include "engine/script/script_test.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "story/scene/choice_panel.h"
#include "story/scene/dialogue_box.h"
#include "story/scene/name_input_panel.h"
#include "story/scene/new_dialog.h"
#include "story/scene/story_commands.h"
#include "support/drawing_test.h"
#include "support/neon_backdrop.h"
#include "support/ui_test.h"

namespace marvolune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes what the commands ask of the story's flow. Names of letters alone may be the player's.
class FlowLog : public Tracked, public IStoryFlow {
 public:
  void SetStages(std::string pre, std::string next) override { Note("stages {} {}", pre, next); }
  void SetLoadingActive(bool active) override { Note("loading {}", active); }
  void SaveStage(std::string stage) override { Note("stage {}", stage); }
  void SetCurPassedLevel() override { Note("passed"); }
  void NextLevel() override { Note("next"); }
  void StartGame() override { Note("game"); }
  void StartGame(int level) override { Note("game {}", level); }
  void LoadExtraDanMu(bool isReplace, int xwatch, std::string sponsor, std::string extra) override {
    Note("overlay {} {} {} {}", isReplace, xwatch, sponsor, extra);
  }
  void BackToMenu() override { Note("menu"); }
  void SaveStringVariableToLocal(std::string name, std::string value) override { Note("save {}={}", name, value); }
  bool SetPlayerName(std::string name) override {
    Note("name {}", name);
    // The cast matters: std::isalpha is undefined for a negative char, which a byte of a UTF-8
    // name may be. A digit, a space or an @ gets the name refused, while an empty name would pass,
    // as all_of is true of nothing.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalpha(c); });
  }
  void Report(std::string choice, std::string value) override { Note("report {} {}", choice, value); }

  // One entry for each call, in the order the calls came. Tests compare the whole list, so an
  // extra call or a changed order fails as surely as a lacking one.
  std::vector<std::string> calls;

 private:
  // Every recorded call goes through here. Bools come out as "true" and "false", and the expected
  // strings in the tests are spelled to match.
  template <class... Args>
  void Note(fmt::format_string<Args...> format, Args&&... args) {
    calls.push_back(fmt::format(format, std::forward<Args>(args)...));
  }
};

// The story's screen pieces on a canvas, the story's commands, and a flow that notes what they ask.
class StorySceneTest : public UiTest {
 protected:
  StorySceneTest() {
    Object& screen =
        *(root = &Show(kit::Layer(
              "Story", {kit::Layer("Choices"),
                        DialogueBoxTemplate().Anchors(anchor::kBottomLeft, anchor::kBottomRight).Pivot(anchor::kBottom),
                        NameInputPanelTemplate()})));
    box = screen.GetBelow<DialogueBox>("DialogueBox");
    dialog = screen.GetBelow<NewDialog>("DialogText");
    choiceLayer = screen.Find("Choices");
    runtime.ui = {box, screen.GetBelow<NameInputPanel>("NameInputPanel"), {}};
    // The runtime asks for a choice panel by id when a script first needs one, so no panel is on
    // the canvas until then; each goes under the Choices layer.
    runtime.choices.makeView = [this](std::string_view id) { return AddChoicePanel(*choiceLayer, id); };
    // Registered before any Play, because a script's @ lines are read against these commands.
    AddStoryCommands(runtime.commands);
    IStoryFlow::Instance = &flow;
  }

  // Runs the script as "Chapter", from its first line when the label is empty. The frames between
  // the two routines let the runtime finish initialising before the player starts. A failed ASSERT
  // here leaves Play alone, not the test that called it.
  void Play(std::string script, std::string label = {}) {
    scene.StartRoutine(runtime.Initialise(
        std::make_shared<MemoryScripts>(std::map<std::string, std::string>{{"Chapter", std::move(script)}})));
    Frames(2);
    ASSERT_TRUE(runtime.Initialised());
    scene.StartRoutine(runtime.player.PreloadAndPlay("Chapter", std::move(label)));
    Frames(3);
  }
  // A hidden plate reads as "", whatever name its text still holds from an earlier line.
  std::string Speaker() const {
    const Ref<Object> plate = root->FindBelow("SpeakerPlate");
    return plate->ActiveSelf() ? plate->GetBelow<Text>("SpeakerText")->GetText() : "";
  }

  ScriptRuntime& runtime = ScriptRuntime::Get();
  FlowLog flow;
  Owner scene;
  Ref<Object> Part(std::string_view name) const { return root->FindBelow(name); }

  Ref<Object> root;
  Ref<DialogueBox> box;
  Ref<NewDialog> dialog;
  Ref<Object> choiceLayer;
};

TEST_F(StorySceneTest, DialogueTypesOutAndATapShowsAllThenGoesOn) {
  Play("Mira: Ready when you are, friend?\nThe lights go down.");
  // Long enough for some of the 27 characters to show and too short for all of them, so the first
  // tap meets a line still being typed.
  RunFor(0.2);
  EXPECT_EQ(Speaker(), "Mira");
  EXPECT_TRUE(dialog->Revealing());
  const float early = dialog->GetRevealProgress();
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 1);

  // This tap completes the line and stays on it; going on takes the second tap below.
  Tap("TapArea");
  EXPECT_FALSE(dialog->Revealing());
  EXPECT_EQ(dialog->GetRevealProgress(), 1);
  EXPECT_EQ(dialog->GetLastRevealedChar(), U'?');
  EXPECT_EQ(dialog->GetText(), "Ready when you are, friend?");

  Tap("TapArea");
  Frames(2);
  EXPECT_EQ(dialog->GetText(), "The lights go down.");
  // The second line names no speaker, so the plate must hide and not keep Mira's name.
  EXPECT_EQ(Speaker(), "");
}

TEST_F(StorySceneTest, ALongPassageScrollsOnlyFromItsSixthLine) {
  // A script that stops at once leaves the box idle, so the test alone decides what is revealed.
  Play("@Stop");
  ScrollView& scroller = *Part("ScrollView")->Get<ScrollView>();
  std::string lines;
  for (int i = 1; i <= 9; ++i) lines += fmt::format("{}Line {} of the passage", i == 1 ? "" : "\n", i);
  dialog->SetText(lines);
  Frames(2);
  // Without words that overflow the view, a position of 0 below would prove nothing.
  ASSERT_GT(scroller.Range(), 0);
  EXPECT_EQ(dialog->GetLastRevealedChar(), 0);

  // Lines 0 to 4 stay in place; each line after them moves the words up by one line.
  const int lineLength = static_cast<int>(std::string("Line 1 of the passage").size());
  // The length leaves out the line break: five lines of 21 characters make 105, which ends on the
  // fifth line. The two characters revealed next are the first of the sixth, and they start the
  // scrolling.
  scene.StartRoutine(dialog->RevealNextChars(5 * lineLength, 0, {}));
  Frames(2);
  EXPECT_EQ(scroller.Position(), 0);
  scene.StartRoutine(dialog->RevealNextChars(2, 0, {}));
  Frames(2);
  EXPECT_GT(scroller.Position(), 0);
  EXPECT_LE(scroller.Position(), scroller.Range());

  dialog->SetRevealProgress(1);
  EXPECT_EQ(scroller.Position(), scroller.Range());
  // New words start from the top again, though the passage before them was scrolled to its end.
  dialog->SetText("A short line.");
  EXPECT_EQ(scroller.Position(), 0);
}

// A new line pushes the words up by the font's size and a quarter of it times the line spacing, in whole units.
TEST_F(StorySceneTest, EachLineAfterTheFifthStepsByTheTextsLineSpace) {
  Play("@Stop");
  // At size 40 a quarter is 10, so the steps are 40 + 10 × 1 = 50, 40 + 10 × 1.1 = 51 and 40 + 10
  // × 1.5 = 55.
  const std::pair<float, float> steps[] = {{1, 50}, {1.1f, 51}, {1.5f, 55}};
  for (const auto& [spacing, step] : steps) {
    dialog->SetFormat({.size = 40, .align = TextAlign::TopLeft, .lineSpacing = spacing});
    EXPECT_FLOAT_EQ(dialog->LineSpace(), step) << spacing;
  }

  // The line spacing left out here falls back to its default and doesn't keep the loop's 1.5. A
  // quarter of 33 is 8.25, so a step is 41 whole units.
  dialog->SetFormat({.font = dialog->GetFormat().font, .size = 33, .align = TextAlign::TopLeft});
  ScrollView& scroller = *Part("ScrollView")->Get<ScrollView>();
  std::string lines;
  for (int i = 1; i <= 12; ++i) lines += fmt::format("{}Line {} of the passage", i == 1 ? "" : "\n", i);
  dialog->SetText(lines);
  Frames(2);
  const int lineLength = static_cast<int>(std::string("Line 1 of the passage").size());
  // Stops one character short of the fifth line's end, at 104. Each further 21 characters then end
  // one line lower: 125 on the sixth, 146 on the seventh and 167 on the eighth, which gives 41, 82
  // and 123.
  scene.StartRoutine(dialog->RevealNextChars(5 * lineLength - 1, 0, {}));
  Frames(2);
  std::vector<float> positions{scroller.Position()};
  for (int line = 5; line <= 7; ++line) {
    scene.StartRoutine(dialog->RevealNextChars(lineLength, 0, {}));
    Frames(2);
    positions.push_back(scroller.Position());
  }
  EXPECT_THAT(positions, ElementsAre(0, 41, 82, 123));
}

TEST_F(StorySceneTest, ARightToLeftLineRevealsFromItsRight) {
  Play("@Stop");
  // The test sets no language, so the direction has to come from the words themselves; the plain
  // words at the end turn it back.
  dialog->SetText("مرحبا بك");
  Frames(2);
  ASSERT_TRUE(dialog->revealBehaviour.rightToLeft);
  scene.StartRoutine(dialog->RevealNextChars(1, 0, {}));
  Frames(2);
  const RevealableChar first = dialog->revealBehaviour.GetCharacterAt(0);
  const RevealableChar last = dialog->revealBehaviour.GetCharacterAt(dialog->lastVisibleCharIndex);
  EXPECT_GT(first.originX, last.originX);
  dialog->SetText("Plain words");
  EXPECT_FALSE(dialog->revealBehaviour.rightToLeft);
}

// A ligature stands for two characters: the "لا" of "ولا", which ends a line here, shows with them once typed out, and
// while the line is typed the shown part is all that comes before the reveal's edge, each cluster whole.
TEST_F(StorySceneTest, AnArabicLineRevealsByClustersAndShowsEveryOneOnceTypedOut) {
  Locale::Get().SetLanguage(Lang::Arabic);
  Play("@Stop");
  dialog->SetText("لن يستطيع الجمهور الهتاف بهذا. الأحرف من A إلى Z فقط، ولا كلمات بذيئة.");
  Frames(2);
  const TextLayout& layout = dialog->Layout();
  // The text has to wrap, or no ligature would stand at a line's end.
  ASSERT_GT(layout.lineCount, 1);
  const auto ligature = std::find_if(layout.clusters.begin(), layout.clusters.end(),
                                     [](const TextLayout::Cluster& cluster) { return cluster.count == 2; });
  ASSERT_NE(ligature, layout.clusters.end());
  const auto opacities = [&] {
    std::vector<float> all;
    for (int c = 0; c < static_cast<int>(layout.clusters.size()); ++c) all.push_back(dialog->OpacityOf(c));
    return all;
  };

  // The text is longer than 30 characters, so its last cluster stays hidden however far this
  // reveal gets. Half a second in, the first one already shows.
  scene.StartRoutine(dialog->RevealNextChars(30, 1, {}));
  RunFor(0.5);
  const std::vector<float> typing = opacities();
  EXPECT_GT(typing.front(), 0);
  EXPECT_EQ(typing.back(), 0);
  // Read from the end, the opacities may not fall: 1, 1, 0.4, 0 along the text passes, and 1, 0, 1
  // fails.
  EXPECT_TRUE(std::is_sorted(typing.rbegin(), typing.rend())) << "a cluster shows after one that is still hidden";

  dialog->SetRevealProgress(1);
  Frames(2);
  for (const float opacity : opacities()) EXPECT_EQ(opacity, 1);
  // The language is shared through Locale::Get(), so it is put back for whatever runs next.
  Locale::Get().SetLanguage(Lang::English);
}

TEST_F(StorySceneTest, APickedChoiceGoesItsWayAndReports) {
  // The dot in "Mood.calm" parts the report's choice from its value. The second choice has no
  // report, and the Stop keeps the script from running on into "stay" before a pick.
  Play(R"(@reportChoice "Stay a while" goto:.stay report:Mood.calm
@reportChoice "Go loud" goto:.loud
@Stop
# stay
Mira: Then we stay.
# loud
Mira: Loud it is.)");
  RunFor(1);
  Tap("ChoiceBtn");  // the first
  RunFor(1);
  EXPECT_EQ(dialog->GetText(), "Then we stay.");
  EXPECT_THAT(flow.calls, ElementsAre("report Mood calm"));
  RunFor(1);
  EXPECT_FALSE(Part("ChoicePanelDefault")->ActiveSelf());
}

TEST_F(StorySceneTest, TheNameIsAskedForCheckedAndKept) {
  // A refused name falls through to Mira's line and the Goto, which asks again; an accepted one
  // jumps to "named", where it is saved and then used as the speaker.
  Play(R"(# start
@input PlayerName summary:"What do they call you?" value:Mira
@Stop
@CheckPlayerNameGoto .named CheckName:{PlayerName}
Mira: That name won't do.
@Goto .start
# named
@SaveStrVar save:PlayerName.{PlayerName}
{PlayerName}: Hello.)");
  ASSERT_TRUE(Part("NameInputPanel")->ActiveSelf());
  EXPECT_EQ(Part("SummaryText")->Get<Text>()->GetText(), "What do they call you?");
  Ref<InputField> field = Part("NameField")->Get<InputField>();
  EXPECT_EQ(field->GetText(), "Mira");

  field->SetText("M1ra");
  Tap("SubmitBtn");
  RunFor(3);
  EXPECT_EQ(dialog->GetText(), "That name won't do.");
  Tap("TapArea");
  Tap("TapArea");
  RunFor(1);

  ASSERT_TRUE(Part("NameInputPanel")->ActiveSelf());
  // A name that looks like a command must reach the check whole, as one value: neither its space
  // nor its @Goto may be read as script.
  field->SetText("Mira @Goto start");
  Tap("SubmitBtn");
  RunFor(3);
  EXPECT_EQ(dialog->GetText(), "That name won't do.");
  Tap("TapArea");
  Tap("TapArea");
  RunFor(1);

  field->SetText("Nova");
  Tap("SubmitBtn");
  RunFor(3);
  EXPECT_EQ(Speaker(), "Nova");
  // Each submitted name is checked once, and only the accepted one is saved.
  EXPECT_THAT(flow.calls, ElementsAre("name M1ra", "name Mira @Goto start", "name Nova", "save PlayerName=Nova"));
}

TEST_F(StorySceneTest, CommandsAskTheFlowForWhatTheirLinesSay) {
  struct Case {
    const char* line;
    std::vector<std::string> calls;
  };
  // Several rows pin what happens when a part is left out: a PreAndNext with one stage sets none,
  // a SaveStrVar without a value saves nothing, and a bare Loding means false. Scene names match
  // in any case, as MENU shows, while a scene such as Arcade brings up the loading screen and
  // nothing more. An empty name is never put to the flow.
  const std::vector<Case> cases = {
      {"@SaveStage stage:bridge loading:true passedLevel:true", {"stage bridge", "passed", "loading true"}},
      {"@SaveStage stage:completeAll", {"stage completeAll", "loading false"}},
      {"@Loding active:true", {"loading true"}},
      {"@Loding", {"loading false"}},
      {"@NextStory", {"loading true", "next"}},
      {"@SaveStrVar save:Sponsor.Nova", {"save Sponsor=Nova"}},
      {"@SaveStrVar save:Sponsor", {}},
      {"@ChangeScene", {}},
      {"@ChangeScene Arcade", {"loading true"}},
      {"@ChangeScene MENU", {"loading true", "menu"}},
      {"@ChangeScene game PreAndNext:retry.won",
       {"stages retry won", "loading true", "game", "overlay false 1 null null"}},
      {"@ChangeScene game PreAndNext:retry", {"loading true", "game", "overlay false 1 null null"}},
      {"@ChangeScene game Level:28 IsReplace:true XWatch:3 Sponsor:Nova ExtraDanMu:Fans",
       {"loading true", "game 28", "overlay true 3 Nova Fans"}},
      {"@CheckPlayerNameGoto .end CheckName:\"\"\nMira: No name.", {}},
  };
  for (const Case& c : cases) {
    flow.calls.clear();
    // The "end" label is there for the row that jumps to it, and the Stops keep a script from
    // running past its row.
    Play(fmt::format("{}\n@Stop\n# end\n@Stop", c.line));
    EXPECT_EQ(flow.calls, c.calls) << c.line;
    // The runtime is the same for every row, so the stopped script is ended before the next Play
    // initialises it again.
    runtime.Teardown();
  }
}

TEST_F(StorySceneTest, ScriptsOutsideTheStorySceneChangeNothing) {
  // With no flow set, the story's commands must be passed over and the script must go on to its
  // line, even after a ChangeScene.
  IStoryFlow::Instance = nullptr;
  Play("@SaveStage stage:bridge\n@ChangeScene game\nMira: Still here.");
  RunFor(1);
  EXPECT_EQ(dialog->GetText(), "Still here.");
  EXPECT_THAT(flow.calls, IsEmpty());
}

// The dialogue box typing a line, under two choices: what is drawn of the line grows with its reveal, and the
// choices stand clear of the box.
class StoryScenePicture : public DrawingTest {
 protected:
  // The pixels inside the element that are lighter than the box behind the words.
  static int InkIn(const Bitmap& picture, Object& element) {
    constexpr int kLight = 160;
    const Rect area = element.Rectangle().WorldRect();
    int ink = 0;
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.Max().y); ++y) {
      for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.Max().x); ++x) {
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
        // World y grows upwards and the bitmap's rows run downwards, so y = 0 reads the last row.
        const uint8_t* pixel = &picture.bytes[picture.Offset(x, picture.height - 1 - y)];
        // The darkest channel decides, so a strong neon colour such as 255, 40, 200 doesn't count
        // as ink, while a near-white 200, 190, 180 does.
        ink += std::min({pixel[0], pixel[1], pixel[2]}) > kLight;
      }
    }
    return ink;
  }
};

TEST_F(StoryScenePicture, DialogueAndChoices) {
  const Ref<Object> backdrop = NeonBackdrop().Instantiate();
  const Ref<Object> screen =
      kit::Screen(
          "Story",
          {kit::Layer("Choices"),
           kit::Page(
               "Page",
               {DialogueBoxTemplate().Anchors(anchor::kBottomLeft, anchor::kBottomRight).Pivot(anchor::kBottom)})})
          .Instantiate();
  ScriptRuntime& runtime = ScriptRuntime::Get();
  runtime.ui.dialogue = screen->GetBelow<DialogueBox>("DialogueBox");
  const Ref<Object> choices = screen->FindBelow("Choices");
  runtime.choices.makeView = [choices](std::string_view id) { return AddChoicePanel(*choices, id); };
  AddStoryCommands(runtime.commands);
  Owner scene;
  // No Stop follows the choices, so the line types while they are on offer. The two labels at the
  // end give the choices somewhere to go.
  scene.StartRoutine(runtime.Initialise(std::make_shared<MemoryScripts>(std::map<std::string, std::string>{
      {"Chapter",
       "@reportChoice \"Play it safe\" goto:.safe\n@reportChoice \"Go loud\" goto:.loud\n"
       "Mira: The crowd is restless tonight. Do we open with the slow song, or do we hit them with "
       "everything we have got from the very first beat?\n# safe\n# loud"}})));
  Frames(2);
  scene.StartRoutine(runtime.player.PreloadAndPlay("Chapter", ""));
  RunFor(1.5);
  const Ref<NewDialog> words = screen->GetBelow<NewDialog>("DialogText");
  ASSERT_TRUE(words->Revealing());
  EXPECT_GT(words->GetRevealProgress(), 0.2f);
  // Below 0.8 the whole line has over 1 / 0.8 = 1.25 times the characters shown so far, which is
  // what the 5 / 4 in the last comparison rests on.
  EXPECT_LT(words->GetRevealProgress(), 0.8f);
  const int typing = InkIn(Shot("story-dialogue"), words->object);

  const Rect box = screen->FindBelow("DialogueBox")->Rectangle().WorldRect();
  std::vector<std::string> offered;
  // The panel has a "Choices" of its own that holds the buttons, so the search starts from the
  // layer's first child and not from the layer of the same name.
  for (const Ref<Object>& button : choices->Child(0).FindBelow("Choices")->Children()) {
    offered.push_back(button->GetBelow<Text>("Text")->GetText());
    const Rect place = button->Rectangle().WorldRect();
    EXPECT_GT(place.min.y, box.Max().y) << offered.back() << " stands above the box";
    EXPECT_GE(place.min.x, 0);
    EXPECT_LE(place.Max().x, 540);
  }
  EXPECT_THAT(offered, ElementsAre("Play it safe", "Go loud"));

  runtime.player.Continue();  // a tap shows all of it
  Frames(2);
  EXPECT_EQ(words->GetRevealProgress(), 1);
  const int shown = InkIn(Shot("story-dialogue-shown"), words->object);
  EXPECT_GT(typing, 0) << "the revealed part is drawn";
  EXPECT_GT(shown, typing * 5 / 4) << "the part still to come isn't";
  runtime.Teardown();
}

}  // namespace
}  // namespace marvolune
