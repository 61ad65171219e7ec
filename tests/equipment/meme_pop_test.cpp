/*
 * Drives the emote popup as a player would, with taps, drags and presses of different lengths,
 * then reads back the model, the visible parts, the tip texts and the picture folder. The fixture
 * boots the root, raises a canvas whose context binds the menu popups and the equipment run, and
 * sends kept pictures to a temporary folder. Drags go to screen points worked out from world
 * rectangles, so a test opens the popup before it aims at a part. Stored saves are compared around
 * a close to see whether it wrote something. One plain test checks the order of the collection
 * with no stage.
 */
#include "equipment/emotes/meme_pop.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/save/usr_data_model.h"
#include "engine/scene/rect_transform.h"
#include "equipment/bindings.h"
#include "equipment/emotes/emote_slots.h"
#include "kit/kit.h"
#include "popups/bindings.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

TEST(EmoteSlots, TheCollectionFollowsTheConfigurationThenTheChristmasEmoteEachOnce) {
  const std::vector<std::string> configured{"meme_default_2", "meme_default_1", "meme_default_2"};
  // The repeated meme_default_2 comes out once, at its first place, and the Christmas emote joins
  // at the end though the list doesn't name it.
  EXPECT_EQ(EmoteSlots::Collection(configured),
            (std::vector<std::string>{"meme_default_2", "meme_default_1", EmoteSlots::kChristmasEmote}));
  // An empty configuration gives the built-in ten. Places count from nought, so index 3 is the
  // first emote after the three defaults.
  const std::vector<std::string> builtIn = EmoteSlots::Collection({});
  ASSERT_EQ(builtIn.size(), 10u);
  EXPECT_EQ(builtIn.front(), "meme_default_1");
  EXPECT_EQ(builtIn[3], "meme_liang_daqiang");
  EXPECT_EQ(builtIn.back(), EmoteSlots::kChristmasEmote);
}

class EmoteStage : public Context {
  void MapBindings() override {
    BindMenuPopups(*this);
    BindEquipmentRun(*this);
  }
};

class EmoteStageBootstrap : public ContextView {
  void OnAwake() override { StartContext<EmoteStage>(); }
};

// The emote popup over an empty stage, as the settings open it.
struct MemePopTest : PopupTest {
  void SetUp() override {
    BootRoot();
    driver.emplace(*host);
    canvas = kit::Screen("Stage", {kit::Backdrop()}).With<EmoteStageBootstrap>().Instantiate()->Get<Canvas>();
    // The last argument replaces a value the machine already has, so that pictures kept by a test
    // don't land in the real folder.
    setenv("XDG_PICTURES_DIR", pictures.path.c_str(), 1);
  }
  void TearDown() override {
    // The variable belongs to the whole process, so it would otherwise still name this test's
    // folder in the tests that follow.
    unsetenv("XDG_PICTURES_DIR");
    PopupTest::TearDown();
  }

  void OpenEmotes() { Open(MemePopView::kPath, int(OpenMemeFrom::Setting), PopCaching::Cache); }
  void Close() {
    driver->Tap("MemePop/CloseBtn");
    driver->WaitGone("MemePop");
  }
  static Vec2 PointOn(const Object& part) {
    const Rect rect = part.Get<RectTransform>()->WorldRect();
    // World heights grow upwards while the driver's points count down from the top, so y is
    // flipped: on a screen 960 high, a centre at 200 becomes 760.
    return {rect.Centre().x, ScreenSize().y - rect.Centre().y};
  }
  // A slot's frame, or the cell of the emote at that place of the collection.
  Vec2 PointOn(std::string_view slot) const {
    return PointOn(*Object::FindInScene("MemePop")->FindBelow(slot)->FindBelow("Frame"));
  }
  Vec2 CellPoint(int index) const {
    const Ref<Object> cells = Object::FindInScene("MemePop")->FindBelow("Cells");
    return PointOn(*cells->Children().at(index));
  }
  // The cell of an emote, as the page made it.
  std::string CellOf(int index) const { return "MemePop/Cell[" + std::to_string(index) + "]"; }
  void DragCell(int index, std::string_view onto) { driver->Drag(CellPoint(index), PointOn(onto), 0.5); }
  // A tip stands over the emotes, clear of the words above them.
  static void ExpectOverTheEmotes(std::string_view tip) {
    const Ref<Object> pop = Object::FindInScene("MemePop");
    const auto rect = [&](std::string_view name) { return pop->FindBelow(name)->Get<RectTransform>()->WorldRect(); };
    const Rect shown = rect(tip), emotes = rect("Emotes");
    EXPECT_GE(shown.min.y, emotes.min.y) << tip;
    EXPECT_LE(shown.Max().y, emotes.Max().y) << tip;
    for (const char* words : {"EmotesTitle", "ShowUnownedToggle"}) {
      const Rect above = rect(words);
      // Only heights are compared, and touching edges pass: a tip from 100 to 140 is clear of
      // words that start at 140.
      EXPECT_TRUE(shown.Max().y <= above.min.y || shown.min.y >= above.Max().y) << tip << " over " << words;
    }
  }
  // Compares with the last NoteSave, so a test must call that first; until then the noted save is
  // an empty string.
  bool SaveChanged() const { return StoredSave() != _stored; }
  void NoteSave() { _stored = StoredSave(); }

  TempFolder pictures;
  std::string _stored;
};

