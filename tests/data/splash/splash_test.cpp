/*
 * Runs the splash against a local server and checks which content the game ends up with: the
 * package's own, or the server's as kept in the profile. Marks in the served files tell the two
 * apart, such as a revive count of 77 against the package's 2. The download tests set the server's
 * replies, start the game and then look at the mapped models and the number of requests. Profile
 * and server last through all starts of one test, so a later start meets what an earlier one kept.
 * Further tests cover the notices, the progress line and the device class.
 */
#include "app/lifecycle/process_model.h"
#include "app/state/run_model.h"
#include "app/widgets/toast_pop.h"
#include "bake/files.h"
#include "bake/server/server.h"
#include "data/config/config_cache.h"
#include "data/config/config_model.h"
#include "data/config/content_paths.h"
#include "data/config/notice_config_model.h"
#include "data/config/theme_model.h"
#include "data/save/usr_data_model.h"
#include "data/splash/performance_run_score.h"
#include "data/splash/splash_mediator.h"
#include "data/splash/splash_view.h"
#include "drive/driver.h"
#include "engine/locale/locale.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "platform/net/web.h"
#include "platform/storage/files.h"
#include "platform/window/device.h"
#include "support/server_test.h"

namespace marvolune {
namespace {

constexpr int kServedReviveCount = 77;
constexpr char kZip[] = "/Android/Config.zip";
constexpr char kVersions[] = "/Android/configVersion.json";
constexpr char kServedThemes[] = R"({"version":"served","sceneSwitchListAndroid":[-1],"scene":[{"id":"-1"}]})";
// The entry for language 99 must not keep the valid one beside it from being mapped.
constexpr char kServedTerms[] = R"({"deltaTerms":[{"term":"Served/Term",
    "translations":[{"language":0,"value":"Fresh"},{"language":99,"value":"Out of range"}]}]})";

// What the bake lays out for a server, with a mark in some of the files.
const std::map<std::string, std::string>& ServedFiles() {
  // Baked on the first call and shared by the later ones; tests that spoil files work on copies.
  static const auto files = [] {
    // The package is looked for beside the executable, so the working directory doesn't matter.
    const auto package = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "package";
    std::map<std::string, std::string> served;
    for (auto& [path, bytes] : bake::ServerFiles(package, 5)) {
      if (path.starts_with("Android/")) served["/" + path] = std::move(bytes);
    }
    std::string& config = served["/Android/config.json"];
    config = Json::Parse(config).Set("reviveCount", kServedReviveCount).Dump();
    // The entry names carry folders, climbs and a bare pair of dots. theme.json has to end up
    // directly in the profile's Config folder all the same, and the last entry must not stop the
    // others from being unpacked.
    served[kZip] =
        bake::Zip({{"../../theme.json", kServedThemes}, {"deep/LanguagesDelta.json", kServedTerms}, {"..", ""}});
    return served;
  }();
  return files;
}

class SplashTest : public ServerTest {
 protected:
  // Sends content downloads to the local server. A test that wants no server sets an empty flavor
  // before it boots.
  SplashTest() { SetFlavor(fmt::format(R"({{"cdnHost":"{}"}})", server.Url())); }

  void ServeContent() {
    for (const auto& [path, bytes] : ServedFiles()) server.Serve(path, {bytes});
  }

  // Whether the splash reported success.
  bool Starts(const char* webMode = "online", double patience = 1) {
    Boot();
    // The web is replaced, and the listener attached, before Await runs the game on, so that the
    // downloads use this patience and the success isn't missed.
    host->Provide<platform::Web>(platform::MakeWeb(patience)).SetMode(webMode);
    const Heard succeeded(
        Object::FindInScene("Splash")->Get<ContextView>()->GetContext()->Get<SplashExtractSuccessSignal>());
    // A failed load reaches this state as well, which is why the answer comes from the signal and
    // not from the state.
    EXPECT_TRUE(Await([] { return Get<IProcessModel>().State() == ProcessState::CompleteThroughGameExtract; }));
    return succeeded.Count() == 1;
  }

  static bool HasServedConfig() { return Get<IConfigModel>().ReviveCount == kServedReviveCount; }
  // Asks for a mark from each of the archive's two files, so one that got through alone isn't
  // enough.
  static bool HasServedZip() { return Get<IThemeModel>().Version == "served" && Locale::Get().Find("Served/Term"); }
  static bool HasPackagedContent() { return Get<IConfigModel>().ReviveCount == 2 && Get<IThemeModel>().Version == "1"; }
};

