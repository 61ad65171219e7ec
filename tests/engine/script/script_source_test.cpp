/*
 * Checks the script sources that read from a package's folder and from the web, then plays a
 * packaged script through the runtime. A source answers by filling a shared SourceReply from a
 * routine; Await starts that routine, runs two frames and hands back the reply. The web is a fake
 * that holds each request until it is next polled, so a download can't answer in the frame it was
 * asked.
 */
#include "engine/script/script_source.h"

#include <gmock/gmock.h>

#include "engine/assets/package.h"
#include "platform/net/web.h"
#include "platform/storage/files.h"
#include "script_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

// Answers at the next frame, as the real one does at the earliest: from `answers`, or with a 404.
class FakeWeb : public platform::Web {
 public:
  // The caller and `_pending` share the request: it goes out empty, and Poll fills it in for both.
  std::shared_ptr<const platform::WebRequest> Send(platform::WebCall call) override {
    calls.push_back(call);
    _pending.push_back(std::make_shared<platform::WebRequest>());
    return _pending.back();
  }
  bool IsReachable() const override { return true; }
  void Poll(double) override {
    for (size_t i = 0; i < _pending.size(); ++i) {
      platform::WebRequest& request = *_pending[i];
      // The pending requests are the newest of all calls. With five calls made and two pending,
      // the first pending one is calls[3] and the second calls[4].
      const auto found = answers.find(calls[calls.size() - _pending.size() + i].url);
      request.result = found == answers.end() ? platform::WebResult::ProtocolError : platform::WebResult::Success;
      request.responseCode = found == answers.end() ? 404 : 200;
      if (found != answers.end()) request.body = found->second;
    }
    // Keeps that reckoning true: answered requests must not be counted among the newest calls
    // again.
    _pending.clear();
  }

  std::map<std::string, std::string> answers;
  // Never cleared, so a test can count what was sent in all.
  std::vector<platform::WebCall> calls;

 private:
  std::vector<std::shared_ptr<platform::WebRequest>> _pending;
};

struct ScriptSourceTest : EngineTest {
  // What the call answered once it was done.
  SourceReply Await(Routine call) {
    // Reply has been called by now, as part of making the argument, so `reply` is the one this
    // routine fills.
    const RoutineHandle running = owner.StartRoutine(std::move(call));
    // Holds for refused names too: even an error that needs no request must not come at once.
    EXPECT_TRUE(running.Running()) << "answered in the frame it was asked";
    Frames(2);
    EXPECT_FALSE(running.Running());
    // A copy, which the next Reply leaves untouched.
    return *reply;
  }
  std::shared_ptr<SourceReply> Reply() { return reply = std::make_shared<SourceReply>(); }

  Owner owner;
  std::shared_ptr<SourceReply> reply;
};

TEST_F(ScriptSourceTest, ThePackageListsTheScriptsOfItsFolderAndReadsThem) {
  TempFolder package;
  std::filesystem::create_directories(package / "Story/old");
  std::filesystem::create_directories(package / "Other");
  for (const char* file : {"Story/a.txt", "Story/b-2.txt", "Story/notes.md", "Story/old/c.txt", "Other/d.txt"}) {
    // Each file holds its own path, so the text that is read tells which file it came from.
    ASSERT_TRUE(platform::WriteFile(package / file, file));
  }
  host.Emplace<Package>(package.path.string());
  PackagedScripts scripts("Story");
  // Neither the file with another ending nor the one in a subfolder is listed.
  EXPECT_EQ(Await(scripts.Open(Reply())).names, (std::vector<std::string>{"a", "b-2"}));

  const SourceReply read = Await(scripts.Read("a", Reply()));
  EXPECT_TRUE(read.ok);
  EXPECT_EQ(read.text, "Story/a.txt");
  // The last two do exist as files, yet they are refused, since each leads out of the folder
  // itself.
  for (const char* name : {"missing", "../Other/d", "old/c"}) EXPECT_FALSE(Await(scripts.Read(name, Reply())).ok);

  // The temporary source lives until the end of the full expression, so it is still there while
  // Await runs its routine.
  const SourceReply empty = Await(PackagedScripts("Nothing").Open(Reply()));
  EXPECT_FALSE(empty.ok);
  EXPECT_EQ(empty.error, "The package holds no scripts in Nothing");
}

TEST_F(ScriptSourceTest, ADownloadIsCheckedAsItEnters) {
  auto& web = host.Emplace<platform::Web, FakeWeb>();
  // The index mixes line endings, a blank line and a name that leads out of the folder; only a and
  // b remain. The big script is one byte over the limit. In the last, \xc3 calls for a
  // continuation byte and \x28 is none.
  web.answers = {{"https://cdn/Story/index.txt", "a\r\n../evil\n\nb\n"},
                 {"https://cdn/Story/a.txt", "Mira: Hi."},
                 {"https://cdn/Story/big.txt", std::string(kLargestScriptBytes + 1, 'a')},
                 {"https://cdn/Story/bytes.txt", "\xc3\x28"}};
  DownloadedScripts scripts("https://cdn/Story");
  EXPECT_EQ(Await(scripts.Open(Reply())).names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(web.calls.back().timeoutSeconds, kScriptDownloadTimeoutSeconds);
  EXPECT_EQ(Await(scripts.Read("a", Reply())).text, "Mira: Hi.");

  const std::pair<std::string, std::string> refused[] = {
      {"missing", "https://cdn/Story/missing.txt failed: ProtocolError 404 "},
      {"big", "https://cdn/Story/big.txt is larger than 1048576 bytes"},
      {"bytes", "https://cdn/Story/bytes.txt is not UTF-8 text"},
      {"a.b", "\"a.b\" is not a script's name"},
  };
  for (const auto& [name, error] : refused) {
    const SourceReply answer = Await(scripts.Read(name, Reply()));
    EXPECT_FALSE(answer.ok) << name;
    EXPECT_EQ(answer.error, error);
  }
  // The index, a, missing, big and bytes; "a.b" was refused before anything was sent.
  EXPECT_EQ(web.calls.size(), 5u);  // none for a name that can't be one

  EXPECT_FALSE(Await(DownloadedScripts("https://cdn/Gone").Open(Reply())).ok);
  // An index whose every line is dropped counts as a failure, not as an empty list.
  web.answers["https://cdn/Empty/index.txt"] = "\n../x\n";
  EXPECT_EQ(Await(DownloadedScripts("https://cdn/Empty").Open(Reply())).error,
            "The index of https://cdn/Empty names no scripts");
}

using PackagedPlayTest = ScriptTest;

TEST_F(PackagedPlayTest, ThePlayerPlaysAScriptAsShipped) {
  TempFolder package;
  std::filesystem::create_directories(package / "Story");
  // Windows line endings: the label must be found as "start", without the carriage return.
  ASSERT_TRUE(platform::WriteFile(package / "Story/intro.txt", "# start\r\n@Note \"from the package\"\r\n"));
  // The package has to be in place before Initialise opens the source that reads from it.
  host.Emplace<Package>(package.path.string());
  scene.StartRoutine(runtime.Initialise(std::make_shared<PackagedScripts>("Story")));
  Frames(2);
  ASSERT_TRUE(runtime.Initialised());
  scene.StartRoutine(runtime.player.PreloadAndPlay("intro", "start"));
  Frames(2);
  EXPECT_EQ(transcript, Transcript{"note from the package"});
}

}  // namespace
}  // namespace engine
