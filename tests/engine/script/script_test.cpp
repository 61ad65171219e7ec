/*
 * Gives the script tests a scene that writes down what it is told, a few commands and a source of
 * scripts held in memory. The constructor hooks them into the runtime; Play initialises it and
 * starts a script, and Run then acts as the person playing. Commands that write to the transcript
 * find it through ScriptTest::current, so one fixture at a time can be in use. The source and the
 * waiting command go by frames, so they get on only while a test runs some.
 */
#include "script_test.h"

#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/script/built_in_commands.h"

namespace engine {
namespace {

class Note : public ScriptCommand {
 public:
  static constexpr std::string_view kAlias = "Note";
  // With when:false the line is passed over without a trace in the transcript.
  bool ShouldExecute() override { return when.Value(); }
  Routine Execute(CancellationToken) override {
    ScriptTest::current->transcript.push_back("note " + text.ValueOr(""));
    co_return;
  }

  Parameter<std::string> text{*this, "text", {.nameless = true}};
  Parameter<bool> when{*this, "when", {}, true};
};

// Looks at the clock once a frame and ends when the time is up or the token is cancelled. It
// writes a line either way, which lets a test see that a cancelled command did run to its end.
class Pause : public ScriptCommand {
 public:
  static constexpr std::string_view kAlias = "Wait";
  Routine Execute(CancellationToken token) override {
    const double end = Time::Now() + seconds.Value();
    while (Time::Now() < end && !token.CancellationRequested()) co_await NextFrame();
    ScriptTest::current->transcript.push_back(token.StopAsSoonAsPossible() ? "cancelled" : "waited");
  }

  Parameter<float> seconds{*this, "seconds", {.nameless = true, .required = true}};
};

// Only opens the input and finishes at once; it is the @Stop after it in the script that waits for
// the answer.
class Ask : public ScriptCommand {
 public:
  static constexpr std::string_view kAlias = "Ask";
  Routine Execute(CancellationToken) override {
    // Without an input panel the command does nothing.
    if (IVariableInput* panel = Runtime().ui.variableInput.Get()) {
      panel->Show({variable.Value(), summary.ValueOr(""), value.ValueOr(""), play.Value()});
    }
    co_return;
  }

  Parameter<std::string> variable{*this, "variable", {.nameless = true, .required = true}};
  Parameter<std::string> summary{*this, "summary", {.localisable = true}};
  Parameter<std::string> value{*this, "value", {.localisable = true}};
  Parameter<bool> play{*this, "play", {}, true};
};

// A choice with an action of its own, as the game's choices that report what was picked.
class Report : public AddChoiceCommand {
 public:
  static constexpr std::string_view kAlias = "Report";
  Routine Execute(CancellationToken token) override {
    // The line is put together when the choice is offered and kept in the action, which therefore
    // needs nothing of the command when the choice is picked.
    return Offer(std::move(token),
                 [line = "report " + summary.ValueOr("")] { ScriptTest::current->transcript.push_back(line); });
  }
};

// Tells how the runtime looks from inside a running command, before anything put off until its
// return has happened.
std::string Seen(const ScriptRuntime& runtime) {
  const std::string* name = runtime.variables.Find("PlayerName");
  return fmt::format("{} {}", runtime.Initialised() ? "initialised" : "torn down", name ? *name : "no name");
}

class Leave : public ScriptCommand {
 public:
  static constexpr std::string_view kAlias = "Leave";
  Routine Execute(CancellationToken) override {
    // Torn down first and described afterwards, so the line shows what a command still finds after
    // its own call.
    Runtime().Teardown();
    ScriptTest::current->transcript.push_back("left, " + Seen(Runtime()));
    co_return;
  }
};

class Next : public ScriptCommand {
 public:
  static constexpr std::string_view kAlias = "Next";
  Routine Execute(CancellationToken) override {
    // Asks for the other script while this command is still running; the line below is written
    // before that script shows anything.
    ScriptTest::current->scene.StartRoutine(Runtime().player.PreloadAndPlay(script.Value(), ""));
    ScriptTest::current->transcript.push_back("asked for " + script.Value() + ", " + Seen(Runtime()));
    co_return;
  }