TEST_F(SplashTest, WithoutAServerThePackageIsMappedWithinAFewFrames) {
  SetFlavor("{}");
  // An unreadable save makes this a new player's start, hence the first session and the flags
  // checked below.
  StoreSave("{ not a save");
  Boot();
  Frames(6);
  EXPECT_TRUE(HasPackagedContent());
  EXPECT_TRUE(Get<IUsrDataModel>().HasStartApp);
  EXPECT_TRUE(Get<IUsrDataModel>().IsNewAdsFeatureUser);
  EXPECT_EQ(Get<IUsrDataModel>().SessionCount, 1);
  EXPECT_EQ(Get<IRunModel>().renderQuality, RenderQuality::High);
  EXPECT_TRUE(Get<INoticeConfigModel>().CurPageHadPop(ListPage::MainMenu));
}

TEST_F(SplashTest, NewerConfigurationIsTakenOnceAndKeptForAnOfflineStart) {
  ServeContent();
  // The first start downloads, the second finds nothing newer, and the third can't reach the
  // server and uses what was kept. That is why each file is requested once in three starts.
  for (const char* mode : {"online", "online", "offline"}) {
    ASSERT_TRUE(Starts(mode));
    EXPECT_TRUE(HasServedConfig() && HasServedZip()) << mode;
  }
  EXPECT_EQ(Translate("Served/Term"), "Fresh");
  EXPECT_TRUE(Get<INoticeConfigModel>().NoticeDic.contains(101));
  EXPECT_TRUE(std::filesystem::exists(ByteConfigPath::GetThumbPath(1)));
  EXPECT_TRUE(std::filesystem::exists(profile / "Config/theme.json"));
  EXPECT_EQ(server.RequestsFor(kZip), 1);
  EXPECT_EQ(server.RequestsFor("/Android/config.json"), 1);
}

TEST_F(SplashTest, ANewBuildFetchesAllButTheThumbnailsAgainAndVersionZeroMeansThePackage) {
  ServeContent();
  ASSERT_TRUE(Starts());
  SetFlavor(fmt::format(R"({{"cdnHost":"{}","BuildVerson":999}})", server.Url()));
  ASSERT_TRUE(Starts());
  EXPECT_EQ(server.RequestsFor(kZip), 2);
  EXPECT_EQ(server.RequestsFor("/Android/Thumb.zip"), 1);

  // A version file without entries puts the package back in charge, though the downloads were
  // taken before. Serving the versions again brings the server's content back.
  server.Serve(kVersions, {"{}"});
  ASSERT_TRUE(Starts());
  EXPECT_TRUE(HasPackagedContent());
  ServeContent();
  ASSERT_TRUE(Starts());
  EXPECT_TRUE(HasServedConfig() && HasServedZip());
}

// One way for a server to go wrong. spoil turns a file's right bytes into a bad reply; as a plain
// function pointer it takes only lambdas that capture nothing.
struct Fault {
  const char* name;
  HttpServer::Reply (*spoil)(const std::string& bytes);
};
// The printed name becomes part of the test's name through PrintToStringParamName, so each must be
// unique and made of letters and digits.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class FaultyServerTest : public SplashTest, public testing::WithParamInterface<Fault> {};

TEST_P(FaultyServerTest, TheGameStartsThenAndTheNextTime) {
  // Only a silent server needs the time-outs to be short.
  const double patience = GetParam().spoil("").silent ? 0.04 : 1;
  // With a spoilt version file the load may not get as far as the other files. The second round
  // serves a good one, so that the spoilt files themselves are fetched; the count at the end shows
  // that the archive was asked for.
  for (const bool versionFileWorks : {false, true}) {
    for (const auto& [path, bytes] : ServedFiles()) server.Serve(path, GetParam().spoil(bytes));
    if (versionFileWorks) server.Serve(kVersions, {ServedFiles().at(kVersions)});
    // The offline start shows that nothing spoilt was kept for the next time.
    for (const char* mode : {"online", "offline"}) {
      ASSERT_TRUE(Starts(mode, patience));
      EXPECT_TRUE(HasPackagedContent());
    }
  }
  EXPECT_GE(server.RequestsFor(kZip), 1);

  // A failed download must not be noted as held, or this start would skip it and stay with the
  // package.
  ServeContent();
  ASSERT_TRUE(Starts());
  EXPECT_TRUE(HasServedConfig() && HasServedZip());
}

