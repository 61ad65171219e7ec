#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "engine/script/script_runtime.h"
#include "monospace_text.h"
#include "support/engine_test.h"

namespace engine {

// Scripts held in memory. `Open` fails while `readable` is false.
class MemoryScripts : public ScriptSource {
 public:
  explicit MemoryScripts(std::map<std::string, std::string> texts) : texts(std::move(texts)) {}

  Routine Open(std::shared_ptr<SourceReply> reply) override;
  Routine Read(std::string name, std::shared_ptr<SourceReply> reply) override;

  std::map<std::string, std::string> texts;
  bool readable = true;
};

class TestPrinter : public Tracked, public IDialoguePrinter {
 public:
  explicit TestPrinter(Transcript& transcript) : text(transcript) {}
  void ShowSpeaker(std::string name) override { text.speaker = std::move(name); }
  IRevealableText& Text() override { return text; }

  MonospaceText text;
};

class TestChoices : public Tracked, public IChoiceView {
 public:
  explicit TestChoices(Transcript& transcript) : _transcript(transcript) {}
  void ChangeVisibility(bool visible, float seconds, Ease ease) override;
  void ShowChoices(const ChoiceHandler& handler) override;

  bool visible = false;

 private:
  Transcript& _transcript;
};

class TestInput : public Tracked, public IVariableInput {
 public:
  explicit TestInput(Transcript& transcript) : _transcript(transcript) {}
  void Show(VariableInputRequest request) override;

 private:
  Transcript& _transcript;
};

class TestStage : public Tracked, public IScriptStage {
 public:
  explicit TestStage(Transcript& transcript) : _transcript(transcript) {}
  void ShowBackground(std::string picture, float seconds) override;
  void ShowSpeakerPicture(std::string speaker, std::string picture, bool visible, float seconds) override;

 private:
  Transcript& _transcript;
};

// The runtime with a scene around it, and commands for the tests:
//   @Note text [when:false]   writes "note <text>" to the transcript, if `when`
//   @Ask Name [summary:] [value:] [play:]   shows the input panel, as the story's input command does
//   @Report summary ...       offers a choice, as @Choice does, whose action writes "report <summary>"
//   @Wait seconds             waits, then writes "waited"; cancelled, it writes "cancelled" at once instead
//   @Leave / @Next script     tear the runtime down / play another script, then write what they still see
class ScriptTest : public EngineTest {
 public:
  ScriptTest();
  ~ScriptTest() override;

  // Initialises the runtime with the scripts and plays the first named one from the label, or its first line.
  void Play(std::map<std::string, std::string> scripts, std::string label = {});
  // Runs steps: "tap", "pick <n>", "submit <Name>=<value>", "teardown", "wait <seconds>". Each but "wait" is
  // followed by three seconds, ample for any reveal.
  void Run(const std::vector<std::string>& steps);
  ChoiceHandler& Handler();

  static ScriptTest* current;
  ScriptRuntime& runtime = ScriptRuntime::Get();
  Transcript transcript;
  TestPrinter printer{transcript};
  TestChoices choices{transcript};
  TestInput input{transcript};
  TestStage stage{transcript};
  Owner scene;  // starts routines as a scene's component would
  std::shared_ptr<MemoryScripts> source;
};

}  // namespace engine