  Parameter<std::string> script{*this, "script", {.nameless = true, .required = true}};
};

}  // namespace

// Set by the constructor and cleared by the destructor.
ScriptTest* ScriptTest::current = nullptr;

Routine MemoryScripts::Open(std::shared_ptr<SourceReply> reply) {
  // Waits a frame first, so that a test can look at the runtime before the answer is there.
  co_await NextFrame();
  reply->ok = readable;
  if (!readable) reply->error = "unreadable";
  for (const auto& [name, text] : texts) reply->names.push_back(name);
}

// The name is taken by value, so the coroutine keeps its own copy across the wait.
Routine MemoryScripts::Read(std::string name, std::shared_ptr<SourceReply> reply) {
  co_await NextFrame();
  const auto found = texts.find(name);
  reply->ok = found != texts.end();
  if (reply->ok) {
    reply->text = found->second;
  } else {
    reply->error = "no script " + name;
  }
}

void TestChoices::ChangeVisibility(bool shown, float seconds, Ease) {
  visible = shown;
  _transcript.push_back(fmt::format("{} choices over {}s", shown ? "show" : "hide", seconds));
}

void TestChoices::ShowChoices(const ChoiceHandler& handler) {
  std::vector<std::string> summaries;
  for (const ChoiceRecord& choice : handler.Choices()) summaries.push_back(choice.summary);
  // Nothing is written for an empty list, so clearing the choices leaves no bare "choices" line.
  if (!summaries.empty()) _transcript.push_back(fmt::format("choices {}", fmt::join(summaries, "|")));
}

void TestInput::Show(VariableInputRequest request) {
  _transcript.push_back(fmt::format("input {}|{}|{}|{}", request.variable, request.summary, request.predefinedValue,
                                    request.playOnSubmit));
}

void TestStage::ShowBackground(std::string picture, float seconds) {
  _transcript.push_back(fmt::format("back {} {}s", picture, seconds));
}

void TestStage::ShowSpeakerPicture(std::string speaker, std::string picture, bool visible, float seconds) {
  // An empty picture leaves two blanks in a row, as in "char Mira  hidden 0.4s".
  _transcript.push_back(fmt::format("char {} {} {} {}s", speaker, picture, visible ? "shown" : "hidden", seconds));
}

ScriptTest::ScriptTest() {
  current = this;
  runtime.commands.Add<Note>();
  runtime.commands.Add<Ask>();
  runtime.commands.Add<Report>();
  runtime.commands.Add<Pause>();
  runtime.commands.Add<Leave>();
  runtime.commands.Add<Next>();
  // The runtime gets pointers to the fixture's own members, which must outlive their use by it.
  runtime.ui = {&printer, &input, &stage};
  // Whatever handler asks, it gets the same view, so all choices end up in one transcript.
  runtime.choices.makeView = [](std::string_view) { return Ref<IChoiceView>(&current->choices); };
}

ScriptTest::~ScriptTest() { current = nullptr; }

void ScriptTest::Play(std::map<std::string, std::string> scripts, std::string label) {
  // Copied before the map is moved from on the next line. The map must hold at least one script.
  const std::string first = scripts.begin()->first;
  source = std::make_shared<MemoryScripts>(std::move(scripts));
  scene.StartRoutine(runtime.Initialise(source));
  // The source takes a frame to answer, and no script can be read before it has.
  Frames(2);
  ASSERT_TRUE(runtime.Initialised());
  scene.StartRoutine(runtime.player.PreloadAndPlay(first, std::move(label)));
  RunFor(3);
}

void ScriptTest::Run(const std::vector<std::string>& steps) {
  for (const std::string& step : steps) {
    // A verb without an argument has no blank: for "tap" the search fails, `blank` becomes 3, and
    // `rest` starts at 3 and is empty. Without the clamp on its start, substr would throw. "pick
    // 1" gives "pick" and "1".
    const size_t blank = std::min(step.find(' '), step.size());
    const std::string verb = step.substr(0, blank), rest = step.substr(std::min(blank + 1, step.size()));
    if (verb == "wait") {
      RunFor(ParseDouble(rest).value());
      // Skips the RunFor at the end of the loop, so a wait lasts just as long as it says.
      continue;
    }
    if (verb == "tap") {
      runtime.player.Continue();
    } else if (verb == "pick") {
      EXPECT_TRUE(Handler().Pick(ParseInt(rest).value())) << step;
    } else if (verb == "submit") {
      // Splits at the first equals sign, so the value may hold others, as well as blanks and line
      // breaks.
      const size_t equals = rest.find('=');
      runtime.player.SubmitInput(rest.substr(0, equals), rest.substr(equals + 1), true);
    } else if (verb == "teardown") {
      runtime.Teardown();
    } else {
      // Marks the test as failed but carries on with the remaining steps.
      ADD_FAILURE() << "No step " << step;
    }
    RunFor(3);
  }
}

ChoiceHandler& ScriptTest::Handler() {
  const Ref<ChoiceHandler> handler = runtime.choices.Find(runtime.choices.defaultHandlerId);
  // Throwing lets the method return a reference; GoogleTest reports the exception as a failure of
  // the test.
  if (!handler) throw std::logic_error("No choices are on offer");
  return *handler;
}

}  // namespace engine