TEST_F(MemePopTest, AFirstOpeningGrantsTheDefaultsAndWearsTheFirstAtTheStart) {
  OpenEmotes();
  IUsrDataModel& usr = Get<IUsrDataModel>();
  EXPECT_TRUE(usr.UsrMemeOwned.Get("meme_default_3"));
  EXPECT_EQ(usr.CurrentMeme.StartMeme, "meme_default_1");
  EXPECT_EQ(driver->TextOf("EmotesTitle/Num"), "3/10");
  EXPECT_TRUE(driver->IsVisible("StartSlot/OnEquip"));
  EXPECT_TRUE(driver->IsVisible("CompleteSlot/DisEquip"));
  EXPECT_TRUE(driver->IsVisible("FullComboSlot/DisEquip"));
  // The locked ones hide and show again.
  driver->Tap("ShowUnownedToggle");
  RunFor(0.2);
  // Cells 0 to 2 are the granted defaults, so cell 3 is the first locked one.
  EXPECT_FALSE(driver->IsVisible(CellOf(3)));
  driver->Tap("ShowUnownedToggle");
  RunFor(0.2);
  EXPECT_TRUE(driver->IsVisible(CellOf(3)));
}

TEST_F(MemePopTest, DropsFillTheSlotsAndTheChoiceIsSavedOnceAtTheClose) {
  OpenEmotes();
  IUsrDataModel& usr = Get<IUsrDataModel>();
  // Gives saves caused by the first opening time to be stored before the note is taken; a late one
  // would pass for the save at the close.
  RunFor(0.5);
  NoteSave();
  DragCell(2, "CompleteSlot");
  // The same emote goes into a second slot, which must not take it out of the first.
  DragCell(2, "FullComboSlot");
  // A release over nothing changes nothing.
  driver->Drag(CellPoint(1), PointOn(*Object::FindInScene("MemePop")->FindBelow("EmotesTitle")), 0.5);
  RunFor(0.3);
  EXPECT_EQ(usr.CurrentMeme.CompleteMeme, "meme_default_3");
  EXPECT_EQ(usr.CurrentMeme.FullComboMeme, "meme_default_3");
  EXPECT_EQ(usr.CurrentMeme.StartMeme, "meme_default_1");
  EXPECT_TRUE(driver->IsVisible(CellOf(2) + "/Selected"));
  EXPECT_FALSE(driver->IsVisible(CellOf(1) + "/Selected"));
  Close();
  RunFor(0.5);
  EXPECT_TRUE(SaveChanged());

  // The popup is kept, and shows the choice as it stands when it opens again: cleared elsewhere, so here.
  usr.CurrentMeme = {};
  OpenEmotes();
  EXPECT_TRUE(driver->IsVisible("CompleteSlot/DisEquip"));
  EXPECT_FALSE(driver->IsVisible(CellOf(2) + "/Selected"));
  // The choice was cleared in the model only, so a close that saved regardless could write it and
  // show up as a change.
  NoteSave();
  Close();
  RunFor(0.5);
  EXPECT_FALSE(SaveChanged()) << "nothing changed on the page";

  OpenEmotes();
  DragCell(0, "StartSlot");
  driver->Tap("ResetBtn");
  RunFor(0.2);
  EXPECT_TRUE(driver->IsVisible("StartSlot/DisEquip"));
  Close();
  // The drop had filled the slot before the reset emptied it, so an empty name here shows that the
  // close hands over the page's last state.
  EXPECT_EQ(usr.CurrentMeme.StartMeme, "");
}

TEST_F(MemePopTest, ALongPressKeepsThePictureAndATapOnALockedEmoteSaysHowItIsWon) {
  OpenEmotes();
  // Holding for 0.8 seconds counts as a long press and 0.2 below does not, so the limit lies
  // between the two.
  driver->Tap(CellOf(1), 0.8);
  driver->Wait("SavePngAnim");
  ExpectOverTheEmotes("SavePngAnim");
  const std::filesystem::path kept = pictures / "Marvolune" / "meme_default_2.png";
  ASSERT_TRUE(std::filesystem::exists(kept));
  std::ifstream file(kept, std::ios::binary);
  std::string head(8, '\0');
  file.read(head.data(), 8);
  // A PNG file opens with an eight-byte signature whose second to fourth bytes spell the name.
  EXPECT_EQ(head.substr(1, 3), "PNG");
  // A short press keeps nothing.
  driver->Tap(CellOf(0), 0.2);
  // With the 0.2 of the press this passes the 0.8 that was long enough above, so a timer left
  // running after the release would show.
  RunFor(0.7);
  EXPECT_FALSE(std::filesystem::exists(pictures / "Marvolune" / "meme_default_1.png"));

  driver->Tap(CellOf(4));
  driver->Wait("TipAnim");
  EXPECT_EQ(driver->TextOf("TipText"), "Win it in story chapters");
  ExpectOverTheEmotes("TipAnim");
  driver->Tap(CellOf(9));
  // The tip of the tap before may still be standing, so waiting for it would prove nothing; the
  // changed text does.
  RunFor(0.2);
  EXPECT_EQ(driver->TextOf("TipText"), "Share a run at Christmas to win it");
}

TEST_F(MemePopTest, APictureThatCantBeWrittenShowsTheFailureTip) {
  // Where the folder should be stands a file, which not even the system's administrator can write into.
  std::ofstream(pictures / "Marvolune") << "in the way";
  OpenEmotes();
  driver->Tap(CellOf(0), 0.8);
  driver->Wait("SavePngFailedAnim");
  ExpectOverTheEmotes("SavePngFailedAnim");
  EXPECT_FALSE(driver->IsVisible("SavePngAnim"));
}

}  // namespace
}  // namespace marvolune
