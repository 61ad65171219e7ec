#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/owner.h"
#include "engine/script/cancellation.h"
#include "engine/script/choice_handlers.h"
#include "engine/script/script.h"

namespace engine {

class ScriptRuntime;

inline constexpr float kDefaultRevealCharsPerSecond = 40;

// Plays one script at a time, line by line: dialogue is typed out and waits for a tap, a command is awaited. The
// play goes on until the script ends, waits at a `Stop` for a choice or an input, and ends when another script
// replaces it or the runtime is torn down.
class ScriptPlayer : public Owner {
 public:
  enum class State {
    Idle,     // nothing plays
    Running,  // lines run
    Waiting,  // at a Stop, for a choice or an input
    Ended,    // past the last line; a choice picked now still runs
  };

  explicit ScriptPlayer(ScriptRuntime& runtime) : _runtime(runtime) {}

  // Reads the script from the source and keeps it. Afterwards `IsLoaded` tells whether that worked, `lastError`
  // why not.
  Routine Preload(std::string name);
  bool IsLoaded(std::string_view name) const { return _scripts.contains(name); }

  // Ends what plays and plays the script from its label, or, with none, from a line of its text (from 0). Ends
  // once the script plays, or failed to. Asked for inside a command, the new script starts once that returns.
  Routine PreloadAndPlay(std::string name, std::string label, int startLine = 0);

  State GetState() const;
  // The script that plays, or null.
  const Script* CurrentScript() const;

  // For commands: move the play, in the current script when `script` is empty, and from its first line when
  // `label` is. A Gosub comes back to the line after it at the next Return.
  Routine Goto(std::string script, std::string label);
  Routine Gosub(std::string script, std::string label);
  void Return();
  void Stop();
  void Resume();

  // For the interface: a tap while the text types shows all of it, the next goes on.
  void Continue();
  // Stores what the player typed, and resumes the script if asked to.
  void SubmitInput(std::string variable, std::string value, bool play);
  // A choice picked from its handler. False if nothing plays to run it.
  bool TakeChoice(ChoiceRecord choice, Ref<ChoiceHandler> handler);

  float revealCharsPerSecond = kDefaultRevealCharsPerSecond;
  std::string lastError;

 private:
  friend class ScriptRuntime;
  struct Playback;
  using Position = std::pair<std::shared_ptr<const Script>, int>;

  // Teardown: what plays ends at once, unless a command runs; then once it returns.
  void Teardown();
  void Reset();
  void Fail(std::string error);

  Routine Play(std::shared_ptr<Playback> playback);
  Routine RunLine(std::shared_ptr<Playback> playback, std::shared_ptr<const Script> script, int index);
  Routine RunCommand(std::shared_ptr<Playback> playback, std::shared_ptr<const Script> script, int index);
  Routine Print(std::shared_ptr<Playback> playback, std::shared_ptr<const Script> script, int index);
  Routine RunChoice(std::shared_ptr<Playback> playback, ChoiceRecord choice, Ref<ChoiceHandler> handler);
  Routine Jump(std::string script, std::string label, bool comesBack);
  void AfterLine(const std::shared_ptr<Playback>& playback);
  // Where a play starts: at the label, or with none at that line; failing, with the reason, where it doesn't exist.
  std::optional<int> StartLine(const Script& script, std::string_view label, int line);
  std::shared_ptr<const Script> Loaded(std::string_view name) const;

  ScriptRuntime& _runtime;
  std::map<std::string, std::shared_ptr<const Script>, std::less<>> _scripts;
  std::shared_ptr<Playback> _playback;
  uint64_t _requests = 0;   // counts plays asked for and teardowns, so that an earlier one knows it was overtaken
  uint64_t _teardowns = 0;  // so that a script read meanwhile is dropped
  bool _resetPending = false;
  bool _tapped = false;
};

}  // namespace engine