using Reply = HttpServer::Reply;
// HangsUp breaks a reply off, while HalfFiles completes one that has half the bytes, so there only
// the content gives the loss away.
const Fault kFaults[] = {
    {"Silent", [](const std::string&) { return Reply{.silent = true}; }},
    {"Status500",
     [](const std::string& bytes) {
       // The body is right and the status alone is wrong, so looking at the bytes isn't enough to
       // refuse it.
       return Reply{bytes, 500};
     }},
    {"LoginPage", [](const std::string&) { return Reply{"<html>Please log in</html>"}; }},
    {"HangsUp", [](const std::string& bytes) { return Reply{.body = bytes, .cutShort = true}; }},
    {"HalfFiles", [](const std::string& bytes) { return Reply{bytes.substr(0, bytes.size() / 2)}; }},
    {"GarbageInArchive",
     [](const std::string&) {
       // The archive itself opens; only reading theme.json shows that it is of no use.
       return Reply{bake::Zip({{"theme.json", "garbage"}})};
     }},
};
INSTANTIATE_TEST_SUITE_P(, FaultyServerTest, testing::ValuesIn(kFaults), testing::PrintToStringParamName());

TEST_F(SplashTest, AFileThatCannotBeMappedAsksForARestartAndDoesNotBlockTheNextStart) {
  ServeContent();
  // This file unpacks and parses, and fails only when it is mapped, with its empty list of scenes.
  // The archive's version then goes back to 0, so that the offline start below passes it over and
  // takes the package.
  server.Serve(kZip, {bake::Zip({{"theme.json", R"({"sceneSwitchListAndroid":[]})"}})});
  EXPECT_FALSE(Starts());
  EXPECT_EQ(ToastPop::Instance()->Shown(), "LoadError Pleace ReStart!");
  EXPECT_EQ(ConfigTool::GetVerInt(ConfigFileType::ZipConfig), 0);

  ASSERT_TRUE(Starts("offline"));
  EXPECT_TRUE(HasPackagedContent());
}

TEST_F(SplashTest, TheLoadIsReportedWithWhetherSomeFileIsOlderThanTheServers) {
  ASSERT_TRUE(platform::WriteFile(profile / "remote_config.json", R"({"report_config":{"level":3}})"));
  for (const auto& [path, bytes] : ServedFiles()) server.Serve(path, {bytes, 500});
  // With good versions and status 500 for the other files, the first start knows of newer files
  // but has to do without them, and reports true. The second gets them and reports false.
  server.Serve(kVersions, {ServedFiles().at(kVersions)});
  ASSERT_TRUE(Starts());
  ServeContent();
  ASSERT_TRUE(Starts());

  std::vector<bool> usedLocalCopies;
  for (const std::string& line : platform::ReadLines(profile / "events.jsonl")) {
    const Json event = Json::Parse(line);
    if (event["event"].AsString() == "app_load_finish")
      usedLocalCopies.push_back(event["values"]["whether_use_local"].AsBool());
  }
  EXPECT_EQ(usedLocalCopies, (std::vector<bool>{true, false}));
}

TEST_F(SplashTest, TheAdviceGivesWayToTheHeadphoneTipAtTheSixthStart) {
  // Each Boot is one more start in the same profile, so the variable is the number of starts
  // before this one. The advice shows for 0 to 4 and the tip for 5.
  for (int earlierStarts = 0; earlierStarts <= 5; ++earlierStarts) {
    Boot();
    Frames(1);
    const Ref<Object> canvas = Object::FindInScene("SplashCanvas");
    EXPECT_EQ(canvas->FindBelow("RateDescText")->ActiveSelf(), earlierStarts < 5);
    EXPECT_EQ(canvas->FindBelow("TipsText")->ActiveSelf(), earlierStarts == 5);
  }
}

