/*
 * Bakes small made-up sources in a temporary folder and checks what lands in the package, which
 * faults are reported and how many jobs ran. The fixture lays out content, code and package
 * folders under one root. A test writes sources there, bakes, then reads the results back through
 * the package or from disk. Repeated bakes within a test share those folders, so the order of
 * writes and bakes matters. The last two tests stand apart and exercise the SVG rasteriser and the
 * asset archive in memory.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/baker.h"
#include "bake/config/config.h"
#include "bake/files.h"
#include "bake/picture.h"
#include "engine/assets/bundle.h"
#include "engine/assets/package.h"
#include "support/temp_folder.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Counts the job bodies that really ran, across bakes. The fixture's constructor sets it back to
// zero, so a test never sees the count of the one before.
int timesShouted = 0;

void PlanShouting(Plan& plan) {
  for (const Path& source : plan.Files("words")) {
    // Captured by value, because the job outlives this pass of the loop.
    const auto shout = [source, name = plan.NameOf(source)](Outputs& outputs) {
      ++timesShouted;
      // The error carries its source, which is how the report comes to read "words/a: is empty".
      if (ReadFile(source).empty()) throw Error(source, "is empty");
      outputs.Add(name, ReadFile(source) + "!");
    };
    // The source is declared as an input, so a changed word is enough to make its own job run
    // again and leave the other alone.
    plan.Add({.name = plan.NameOf(source), .inputs = {source}, .run = shout});
  }
}

class BakeTest : public testing::Test {
 protected:
  // Gives the tests two words to bake, one with a space in its name, and a code file that the step
  // depends on.
  BakeTest() {
    timesShouted = 0;
    WriteFile(options.code / "shout.cpp", "first version");
    WriteFile(options.content / "words/a", "a");
    WriteFile(options.content / "words/b c", "b");
  }

  // Each call is a bake of its own, so what carries over between two calls lies in the folders.
  // The step names shout.cpp as its code, which ties both jobs to that file.
  Report Shout() { return Bake({{"shout", PlanShouting, {"shout.cpp"}}}, options); }

  // Bakes one terms file with the real step, picked by name out of all the steps. Another call
  // overwrites the same file, so sources don't add up.
  Report BakeTerms(std::string_view source) {
    WriteFile(options.content / "terms/test.terms", source);
    std::vector<Step> steps = AllSteps();
    std::erase_if(steps, [](const Step& step) { return step.name != "terms"; });
    // The temporary code folder holds only shout.cpp, so the step goes without its own list of
    // code files. front() relies on a step named "terms" being left.
    steps.front().code.clear();
    return Bake(steps, options);
  }

  TempFolder root;
  // Built from root, and used in turn to build package, so these three members must keep their
  // order.
  Options options{.content = root / "content", .package = root / "package", .code = root / "code"};
  engine::Package package{options.package};
};

TEST_F(BakeTest, RedoesOnlyWhatChangedAndRemovesWhatIsStale) {
  EXPECT_EQ(Shout().jobsRun, 2u);
  EXPECT_EQ(Shout().jobsRun, 0u);

  WriteFile(options.content / "words/a", "new");
  EXPECT_EQ(Shout().jobsRun, 1u);
  EXPECT_EQ(package.Read("words/a"), "new!");

  // The source is untouched here. The damaged output alone must make its job run again, and only
  // that one.
  WriteFile(options.package / "words/a", "tampered with");
  EXPECT_EQ(Shout().jobsRun, 1u);

  // New code makes both outputs stale, though neither word has changed.
  WriteFile(options.code / "shout.cpp", "second version");
  EXPECT_EQ(Shout().jobsRun, 2u);

  // With its source gone, the word's output must leave the package too.
  std::filesystem::remove(options.content / "words/a");
  Shout();
  EXPECT_THAT(package.List("words"), ElementsAre("words/b c"));
}

TEST_F(BakeTest, AFaultNamesItsFileUntilItIsMended) {
  WriteFile(options.content / "words/a", "");
  EXPECT_THAT(Shout().errors, ElementsAre(HasSubstr("words/a: is empty")));
  EXPECT_TRUE(package.Contains("words/b c"));
  // A failed job isn't remembered as done: the second bake, with nothing changed, reports the same
  // fault again.
  EXPECT_EQ(Shout().errors.size(), 1u);
}

// The second bake fills an empty package folder from the cache. The count therefore stays at 2,
// where running the jobs again would make it 4.
TEST_F(BakeTest, BuildFoldersShareTheCache) {
  options.cache = root / "cache";
  Shout();
  options.package = root / "other";
  Shout();
  EXPECT_EQ(timesShouted, 2);
  // Read from disk, because package was opened on the first folder.
  EXPECT_EQ(ReadFile(root / "other/words/b c"), "b!");
}

TEST_F(BakeTest, TermsBecomeATable) {
  std::string rest;
  // Chinese and Thai are missing here because the source below writes them by hand, to try a
  // quoted text with a leading space and an entry carried on to the next line.
  for (const char* code : {"es", "fr", "id", "vi", "pt", "ru", "de", "tr", "ja", "ko", "it", "ar", "ms", "tw"}) {
    rest += fmt::format(" | {} {}{{0}}", code, code);
  }
  EXPECT_THAT(BakeTerms("# Note\n[A/b c] en Hi {0} | th \" x{0}\"\n  zh 好{0}" + rest + "\n[B] en Name\n").errors,
              ElementsAre());
  // A row is the term, its English and 16 other languages in a fixed order. B has English only, so
  // its 16 empty cells remain as tabs and the columns still line up.
  EXPECT_EQ(
      package.Read("terms.tsv"),
      "A/b c\tHi {0}\t好{0}\t x{0}\tes{0}\tfr{0}\tid{0}\tvi{0}\tpt{0}\tru{0}\tde{0}\ttr{0}\tja{0}\tko{0}\tit{0}\tar{0}"
      "\tms{0}\ttw{0}\nB\tName" +
          std::string(16, '\t') + "\n");
}

// A language's own form for some counts becomes a line of its own, "Term#form", with that language's text alone.
TEST_F(BakeTest, APluralFormBecomesALineOfItsOwn) {
  std::string rest;
  for (const char* code : {"zh", "th", "es", "fr", "id", "vi", "pt", "ru", "de", "tr", "ja", "ko", "it", "ms", "tw"}) {
    rest += fmt::format(" | {} {}{{0}}", code, code);
  }
  EXPECT_THAT(BakeTerms("[A] en {0} songs" + rest + " | ar {0} أغانٍ\n  ar.two أغنيتان {0} | ar.few {0} أغانٍ!\n").errors,
              ElementsAre());
  const std::string table = package.Read("terms.tsv").value_or("");
  // Arabic is the sixteenth cell, counting the term's name as the first, so 15 tabs stand before
  // its text and two empty cells, ms and tw, follow it.
  EXPECT_THAT(table, HasSubstr("\nA#few" + std::string(15, '\t') + "{0} أغانٍ!\t\t\n"));
  EXPECT_THAT(table, HasSubstr("\nA#two" + std::string(15, '\t') + "أغنيتان {0}\t\t\n"));
  EXPECT_THAT(table, testing::StartsWith("A\t{0} songs\tzh{0}\t"));
}

TEST_F(BakeTest, FaultyTermsAreRefused) {
  // The languages after Chinese, so that a case can be complete or lack Chinese alone.
  std::string afterChinese;
  for (const char* code : {"th", "es", "fr", "id", "vi", "pt", "ru", "de", "tr", "ja", "ko", "it", "ar", "ms", "tw"}) {
    afterChinese += fmt::format(" | {} {}{{0}}", code, code);
  }
  const std::string translated = "[A] en {0} songs | zh zh{0}" + afterChinese;
  // Chinese is the first language after English, and the one that tells a name from a translated term.
  const std::string allButChinese = "[A] en {0} songs" + afterChinese;
  // Pairs a source with a part of the error it must give. A term without Chinese counts as a name,
  // so English alone is complete, while "zh 是 | de Ja" must list the languages still missing.
  const std::pair<std::string, const char*> cases[] = {
      {"[A] fr Oui", ":1: 'A' has no English text"},
      {"[A] en Yes\n xx Oui", ":2: 'xx' is not a language code"},
      {"[A] en Yes\n[A] en No", ":2: 'A' is already at"},
      {"[A] en {0} left | de {1} übrig", "other placeholders in 'de'"},
      {"[A] en Yes | zh 是 | de Ja", "'A' has no text in th, es, fr, id, vi, pt, ru, tr, ja, ko, it, ar, ms, tw"},
      {"en Yes", "expected a term's name"},
      {"[A] en Yes\n ar.dual x", "'dual' is not a plural form: zero, one, two, few, many"},
      {"[A] en Yes\n ar.two x", "'A' is a name, and has no forms"},
      {translated + "\n ar.two أغنيتان", "other placeholders in 'ar.two'"},
      {"[A] en Yes\n ar.two x | ar.two y", "the term has a second 'ar.two' text"},
      {"[A] en Yes\n ar x | ar y", "the term has a second 'ar' text"},
      {"[A] en Yes\n de.two x", ":2: 'A' has a 'de.two' text, which de never shows: its plural forms are one, other"},
      {"[A] en Yes\n ja.one x", "'A' has a 'ja.one' text, which ja never shows: its plural forms are other"},
      {"[A] en Yes\n ru.two x", "which ru never shows: its plural forms are one, few, many, other"},
      {allButChinese + "\n ar.two {0}x", "'A' has no text in zh"},
      {"[A] en {0} songs\n ar.two {1}", "'A' is a name, and has no forms"},
      {"[A#two] en Yes", "'#' names a form"},
  };
  // ElementsAre with one matcher demands exactly one error, so a fault may not set off a second
  // message.
  for (const auto& [source, error] : cases)
    EXPECT_THAT(BakeTerms(source).errors, ElementsAre(HasSubstr(error))) << source;
}

TEST_F(BakeTest, DanglingReferencesInTheConfigurationAreRefused) {
  WriteFile(options.content / "terms/test.terms", "[Known] en Known");
  // The file is empty, so its number can only come from its name. Song 1 is thus the one song that
  // exists, and the cases below ask for 2, 3 and 4.
  WriteFile(options.content / "songs/scores/01-one.song", "");
  WriteFile(options.content / "server/notices.json", R"({"noticeList": []})");
  // Several cases put a good reference beside the bad one: in "1,4" song 1 passes and only song 4
  // is reported, and "@day -3" passes where "@day soon" doesn't.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a": [{"titleTerm": "Known", "closeTerm": "Lost"}]})",
       "noticeConfig.json: closeTerm: there is no term 'Lost'"},
      {R"({"songList": [1, 2]})", "there is no song 2"},
      {R"({"gifts": [{"weapon": "Lost"}]})", "noticeConfig.json: weapon: there is no weapon 'Lost'"},
      {R"({"gifts": [{"name": "Known", "level": [1, 3]}]})", "level: there is no song '3'"},
      {R"({"a": [{"@each": {"bpId": 7}}, {}]})", "bpId: there is no pass '7'"},
      {R"({"decoration": [{"name": "Cap"}]})", "there is no term 'DecorationName/Cap'"},
      {R"({"rewardType": 0, "giftId": "1,4"})", "giftId: there is no song '4'"},
      {R"({"passRewardType": 1, "value": "lots"})", "there is no amount 'lots'"},
      {R"({"rewardType": 7, "rewardList": ["Cap"]})", "there is no decoration 'Cap'"},
      {R"({"rangeTime": ["@day -3", "@day soon"]})", "'@day soon' is no whole day"},
  };
  for (const auto& [source, error] : cases) {
    WriteFile(options.content / "config/noticeConfig.json", source);
    EXPECT_THAT(Bake({{"config", PlanConfig}}, options).errors, ElementsAre(HasSubstr(error)));
  }
}

TEST_F(BakeTest, NoPathLeadsOutOfThePackage) {
  // Bakes first so that the package and its words folder exist. The last path climbs through that
  // folder.
  Shout();
  const std::string outside = options.content / "words/a";
  // These paths lead to files that the fixture really wrote, so an empty answer means a refusal
  // and not a missing file.
  for (const std::string& path :
       {outside, std::string("../content/words/a"), std::string("words/../../code/shout.cpp")}) {
    EXPECT_EQ(package.Read(path), std::nullopt) << path;
  }
  // A folder inside the package has no contents to read either.
  EXPECT_EQ(package.Read("words"), std::nullopt);
}

TEST(PictureTest, SvgIsDrawnWithStraightAlpha) {
  const Picture picture = RasteriseSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="2">
      <rect width="1" height="1" fill="#f00" opacity="0.2"/></svg>)",
                                       "test.svg");
  // An opacity of 0.2 gives an alpha of 0.2 * 255 = 51. Red stays at 255, where premultiplied
  // colour would have lowered it to 51. The lower pixel is not covered and stays fully
  // transparent.
  EXPECT_THAT(picture.rgba, ElementsAre(255, 0, 0, 51, 0, 0, 0, 0));
  EXPECT_THROW(RasteriseSvg("<svg", "test.svg"), Error);
}

TEST(BundleTest, FindsAssetsAndRefusesDamage) {
  std::string archive = Zip({{"songs/Level1.json", "{}"}, {"songs/Level1.mp3", "the music"}, {"empty", ""}});
  const auto bundle = engine::Bundle::Open(archive);
  ASSERT_TRUE(bundle);
  // The folder and the case of the name don't matter. Two entries are called Level1, so the
  // extension has to choose between them.
  EXPECT_THAT(bundle->Find("level1", ".mp3"), testing::Pointee(std::string("the music")));
  EXPECT_THAT(bundle->Find("Level1.json"), testing::Pointee(std::string("{}")));
  EXPECT_FALSE(bundle->Find("level2"));

  // A ZIP archive keeps its directory at the end, so losing the last 30 bytes damages the
  // directory and not the stored files.
  EXPECT_FALSE(engine::Bundle::Open(archive.substr(0, archive.size() - 30)));
  // One byte of content changes while names and sizes stay as they were, so only a check of the
  // contents can notice. The search works because the text stands uncompressed in the archive.
  archive[archive.find("the music")] = 'T';
  EXPECT_FALSE(engine::Bundle::Open(archive));
}

}  // namespace
}  // namespace bake
