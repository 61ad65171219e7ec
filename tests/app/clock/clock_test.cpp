/*
 * Tests the game's clock, from where it gets its time to how countdowns show it. `Frames` and
 * `RunFor` move virtual time, while `Await` lets real time pass for answers that come through
 * sockets. Dates and server settings that the boot should see are set before `BootRoot`.
 * `CountDownTest` builds on the same fixture and reads the texts that a countdown writes, second
 * by second.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/clock/real_time.h"
#include "app/clock/time_model.h"
#include "app/clock/time_tool.h"
#include "app/widgets/time_count_down.h"
#include "data/config/flavor.h"
#include "engine/locale/locale.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "platform/storage/files.h"
#include "support/game_test.h"
#include "support/http_server.h"
#include "support/time_zone.h"

namespace marvolune {
namespace {

class ClockTest : public GameTest {
 protected:
  // For an answer that takes real time; virtual time stands still meanwhile.
  void Await(const std::function<bool()>& condition) {
    // Gives up after 5000 waits of a millisecond, about five seconds, and returns without a word,
    // so the test must check the result itself.
    for (int i = 0; i < 5000 && !condition(); ++i) {
      usleep(1000);
      Frames(1, 0);
    }
  }

  // Fixes local time at an hour ahead of UTC in winter, on which the expected hours below rely.
  ScopedTimeZone zone{"Europe/Berlin"};
};

// Answers one SNTP request.
void TellTime(const LoopbackSocket& server, DateTime utc) {
  // Twelve words make the 48 bytes of a plain SNTP packet.
  uint32_t packet[12]{};
  sockaddr_in client{};
  socklen_t size = sizeof client;
  recvfrom(server.descriptor, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&client), &size);
  packet[0] = htonl(0x24010000);  // version 4, a server, of stratum 1
  // The client's transmit time goes back as the originate time, by which it knows the answer to
  // its own request. This must happen before word 10 is overwritten, and without `htonl`, since
  // the words are still in network order.
  packet[6] = packet[10];
  packet[7] = packet[11];
  // NTP counts seconds from 1900. For 8:00 on 10 January 2027 that is 4,008,556,800, which fits
  // only an unsigned 32-bit word.
  packet[8] = packet[10] = htonl((utc - DateTime::Of(1900, 1, 1)).WholeSeconds());
  packet[9] = packet[11] = 0;
  sendto(server.descriptor, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&client), size);
}

TEST_F(ClockTest, SettingTheDevicesClockMovesNothing) {
  BootRoot();
  const DateTime start = TimeTool::CurTime();
  // The device's clock jumps three days after the boot, yet only the 90 seconds of the frame may
  // show.
  host->utcStart = host->utcStart.AddDays(3);
  Frames(1, 90);
  EXPECT_EQ(TimeTool::CurTime(), start.AddSeconds(90));
}

TEST_F(ClockTest, TheNetworkCorrectsIt) {
  const LoopbackSocket server(SOCK_DGRAM);
  ASSERT_TRUE(platform::WriteFile(profile / "flavor.json", Json().Set("timeServer", server.address).Dump()));
  BootRoot();
  // Runs after the boot, because it takes a request that the game has sent.
  TellTime(server, DateTime::Of(2027, 1, 10, 8));
  Await(RealTime::IsGetServerTime);
  // 8:00 UTC is 9:00 in Berlin, with five seconds of leeway.
  EXPECT_NEAR((TimeTool::CurTime() - DateTime::Of(2027, 1, 10, 9)).TotalSeconds(), 0, 5);
}

TEST_F(ClockTest, OfflineItAnswersAtOnceAndAlsoALateListener) {
  BootRoot();
  int calls = 0;
  RealTime::OnTimeReceiveCallBack([&] { ++calls; });
  Frames(1);
  EXPECT_EQ(calls, 1);
  // Registered after the answer has come. A total of 2 shows that the late listener is called too,
  // and that neither is called twice.
  RealTime::OnTimeReceiveCallBack([&] { ++calls; });
  Frames(5);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(RealTime::IsGetServerTime());
}

TEST_F(ClockTest, CountsDownToTheHourAndKnowsItsWindows) {
  options.date = DateTime::Of(2027, 3, 1, 4, 59, 59);
  BootRoot();
  const int64_t now = TimeTool::CurTotleSecond();
  // Both bounds belong to the window: 1 is inside, 0 outside, and -1 a window without two bounds.
  const std::pair<std::vector<int64_t>, int> windows[] = {
      {{now, now + 1}, 1}, {{now - 1, now}, 1}, {{now + 1, now + 2}, 0}, {{0, now - 1}, 0}, {{now}, -1}, {{}, -1}};
  for (const auto& [window, verdict] : windows) EXPECT_EQ(TimeTool::InTime(window), verdict);

  // One second is left before five o'clock, then none at the hour itself, and a second later 86400
  // - 1 until the next day's.
  for (const int left : {1, 0, 86399}) {
    EXPECT_EQ(TimeTool::RefreshTime(5), left);
    Frames(1, 1);
  }
}

TEST_F(ClockTest, CountdownTexts) {
  BootRoot();
  // Times beyond 32 bits wrap round before they are split.
  const std::tuple<int64_t, const char*, const char*, const char*> cases[] = {
      {-100, "-40s", "-40s", "-40s"},
      {0, "00s", "00s", "00s"},
      {59, "59s", "59s", "59s"},
      {60, "01m 00s", "01m 00s", "01:00"},
      {3725, "01h 02m", "01h 02m 05s", "01:02"},
      {86400, "01d 00h", "01d 00h 00m", "01:00"},
      {(int64_t{1} << 32) + 3725, "01h 02m", "01h 02m 05s", "01:02"},
      {int64_t{1} << 31, "-08s", "-08s", "-08s"}};
  // 2^32 + 3725 wraps to 3725, and 2^31 to -2147483648, whose remainder by 60 is -8. Below zero
  // only that remainder shows, so -100 gives "-40s". The simple form shows the two largest units
  // without naming them, so a minute and a day both read "01:00".
  for (const auto& [seconds, two, three, simple] : cases) {
    EXPECT_EQ(TimeTool::ToTimeStr(seconds), two);
    EXPECT_EQ(TimeTool::ToTimeStr3(seconds), three);
    EXPECT_EQ(TimeTool::ToTimeStrSimple(seconds), simple);
  }
}

class CountDownTest : public ClockTest {
 protected:
  // A label of a known size, so that best fit has room to work in.
  Ref<Text> MakeText(bool active = true, std::string term = {}) {
    Node node = Node("Left").Size(400, 60).With<Text>();
    if (!term.empty()) node.With<LocalizedText>([term](LocalizedText& words) { words.SetTerm(term); });
    if (!active) node.Inactive();
    return node.Instantiate()->Get<Text>();
  }
  // What the text shows now and after each of the next `seconds`.
  std::vector<std::string> Shown(const Text& text, int seconds) {
    // The text before any time passes comes first, so the result has `seconds` + 1 entries.
    std::vector<std::string> shown{text.GetText()};
    for (int i = 0; i < seconds; ++i) {
      RunFor(1);
      shown.push_back(text.GetText());
    }
    return shown;
  }
};

TEST_F(CountDownTest, CountsEachSecondInTheFormItIsGiven) {
  BootRoot();
  Locale::Get().SetTranslation("Test/EndsIn", Lang::English, "Ends in");
  struct Case {
    bool decrease, useTime3, useSimple;
    std::string term;
    int64_t from;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {true, false, false, "", 3, {"02s", "01s", "00s", "00s", "00s"}},
      {true, false, false, "Test/EndsIn", 61, {"Ends in 01m 00s", "Ends in 59s", "Ends in 58s"}},
      {false, false, false, "", 3598, {"59m 59s", "01h 00m", "01h 00m"}},
      {false, true, false, "", 3598, {"59m 59s", "01h 00m 00s", "01h 00m 01s"}},
      {false, false, true, "Test/EndsIn", 86398, {"23:59", "01:00", "01:00"}},
  };
  // The first text is already one second on: 3 counts down to "02s", and 3598 counts up to "59m
  // 59s". In the simple form, 86399 reads "23:59" and the day after it "01:00".
  for (const Case& count : cases) {
    const Ref<Text> text = MakeText(true, count.term);
    // Added asleep so that the form is set before the component wakes. `AddTimeCountDown` then
    // uses this countdown rather than adding another.
    TimeCountDown& countDown = text->object.AddAsleep<TimeCountDown>();
    countDown.decrease = count.decrease;
    countDown.useTime3 = count.useTime3;
    countDown.useSimple = count.useSimple;
    text->object.Wake();
    TimeTool::AddTimeCountDown(*text, count.from);
    EXPECT_EQ(Shown(*text, static_cast<int>(count.shown.size()) - 1), count.shown) << count.from;
    EXPECT_GT(text->GetFormat().minSize, 0) << "it shrinks rather than spill";
    text->object.DestroyNow();
  }
}

// A frame moves game time on by a third of a second at most; the clock moves on by all that passed.
TEST_F(CountDownTest, AClockThatJumpsShowsAtTheNextTick) {
  BootRoot();
  const Ref<Text> text = MakeText();
  text->object.AddAsleep<TimeCountDown>().useTime3 = true;
  text->object.Wake();
  TimeTool::AddTimeCountDown(*text, 3 * 3600 + 10);
  EXPECT_EQ(text->GetText(), "03h 00m 09s");
  // Two hours pass on the clock but at most a third of a second in the game, so the text changes
  // only with the `RunFor` that follows.
  Frames(1, 2 * 3600);
  RunFor(1);
  EXPECT_EQ(text->GetText(), "01h 00m 09s") << "two hours shorter, at the next tick";
  EXPECT_EQ(Shown(*text, 2), (std::vector<std::string>{"01h 00m 09s", "01h 00m 08s", "01h 00m 07s"}));

  // About one hour is left, so this jump of two goes past the end.
  Frames(1, 2 * 3600);
  RunFor(1);
  EXPECT_EQ(text->GetText(), "00s") << "past its end, it stops at 0";
  RunFor(3);
  EXPECT_EQ(text->GetText(), "00s");

  // Counting up, it keeps counting from where the clock is.
  const Ref<Text> up = MakeText(false);
  TimeCountDown& counter = up->object.AddAsleep<TimeCountDown>();
  counter.decrease = false;
  counter.useTime3 = true;
  up->object.Wake();
  TimeTool::AddTimeCountDown(*up, 0);
  // Switching it on shows the first second at once, with no frame in between.
  up->object.SetActive(true);
  EXPECT_EQ(up->GetText(), "01s");
  Frames(1, 3600);
  RunFor(1);
  EXPECT_EQ(up->GetText(), "01h 00m 01s");
}

TEST_F(CountDownTest, LeftAloneItCountsToTheNextGameDay) {
  options.date = DateTime::Of(2027, 3, 1, 4, 59, 50);
  BootRoot();
  const Ref<Text> text = MakeText();
  // No time is given, so it takes the ten seconds left until five o'clock and shows the first
  // step, "09s".
  text->object.Add<TimeCountDown>();
  EXPECT_EQ(Shown(*text, 1), (std::vector<std::string>{"09s", "08s"}));
}

TEST_F(CountDownTest, SwitchedOffItWaitsAndSwitchedOnItStartsAgainFromItsTime) {
  BootRoot();
  const Ref<Text> text = MakeText(false);
  text->SetText("idle");
  const Ref<TimeCountDown> countDown = TimeTool::AddTimeCountDown(*text, 10);
  EXPECT_EQ(TimeTool::AddTimeCountDown(*text, 10), countDown) << "a text has one countdown";
  RunFor(2);
  EXPECT_EQ(text->GetText(), "idle");

  text->object.SetActive(true);
  EXPECT_EQ(Shown(*text, 2), (std::vector<std::string>{"09s", "08s", "07s"}));
  text->object.SetActive(false);
  // The three seconds spent switched off leave the text alone. Switched on again, it starts from
  // 10 and not from 7.
  RunFor(3);
  EXPECT_EQ(text->GetText(), "07s");
  text->object.SetActive(true);
  EXPECT_EQ(text->GetText(), "09s");
}

TEST_F(ClockTest, WorldTimeMustBeWithinAQuarterOfAnHour) {
  HttpServer server;
  // Noon in Berlin is 11:00 UTC. The first reply means 11:14:59 UTC, a second inside the limit,
  // and the second is exactly 15 minutes behind and refused. The last gives the right local time,
  // but with status 500.
  options.date = DateTime::Of(2027, 3, 1, 12);
  BootRoot();
  FlavorConfig::Instance().CurFlavor().worldTimeServer = server.Url();
  const std::pair<HttpServer::Reply, bool> cases[] = {{{R"({"datetime":"2027-03-01T19:14:59.000+08:00"})"}, true},
                                                      {{R"({"datetime":"2027-03-01T10:45:00Z"})"}, false},
                                                      {{"<html>"}, false},
                                                      {{R"({"datetime":"2027-03-01T12:00:00"})", 500}, false}};
  for (const auto& [reply, trusted] : cases) {
    server.Serve("/api/ip", reply);
    Owner asker;
    // Tells no answer yet from a refusal, so a request that is never answered fails the test
    // instead of passing as false.
    std::optional<bool> answer;
    Get<IAPIService>().RequestWorldTime(asker, [&](bool verdict) { answer = verdict; });
    Await([&] { return answer.has_value(); });
    EXPECT_EQ(answer, trusted) << reply.body;
  }
}

}  // namespace
}  // namespace marvolune