TEST_F(SplashTest, TheFlashingLightsNoticeStaysThreeSecondsUnlessTappedAndOfflineNoProgressShows) {
  SetFlavor("{}");
  const auto shown = [](const char* name) {
    // An object that isn't in the scene counts as not shown, as does one under an inactive parent.
    const Ref<Object> found = Object::FindInScene(name);
    return found && found->ActiveInHierarchy();
  };
  // A new player reads the notice before the styles are asked for.
  Boot();
  RunFor(2.5);
  EXPECT_TRUE(shown("RateDescText"));
  EXPECT_FALSE(shown("RecommendPop"));
  EXPECT_FALSE(shown("LoadProgressText")) << "nothing is downloaded";
  // That makes 3.5 seconds in all, past the three; at 2.5 the notice was still up.
  RunFor(1);
  EXPECT_TRUE(shown("RecommendPop"));

  // A returning one may tap it away.
  Kill();
  // The two passed flags leave out the choice of styles, and with a warning count of 1 the notice
  // still comes.
  StoreSave(R"({"passBeginnerGuide":true,"passMusicStyleChoose":true,"showWarningTimes":1})");
  Boot();
  RunFor(0.5);
  EXPECT_TRUE(shown("RateDescText"));
  EXPECT_FALSE(shown("LoadProgressText"));
  drive::Driver driver(*host);
  driver.TapAt({270, 480});
  // Half a second and at most two more stay below three, so only the tap can have ended the
  // notice.
  EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MenuScene"; }, 2));

  // Once the notice is no longer shown, nothing holds the start.
  Kill();
  StoreSave(R"({"passBeginnerGuide":true,"passMusicStyleChoose":true,"showWarningTimes":5})");
  Boot();
  // The limit of one second leaves no room for a notice of three.
  EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MenuScene"; }, 1));
}

// Arabic reads the progress from the right: the words, then the count, whose sign follows its Latin digits.
TEST_F(SplashTest, ArabicReadsTheProgressWordsFirstFromTheRight) {
  SetFlavor("{}");
  options.language = "ar";
  Boot();
  ASSERT_TRUE(RunUntil([] { return Object::GetInScene<SplashView>() != nullptr; }, 2));
  const Ref<SplashView> view = Object::GetInScene<SplashView>();
  for (const char* term : {"SplashCanvas/Downloading", "SplashCanvas/Loading song data"}) {
    view->ShowProgress(term, 0.42f);
    Frames(2);
    const Text& text = *Object::FindInScene("LoadProgressText")->Get<Text>();
    const std::string line = text.GetText();
    const TextLayout& layout = text.Layout();
    // Gives the caret's horizontal place at a byte offset of the line. A larger value is further
    // right, so the start of a right-to-left line has a larger one than what follows it, while 4,
    // 2 and the sign still go from left to right.
    const auto x = [&layout](size_t offset) { return layout.CaretAt(static_cast<int>(offset)).min.x; };
    EXPECT_GT(x(0), x(line.find("42"))) << line << ": the words first, from the right";
    EXPECT_LT(x(line.find('4')), x(line.find('2'))) << line;
    EXPECT_LT(x(line.find('2')), x(line.find('%'))) << line << ": the sign after the digits";
    // With the variable set, each line is saved as a picture too. term[13] is the first letter
    // after SplashCanvas/, D or L, which keeps the two files apart.
    if (const char* folder = std::getenv("MARVOLUNE_PICTURES")) {
      drive::Driver(*host).Shot(std::filesystem::path(folder) / fmt::format("splash-progress-ar-{}.png", term[13]));
    }
  }
}

TEST(DeviceClassTest, HighEndNeedsEveryFigure) {
  const auto isHighEnd = [](int processors, int graphicsMb, int systemMb, int vendor) {
    platform::Device device;
    device.processorCount = processors;
    device.graphicsMemoryMb = graphicsMb;
    device.systemMemoryMb = systemMb;
    device.graphicsVendorId = vendor;
    return IsHighEnd(device);
  };
  // These figures stand right on the limits and pass. The next three lines each lower one of them
  // by one, and the last changes the vendor alone; a single miss is enough for false.
  EXPECT_TRUE(isHighEnd(5, 2000, 4000, 0));
  EXPECT_FALSE(isHighEnd(4, 2000, 4000, 0));
  EXPECT_FALSE(isHighEnd(5, 1999, 4000, 0));
  EXPECT_FALSE(isHighEnd(5, 2000, 3999, 0));
  EXPECT_FALSE(isHighEnd(5, 2000, 4000, 0x8086));
}

}  // namespace
}  // namespace marvolune
