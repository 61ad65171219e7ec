/*
 * Boots the game in Arabic for each entry of a table of faults, then audits the menu twice:
 * untouched, and with that fault planted in the live scene. The first audit must be empty, which
 * ties what the second finds to the fault. Findings are compared as short strings of rule and
 * element name.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/localized_text.h"
#include "support/game_test.h"

// The audit over the real game's menu in Arabic, as the audit journeys run it: it passes the menu as it stands, and
// fails on each fault that they are there to catch.
namespace marvolune {
namespace {

using testing::Contains;
using testing::IsEmpty;

struct Fault {
  const char* what;
  void (*make)();
  const char* found;  // "rule Element"
};

// GoogleTest prints the parameter through this, in place of its raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.what; }

const Fault kFaults[] = {
    {"a label made too long",
     [] {
       Locale::Get().SetTranslation("Leveltem/Level_Play", Lang::Arabic,
                                    "العب هذه الأغنية الآن من أولها إلى آخرها دون توقف");
       // The menu is already up when the text changes, so the change has to be announced.
       Locale::Get().changed.Dispatch();
     },
     "overflow PlayBtnImgText"},
    {"a row left unmirrored",
     [] {
       Object& row = *Object::FindInScene("BtnGroup");
       row.Get<LayoutGroup>()->direction = RowDirection::LeftToRight;
       // The direction is set straight on the field, so the layout is marked by hand.
       MarkLayoutDirty(row);
     },
     "mirror BtnGroup"},
    {"a term's key shown",
     [] { Object::FindInScene("SongBoxBtn")->FindBelow("Text")->Get<LocalizedText>()->SetTerm("SongBox/Nowhere"); },
     "key Text"},
};

class AuditGameTest : public GameTest, public testing::WithParamInterface<Fault> {
 protected:
  AuditGameTest() {
    // Language and save are set before Boot, so the game starts with them.
    options.language = "ar";
    StoreSave(
        R"({"showGiftPop":true,"showGiftPower":1,"passBeginnerGuide":true,"passMusicStyleChoose":true,"lastPlayLevel":3})");
    Boot();
    drive::Driver driver(*host);
    ToTheMenuPastTheNotices(driver, 1);
    driver.WaitReady("LevelSearchBtn");
    driver.Seconds(1);
  }

  // "rule Element" for each finding.
  std::vector<std::string> Found() {
    std::vector<std::string> found;
    for (const drive::Finding& finding : drive::Driver(*host).Audit()) {
      // Keeps what follows the last slash. Without a slash, rfind gives npos, and adding 1 wraps
      // to 0, which keeps the whole path.
      found.push_back(fmt::format("{} {}", finding.rule, finding.path.substr(finding.path.rfind('/') + 1)));
    }
    return found;
  }
};

TEST_P(AuditGameTest, PassesTheArabicMenuAndFailsOnTheFault) {
  const Fault& fault = GetParam();
  EXPECT_THAT(Found(), IsEmpty());
  fault.make();
  RunFor(0.5);
  // Contains, since one fault may bring further findings with it.
  EXPECT_THAT(Found(), Contains(fault.found)) << fault.what;
  log.lines.clear();
}

INSTANTIATE_TEST_SUITE_P(Faults, AuditGameTest, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& info) {
                           // Test names allow no spaces or punctuation: "a term's key shown"
                           // becomes "a_terms_key_shown". Two faults mustn't come out with the
                           // same name.
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             if (*c == ' ') name += '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace marvolune
