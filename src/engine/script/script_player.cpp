/*
 * Runs scripts in a loop of coroutines. `PreloadAndPlay` cancels the earlier play, loads the
 * script and starts `Play`, which awaits one line or picked choice at a time. Jumps, stops and
 * picks don't run lines themselves: they change the shared `Playback`, and the loop reads it on
 * its next turn. The routines of a play hold their own pointer to it, so it outlasts `_playback`;
 * after a wait, counters, that pointer or the token tell whether they were overtaken.
 */
#include "engine/script/script_player.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/locale/locale.h"
#include "engine/script/script_runtime.h"

namespace engine {
namespace {

// A script that loops without waiting for anything still lets the frames go on.
constexpr int kLinesPerFrame = 1000;

}  // namespace

// The state of one play. Each play gets a new one, so return positions, the stop flag and a picked
// choice don't carry over into the next.
struct ScriptPlayer::Playback {
  bool Cancelled() const { return cancel.Token().CancellationRequested(); }

  std::shared_ptr<const Script> script;
  int next = 0;  // the line to run next
  std::vector<Position> returns;
  bool stopped = false;
  bool inLine = false;    // a line, or a picked choice's lines, run
  bool jumped = false;    // a line moved the play
  bool printing = false;  // dialogue shows and waits for taps
  std::optional<std::pair<ChoiceRecord, Ref<ChoiceHandler>>> picked;
  CancellationSource cancel;
};

Routine ScriptPlayer::Preload(std::string name) {
  if (IsLoaded(name)) co_return;
  lastError.clear();
  if (!IsScriptName(name)) {
    Fail(fmt::format("\"{}\" is not a script's name", name));
    co_return;
  }
  const std::shared_ptr<ScriptSource> source = _runtime.Source();
  if (!source) {
    Fail(fmt::format("{} can't be read: the script runtime is not initialised", name));
    co_return;
  }
  const uint64_t teardowns = _teardowns;
  const auto reply = std::make_shared<SourceReply>();
  Routine reading = source->Read(name, reply);
  co_await reading;
  // A teardown during the read has dropped the source that this text came from. A newer request to
  // play doesn't matter here: the script is kept all the same.
  if (teardowns != _teardowns) co_return;
  if (!reply->ok) {
    Fail(reply->error);
    co_return;
  }
  ParsedScript parsed = ReadScript(name, reply->text, _runtime.commands);
  if (!parsed.script) {
    for (const std::string& fault : parsed.faults) LogError("{}", fault);
    // `ReadScript` gives at least one fault whenever it gives no script, so `front` has an
    // element.
    lastError = parsed.faults.front();
    co_return;
  }
  _scripts[name] = std::move(parsed.script);
}

// A command may start this routine but must not await it: `inLine` stays set until the command
// returns, and the loop below waits for just that.
Routine ScriptPlayer::PreloadAndPlay(std::string name, std::string label, int startLine) {
  const uint64_t request = ++_requests;
  const std::shared_ptr<Playback> earlier = _playback;
  // Cancelled before loading, so a name or label that fails leaves the player idle, not in the old
  // script.
  if (earlier) earlier->cancel.Cancel(false);
  co_await Preload(name);
  // The line that runs, a command perhaps that asked for this script, ends first.
  while (request == _requests && earlier && earlier->inLine) co_await NextFrame();
  if (request != _requests) co_return;

  const std::shared_ptr<const Script> script = Loaded(name);
  if (!script) co_return;
  const std::optional<int> line = StartLine(*script, label, startLine);
  if (!line) co_return;
  // `Preload` returns early for a script it already has, which leaves an older error standing.
  lastError.clear();
  auto playback = std::make_shared<Playback>();
  playback->script = script;
  playback->next = *line;
  _playback = playback;
  StartRoutine(Play(std::move(playback)));
}

std::optional<int> ScriptPlayer::StartLine(const Script& script, std::string_view label, int line) {
  if (!label.empty()) {
    const std::optional<int> found = script.FindLabel(label);
    if (!found) Fail(fmt::format("{} has no label {}", script.name, label));
    return found;
  }
  // The position after the last line is allowed: a script of 5 lines takes 0 to 5, and 5 gives a
  // play that has already ended.
  if (line >= 0 && line <= static_cast<int>(script.lines.size())) return line;
  Fail(fmt::format("{} has no line {}", script.name, line));
  return std::nullopt;
}

ScriptPlayer::State ScriptPlayer::GetState() const {
  // The order of the tests decides: a cancelled play is Idle even while its last command still
  // runs, and a stopped one is Waiting even past its last line.
  if (!_playback || _playback->Cancelled()) return State::Idle;
  if (_playback->stopped) return State::Waiting;
  const bool linesLeft = _playback->next < static_cast<int>(_playback->script->lines.size());
  return _playback->inLine || _playback->picked || linesLeft ? State::Running : State::Ended;
}

const Script* ScriptPlayer::CurrentScript() const { return _playback ? _playback->script.get() : nullptr; }

Routine ScriptPlayer::Goto(std::string script, std::string label) {
  return Jump(std::move(script), std::move(label), false);
}

Routine ScriptPlayer::Gosub(std::string script, std::string label) {
  return Jump(std::move(script), std::move(label), true);
}

Routine ScriptPlayer::Jump(std::string scriptName, std::string label, bool comesBack) {
  const std::shared_ptr<Playback> playback = _playback;
  if (!playback || playback->Cancelled()) co_return;
  if (scriptName.empty()) scriptName = playback->script->name;
  if (!IsLoaded(scriptName)) co_await Preload(scriptName);
  const std::shared_ptr<const Script> target = Loaded(scriptName);
  // Loading may take frames, in which this play can have been replaced or cancelled.
  if (!target || playback != _playback || playback->Cancelled()) co_return;
  const std::optional<int> line = StartLine(*target, label, 0);
  if (!line) co_return;
  // `Play` has already moved `next` past the running line, so a Gosub at index 4 stores 5. It has
  // to be stored before the target overwrites both fields.
  if (comesBack) playback->returns.emplace_back(playback->script, playback->next);
  playback->script = target;
  playback->next = *line;
  playback->stopped = false;
  playback->jumped = true;
}

void ScriptPlayer::Return() {
  if (!_playback || _playback->returns.empty()) return Fail("A Return came without a Gosub");
  // Takes the position stored last, so nested Gosubs come back from the innermost outwards.
  std::tie(_playback->script, _playback->next) = _playback->returns.back();
  _playback->returns.pop_back();
  _playback->stopped = false;
  _playback->jumped = true;
}

void ScriptPlayer::Stop() {
  // The running line still finishes, since `Play` looks at the flag between lines.
  if (_playback) _playback->stopped = true;
}

void ScriptPlayer::Resume() {
  if (_playback) _playback->stopped = false;
}

void ScriptPlayer::Continue() {
  const Ref<IDialoguePrinter> dialogue = _runtime.ui.dialogue;
  if (!_playback || !_playback->printing || !dialogue) return;
  IRevealableText& shown = dialogue->Text();
  if (shown.Revealing() || shown.GetRevealProgress() < 1) {
    shown.SetRevealProgress(1);
  } else {
    _tapped = true;
  }
}

void ScriptPlayer::SubmitInput(std::string variable, std::string value, bool play) {
  _runtime.variables.Set(std::move(variable), std::move(value));
  if (play) Resume();
}

bool ScriptPlayer::TakeChoice(ChoiceRecord choice, Ref<ChoiceHandler> handler) {
  // Holds one pick at a time: a second is refused until `Play` has taken the first out.
  if (!_playback || _playback->Cancelled() || _playback->picked) return false;
  _playback->picked.emplace(std::move(choice), std::move(handler));
  return true;
}

void ScriptPlayer::Teardown() {
  // Makes a `PreloadAndPlay` that still waits give up.
  ++_requests;
  ++_teardowns;
  if (_playback) {
    _playback->cancel.Cancel(true);
    // The command that asked for it runs to its end, and still sees what it ran with.
    if (_playback->inLine) {
      _resetPending = true;
      return;
    }
  }
  Reset();
}

void ScriptPlayer::Reset() {
  // `Play` keeps its own pointer and leaves its loop because the play was cancelled.
  _playback = nullptr;
  _scripts.clear();
  _resetPending = false;
  _runtime.variables.Clear();
  _runtime.choices.Clear();
}

void ScriptPlayer::Fail(std::string error) {
  LogError("{}", error);
  lastError = std::move(error);
}

std::shared_ptr<const Script> ScriptPlayer::Loaded(std::string_view name) const {
  const auto found = _scripts.find(name);
  return found == _scripts.end() ? nullptr : found->second;
}

Routine ScriptPlayer::Play(std::shared_ptr<Playback> playback) {
  int64_t frame = Time::Frame();
  int linesInFrame = 0;
  while (!playback->Cancelled()) {
    // Counts turns within one frame: the 1001st waits for the next frame, where the count starts
    // again.
    if (Time::Frame() != std::exchange(frame, Time::Frame())) linesInFrame = 0;
    if (++linesInFrame > kLinesPerFrame) {
      co_await NextFrame();
    } else if (playback->picked) {
      // Looked at before the stop flag and the script's end, since a play can stand at either when
      // a choice is picked. `picked` is emptied before the lines run, so that a pick made
      // meanwhile isn't wiped.
      ChoiceRecord choice = std::move(playback->picked->first);
      Ref<ChoiceHandler> handler = playback->picked->second;
      playback->picked.reset();
      playback->inLine = true;
      co_await RunChoice(playback, std::move(choice), std::move(handler));
      AfterLine(playback);
    } else if (playback->stopped || playback->next >= static_cast<int>(playback->script->lines.size())) {
      // Reaching the end doesn't leave the loop, so a later choice or jump still finds it running.
      co_await NextFrame();
    } else {
      // A jump replaces `playback->script` while the line runs, so the line keeps its own pointer.
      // `next` moves on beforehand, or it would overwrite the jump's target.
      const std::shared_ptr<const Script> script = playback->script;
      const int index = playback->next++;
      playback->inLine = true;
      co_await RunLine(playback, script, index);
      AfterLine(playback);
    }
  }
}

void ScriptPlayer::AfterLine(const std::shared_ptr<Playback>& playback) {
  playback->inLine = false;
  // Carries out the reset that `Teardown` put off, unless another play has taken over.
  if (_resetPending && playback == _playback) Reset();
}

Routine ScriptPlayer::RunLine(std::shared_ptr<Playback> playback, std::shared_ptr<const Script> script, int index) {
  // An exception ends just this line; the play goes on with the next.
  try {
    switch (script->lines[index].kind) {
      case ScriptLine::Kind::Dialogue: co_await Print(playback, script, index); break;
      case ScriptLine::Kind::Command: co_await RunCommand(playback, script, index); break;
      default: break;
    }
  } catch (...) {
    LogError("{} line {} failed", script->name, index + 1);
    LogCurrentException();
  }
}

Routine ScriptPlayer::RunCommand(std::shared_ptr<Playback> playback, std::shared_ptr<const Script> script, int index) {
  ScriptCommand& command = *script->lines[index].command;
  // Comes before `ShouldExecute`, so that parameters hold this execution's values when it is
  // asked.
  if (const std::optional<std::string> fault = command.Resolve(_runtime.variables)) {
    LogError("{} line {}: {}", script->name, index + 1, *fault);
    co_return;
  }
  if (!command.ShouldExecute()) co_return;
  Routine execution = command.Execute(playback->cancel.Token());
  co_await execution;
}

Routine ScriptPlayer::Print(std::shared_ptr<Playback> playback, std::shared_ptr<const Script> script, int index) {
  const ScriptLine& line = script->lines[index];
  const std::string speaker = line.speaker.Fill(_runtime.variables);
  const std::optional<std::string_view> translation = line.term.empty() ? std::nullopt : Locale::Get().Find(line.term);
  const std::string text = (translation ? TextTemplate::Parse(*translation) : line.text).Fill(_runtime.variables);
  const Ref<IDialoguePrinter> dialogue = _runtime.ui.dialogue;
  if (!dialogue) {
    LogWarning("No dialogue box shows \"{}: {}\"", speaker, text);
    co_return;
  }
  dialogue->ShowSpeaker(speaker);
  IRevealableText& shown = dialogue->Text();
  shown.SetText(text);
  shown.SetRevealProgress(0);
  // Still set from the tap that ended the line before; left so, this line would go on by itself.
  _tapped = false;
  playback->printing = true;
  const CancellationToken token = playback->cancel.Token();
  const int count = CountVisibleCharacters(text);
  // 80 characters at 40 a second take 2 seconds. A speed of zero or less shows the text at once
  // and avoids dividing by zero.
  const float seconds = revealCharsPerSecond > 0 ? static_cast<float>(count) / revealCharsPerSecond : 0;
  Routine reveal = shown.RevealNextChars(count, seconds, token);
  co_await reveal;
  // A choice picked while the line waits answers it as well as a tap.
  while (!_tapped && !playback->picked && dialogue && !token.CancellationRequested()) co_await NextFrame();
  playback->printing = false;
}

Routine ScriptPlayer::RunChoice(std::shared_ptr<Playback> playback, ChoiceRecord choice, Ref<ChoiceHandler> handler) {
  // Still set from any earlier jump, which would make this choice resume the play.
  playback->jumped = false;
  const ParsedScript lines = ReadFragment(playback->script->name, choice.onSelectScript, _runtime.commands);
  for (const std::string& fault : lines.faults) LogError("A choice's lines: {}", fault);
  // A single fault leaves no script, so none of the lines run, yet the choice is still completed
  // below.
  const int count = lines.script ? static_cast<int>(lines.script->lines.size()) : 0;
  // A jump in one of the lines doesn't end this loop: the rest run first, and then `Play` goes on
  // at the target.
  for (int index = 0; index < count && !playback->Cancelled(); ++index) {
    co_await RunLine(playback, lines.script, index);
  }
  // Skips the callback and the handler's `Clear`; a cancellation that doesn't ask for this only
  // ends the loop above.
  if (playback->cancel.Token().StopAsSoonAsPossible()) co_return;
  if (choice.onPicked) Contain(choice.onPicked);
  if (handler) handler->Clear();
  // Otherwise the stop flag stays as it is, and a play at a Stop waits on.
  if (playback->jumped || choice.autoPlay) playback->stopped = false;
}

}  // namespace engine
