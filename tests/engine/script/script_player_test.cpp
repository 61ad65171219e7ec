/*
 * Plays short scripts through the runtime and compares what reached the scene, a transcript of
 * lines, with what was expected. A table covers the plays that need only scripts, a starting label
 * and a list of steps; one parameterised test runs its entries through the fixture's Play and Run.
 * The tests after it run frames by hand, because they check moments between steps: half-typed
 * text, a teardown during a command, one script displacing another. They share the fixture's
 * runtime, scene and transcript, and the runtime must be initialised, by Play or by hand, before a
 * script can be read.
 */
#include <gmock/gmock.h>

#include "engine/locale/locale.h"
#include "script_test.h"

namespace engine {
namespace {

// A play of scripts: the first of them from `label`, then the steps, and what the scene showed.
struct PlayCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold nothing
  // but letters, digits and underscores.
  std::string name;
  // Play starts the first script in the map's order, which is by name, so the script to start
  // needs the smallest name, here "a".
  std::map<std::string, std::string> scripts;
  // Empty starts at the script's first line.
  std::string label;
  // Written as a verb and its argument, as Run reads them: "tap", "pick 1", "submit Mood=calm",
  // "wait 5".
  std::vector<std::string> steps;
  // The whole transcript from Play onwards, so a line too many fails the case as surely as a
  // missing one.
  Transcript shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages; without
// it a case would appear as a dump of bytes.
void PrintTo(const PlayCase& play, std::ostream* out) { *out << play.name; }

// ScriptTest is already a fixture, so only the parameter interface is added to it.
class ScriptPlayerTest : public ScriptTest, public testing::WithParamInterface<PlayCase> {};

// The comparison comes once, after the last step: it checks the order of the lines, not which step
// brought each of them.
TEST_P(ScriptPlayerTest, ShowsWhatTheScriptSays) {
  const PlayCase& play = GetParam();
  Play(play.scripts, play.label);
  Run(play.steps);
  EXPECT_EQ(transcript, play.shown);
}

// Take the choice that runs its lines. The first @Choice shows the panel over its 0.5 s and lists
// "Left"; the second finds the panel shown, so it only lists "Left|Right". "wait 5" adds nothing,
// as the script rests at @Stop. "pick 1" counts from zero and takes Right: Side is set before the
// `do` lines run, which gives "note right" and "note again", then the panel is hidden, and only
// then does the script resume after the stop.
const PlayCase kPlays[] = {
    {"DialogueWaitsForATapAndCommentsAndLabelsShowNothing",
     {{"a", "; who speaks\n# start\nMira: Hello.\n\nThe lights go down.\nMira: Ready?"}},
     "",
     {"tap"},
     {"Mira: Hello.", "The lights go down."}},
    {"StartsAtALabelOrAtItsFirstLine", {{"a", "@Note first\n# later\n@Note later"}}, "later", {}, {"note later"}},
    {"GotoMovesWithinAScriptAndToAnother",
     {{"a", "@Goto .skip\n@Note skipped\n# skip\n@Goto b.there\n@Note never"},
      {"b", "@Note \"b's first\"\n# there\n@Note \"b's there\"\n@Goto c"},
      {"c", "@Note \"c's first\""}},
     "",
     {},
     {"note b's there", "note c's first"}},
    {"GosubComesBackToTheLineAfterItAndNests",
     {{"a", "@Gosub .outer\n@Note back\n@Goto .end\n# outer\n@Gosub b.inner\n@Note \"outer done\"\n@Return\n# end"},
      {"b", "# inner\n@Note inner\n@Return"}},
     "",
     {},
     {"note inner", "note outer done", "note back"}},
    {"AReturnWithoutAGosubGoesOn", {{"a", "@Return\n@Note on"}}, "", {}, {"note on"}},
    {"AGotoToAMissingLabelGoesOn", {{"a", "@Goto .nowhere\n@Note on"}}, "", {}, {"note on"}},
    {"AFalseShouldExecuteSkipsToTheNextLine",
     {{"a", "@Note one when:false\n@Note two when:TRUE"}},
     "",
     {},
     {"note two"}},
    {"VariablesArePutInAfterReadingSoATypedCommandStaysText",
     {{"a",
       "@Ask PlayerName summary:\"Your name?\" value:Mira\n@Stop\n{PlayerName}: I'm {PlayerName}.\n"
       "@Note {PlayerName}\n@SetCustomVariable Copy={PlayerName}\n@Note \"copy={Copy} {Missing} \\{PlayerName}\""}},
     "",
     {"submit PlayerName=Mira @Goto x\n@Note {Copy}", "tap"},
     {"input PlayerName|Your name?|Mira|true", "Mira @Goto x\n@Note {Copy}: I'm Mira @Goto x\n@Note {Copy}.",
      "note Mira @Goto x\n@Note {Copy}", "note copy=Mira @Goto x\n@Note {Copy} {Missing} {PlayerName}"}},
    {"AnInputWaitsAtTheStopUntilSubmitted",
     {{"a", "@Ask Mood play:false\n@Stop\n@Note {Mood}"}},
     "",
     {"wait 5", "submit Mood=calm"},
     {"input Mood|||false", "note calm"}},
    {"AChoiceRunsItsLinesThenItsActionThenClearsAndResumes",
     {{"a",
       "@Choice Left goto:.left time:0.5\n@Choice Right set:Side=right do:\"@Note {Side}\",,\"@Note again\"\n"
       "@Stop\n@Note \"after the stop\"\n@Goto .end\n# left\n@Note \"went left\"\n# end"}},
     "",
     {"wait 5", "pick 1"},
     {"show choices over 0.5s", "choices Left", "choices Left|Right", "note right", "note again",
      "hide choices over 0s", "note after the stop"}},
    {"APickedChoiceRunsItsLinesThenItsActionThenClears",
     {{"a", "@Report Brave do:\"@Note lines\"\n@Stop\n@Note resumed"}},
     "",
     {"pick 0"},
     {"show choices over 0.3s", "choices Brave", "note lines", "report Brave", "hide choices over 0s", "note resumed"}},
    {"AChoiceThatGoesSomewhereResumesThere",
     {{"a", "@Choice Left goto:.left\n@Choice Right\n@Stop\n@Note \"after the stop\"\n# left\n@Note \"went left\""}},
     "",
     {"pick 0"},
     {"show choices over 0.3s", "choices Left", "choices Left|Right", "hide choices over 0s", "note went left"}},
    {"APickAnswersTheLineThatAsks",
     {{"a", "@Choice Left goto:.left show:false\nMira: Which way?\n@Stop\n# left\n@Note left"}},
     "",
     {"pick 0"},
     {"choices Left", "Mira: Which way?", "note left"}},
    {"AChoicesLabelStaysInTheScriptThatOfferedIt",
     {{"a", "@Choice Back goto:.there show:false\n@Goto b\n# there\n@Note \"a's there\""},
      {"b", "@Stop\n# there\n@Note \"b's there\""}},
     "",
     {"pick 0"},
     {"choices Back", "note a's there"}},
    {"AChoiceThatDoesntPlayOnLeavesTheScriptWaiting",
     {{"a", "@Choice Stay play:false show:false\n@Stop\n@Note never"}},
     "",
     {"pick 0"},
     {"choices Stay"}},
    {"AGosubChoiceComesBackAfterTheStop",
     {{"a", "@Choice Aside gosub:.aside\n@Stop\n@Note back\n@Goto .end\n# aside\n@Note aside\n@Return\n# end"}},
     "",
     {"pick 0"},
     {"show choices over 0.3s", "choices Aside", "hide choices over 0s", "note aside", "note back"}},
    {"PicturesGoToTheStage",
     {{"a", "@Back Hall\n@Char Mira.smile time:0\n@Char Mira visible:false"}},
     "",
     {},
     {"back Hall 0.4s", "char Mira smile shown 0s", "char Mira  hidden 0.4s"}},
};

// Names each test after its case, as in
// Plays/ScriptPlayerTest.ShowsWhatTheScriptSays/PicturesGoToTheStage, where GoogleTest would
// otherwise number them.
INSTANTIATE_TEST_SUITE_P(Plays, ScriptPlayerTest, testing::ValuesIn(kPlays),
                         [](const testing::TestParamInfo<PlayCase>& info) { return info.param.name; });

using ScriptPlayerFlowTest = ScriptTest;

// The script is played twice: at the usual speed to check what is asked of the text, then slowly
// enough to catch the typing half done.
TEST_F(ScriptPlayerFlowTest, ATapWhileTypingShowsAllAndTheNextGoesOn) {
  Play({{"a", "Zoë: 你好, 世界!\nAnd on."}});
  // Zoë's seven characters take 7 / 40 s: three frames in, she is still typing.
  MonospaceText& text = printer.text;
  // Characters are counted, not bytes: four Chinese characters, a comma, a blank and an
  // exclamation mark make 7, though they take 15 bytes in UTF-8.
  ASSERT_EQ(text.counts, std::vector{7});
  ASSERT_EQ(transcript, Transcript{"Zoë: 你好, 世界!"});

  transcript.clear();
  // At 4 characters a second the line needs 7 / 4 = 1.75 s, so the 20 frames below end inside it,
  // with the first character the last one shown.
  runtime.player.revealCharsPerSecond = 4;
  scene.StartRoutine(runtime.player.PreloadAndPlay("a", ""));
  Frames(20);
  EXPECT_TRUE(text.Revealing());
  EXPECT_GT(text.GetRevealProgress(), 0);
  EXPECT_LT(text.GetRevealProgress(), 1);
  EXPECT_EQ(text.GetLastRevealedChar(), U'你');

  // The first Continue only completes the reveal. The five frames after it prove that it was not
  // also taken as the tap that moves on, which would have brought "And on.".
  runtime.player.Continue();
  EXPECT_EQ(text.GetRevealProgress(), 1);
  EXPECT_EQ(text.GetLastRevealedChar(), U'!');
  Frames(5);
  EXPECT_EQ(transcript, Transcript{"Zoë: 你好, 世界!"});

  runtime.player.Continue();
  Frames(2);
  EXPECT_EQ(transcript, (Transcript{"Zoë: 你好, 世界!", "And on."}));
}

// A term is the script's name, the label above the text if there is one, and the text's number
// below that label. "Untranslated." is therefore Script/a/start/1 and the summary of @Ask
// Script/a/start/2. Variables are filled into the translation, and a text without one is shown as
// written.
TEST_F(ScriptPlayerFlowTest, TextsAndArgumentsComeFromTheTermsWhenTheyHaveThem) {
  Locale::Get().SetTranslation("Script/a/1", Lang::English, "Bonjour, {PlayerName}!");
  Locale::Get().SetTranslation("Script/a/start/2", Lang::English, "Votre nom ?");
  runtime.variables.Set("PlayerName", "Mira");
  Play({{"a", "Hello, {PlayerName}!\n# start\nUntranslated.\n@Ask PlayerName summary:\"Your name?\""}});
  Run({"tap", "tap"});
  EXPECT_EQ(transcript, (Transcript{"Bonjour, Mira!", "Untranslated.", "input PlayerName|Votre nom ?||true"}));
}

TEST_F(ScriptPlayerFlowTest, TeardownCancelsTheAwaitedCommandAndForgetsEverything) {
  runtime.variables.Set("PlayerName", "Mira");
  // Play runs for less than the 10 s of @Wait, so the command is still being awaited and the
  // player is Running.
  Play({{"a", "@Choice Later\n@Wait 10\n@Note never"}});
  EXPECT_EQ(runtime.player.GetState(), ScriptPlayer::State::Running);
  // Drops the lines of the offered choice, so that what follows comes from the teardown alone.
  transcript.clear();

  runtime.Teardown();
  EXPECT_FALSE(runtime.Initialised());
  // The player is Idle at once, before another frame has run.
  EXPECT_EQ(runtime.player.GetState(), ScriptPlayer::State::Idle);
  Frames(2);
  EXPECT_EQ(transcript, Transcript{"cancelled"});
  EXPECT_EQ(runtime.variables.Find("PlayerName"), nullptr);
  EXPECT_FALSE(runtime.choices.Find(runtime.choices.defaultHandlerId));
  // Longer than the wait that was cut off: a command that had survived would write "waited" by
  // now, and a script that went on would write its note.
  RunFor(12);
  EXPECT_EQ(transcript, Transcript{"cancelled"});

  // Played again without initialising, the script can't be read.
  scene.StartRoutine(runtime.player.PreloadAndPlay("a", ""));
  Frames(2);
  EXPECT_EQ(runtime.player.GetState(), ScriptPlayer::State::Idle);
  EXPECT_THAT(runtime.player.lastError, testing::HasSubstr("not initialised"));
}

// Initialises and plays by hand, a frame at a time, since Play would run on until the choice had
// been added. The teardown has to fall between the making of the handler and the adding of the
// choice; the empty transcript shows that the view was neither shown nor given a choice.
TEST_F(ScriptPlayerFlowTest, AChoiceOfferedWhileTheRuntimeIsTornDownIsNotAdded) {
  source = std::make_shared<MemoryScripts>(std::map<std::string, std::string>{{"a", "@Choice Soon"}});
  scene.StartRoutine(runtime.Initialise(source));
  Frames(1);
  scene.StartRoutine(runtime.player.PreloadAndPlay("a", ""));
  Frames(1);
  ASSERT_TRUE(runtime.choices.Find(runtime.choices.defaultHandlerId));  // made, and given a frame
  runtime.Teardown();
  Frames(2);
  EXPECT_EQ(transcript, Transcript{});
}

// Teardown is called from within @Leave's own Execute. The command then still finds the variable,
// though the runtime already counts as torn down, hence "torn down Mira"; the variables are gone
// once it has returned.
TEST_F(ScriptPlayerFlowTest, ATeardownAskedForInsideACommandIsTakenOnceItReturns) {
  runtime.variables.Set("PlayerName", "Mira");
  Play({{"a", "@Leave\n@Note never"}});
  EXPECT_EQ(transcript, Transcript{"left, torn down Mira"});
  EXPECT_EQ(runtime.variables.Find("PlayerName"), nullptr);
  EXPECT_EQ(runtime.player.GetState(), ScriptPlayer::State::Idle);
}

// @Next starts b while a's command is still running. The runtime stays as it was until the command
// returns, so the line says "initialised Mira"; then b plays and a never gets to its next line.
TEST_F(ScriptPlayerFlowTest, ANewScriptAskedForInsideACommandStartsOnceItReturns) {
  runtime.variables.Set("PlayerName", "Mira");
  Play({{"a", "@Next b\n@Note never"}, {"b", "@Note \"b plays\"\n@Stop"}});
  EXPECT_EQ(transcript, (Transcript{"asked for b, initialised Mira", "note b plays"}));
  EXPECT_EQ(runtime.player.CurrentScript()->name, "b");
  EXPECT_EQ(runtime.player.GetState(), ScriptPlayer::State::Waiting);
}

// No tap is given: starting b is enough to end the wait. Ended means that b ran past its last
// line, where a script resting at @Stop would be Waiting.
TEST_F(ScriptPlayerFlowTest, AnotherScriptEndsAPrintWaitingForATap) {
  Play({{"a", "Waiting for a tap.\n@Note never"}, {"b", "@Note \"b plays\""}});
  scene.StartRoutine(runtime.player.PreloadAndPlay("b", ""));
  Frames(3);
  EXPECT_EQ(transcript, (Transcript{"Waiting for a tap.", "note b plays"}));
  EXPECT_EQ(runtime.player.GetState(), ScriptPlayer::State::Ended);
}

// That Play returns at all is the main check: if the loop ran without giving way, the first frame
// would never end.
TEST_F(ScriptPlayerFlowTest, AScriptThatLoopsWithoutWaitingLetsTheFramesGoOn) {
  Play({{"a", "# loop\n@SetCustomVariable Looping=yes\n@Goto .loop"}});
  EXPECT_EQ(runtime.player.GetState(), ScriptPlayer::State::Running);
  EXPECT_EQ(*runtime.variables.Find("Looping"), "yes");
}

TEST_F(ScriptPlayerFlowTest, AScriptThatCantBeReadOrPlayedFromItsLabelFails) {
  // "a" sorts before "broken", so Play starts with a good script; a faulty one beside it does not
  // stop the runtime from initialising.
  Play({{"a", "@Note a"}, {"broken", "@Note fine\n@Nope\n# twice\n# twice"}});
  const std::pair<std::string, std::string> plays[] = {
      {"broken", "broken line 2: there is no command @Nope"},
      {"missing", "no script missing"},
      {"../a", "\"../a\" is not a script's name"},
  };
  for (const auto& [name, error] : plays) {
    scene.StartRoutine(runtime.player.PreloadAndPlay(name, ""));
    Frames(3);
    EXPECT_EQ(runtime.player.lastError, error);
  }
  EXPECT_TRUE(log.Contains("broken line 4: the label twice comes twice"));
  // The script itself reads well here, so the failure comes from the label.
  scene.StartRoutine(runtime.player.PreloadAndPlay("a", "nowhere"));
  Frames(1);
  EXPECT_EQ(runtime.player.lastError, "a has no label nowhere");
}

// A failed start leaves the runtime ready for another try with the same source.
TEST_F(ScriptPlayerFlowTest, InitialisingFailsWhenTheScriptsCantBeRead) {
  auto unreadable = std::make_shared<MemoryScripts>(std::map<std::string, std::string>{{"a", "@Note a"}});
  unreadable->readable = false;
  scene.StartRoutine(runtime.Initialise(unreadable));
  Frames(2);
  EXPECT_FALSE(runtime.Initialised());
  EXPECT_TRUE(log.Contains("The scripts can't be read: unreadable"));

  unreadable->readable = true;
  scene.StartRoutine(runtime.Initialise(unreadable));
  // Open answers a frame after it is asked, so starting the routine is not yet enough.
  EXPECT_FALSE(runtime.Initialised());
  Frames(1);
  EXPECT_TRUE(runtime.Initialised());
  EXPECT_EQ(runtime.ScriptNames(), std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace engine
