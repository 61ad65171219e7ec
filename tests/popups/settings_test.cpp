/*
 * Checks the settings popups, the reward popup and the small functions that format and measure
 * settings. The functions are tested directly with worked numbers; the popups are opened on a
 * stage, tapped through the driver, and compared with the user's data, the stored save and the
 * laid-out rectangles. Many tests turn on when a change takes effect: some choices are saved at
 * once, others only when their popup closes. Tests that open one popup several times close or
 * destroy it in between, because objects are looked up by name.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/state/gift_model.h"
#include "app/state/run_model.h"
#include "app/util/res_finder.h"
#include "app/widgets/song_text_move.h"
#include "catalogue/records/level.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "drive/audit.h"
#include "engine/audio/audio_source.h"
#include "engine/locale/locale.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "platform/window/desktop.h"
#include "popups/framework/extra_data.h"
#include "popups/reward/reward_cell_pop.h"
#include "popups/settings/delay_set_pop.h"
#include "popups/settings/language_set_pop.h"
#include "popups/settings/quality_set_pop.h"
#include "popups/settings/sensitivity_set_pop.h"
#include "popups/settings/setting_parts.h"
#include "popups/settings/setting_pop.h"
#include "popups/settings/volume_set_pop.h"
#include "store/gifts/gift_art.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

struct SettingsTest : PopupTest {
  void SetUp() override {
    BootRoot();
    OpenStage();
  }
};

// The percent's form depends on the language, so these tests need the engine but not a booted
// game.
class SettingPercents : public EngineTest {};

TEST_F(SettingPercents, RoundHalvesToEvenAndAreWrittenInTheLanguageInUse) {
  // The first two are ties: 62.5 goes down to the even 62 and 63.5 goes up to the even 64.
  // Rounding halves up would give 63 for the first.
  const std::pair<float, const char*> percents[] = {{0.625f, "62%"}, {0.635f, "64%"}, {0, "0%"}, {1, "100%"}};
  for (const auto& [value, text] : percents) EXPECT_EQ(PercentText(value), text) << value;
  Locale::Get().SetLanguage(Lang::German);
  // German puts a no-break space before the sign, so the two can't be parted at a line's end.
  // Turkish, below, puts the sign first.
  EXPECT_EQ(PercentText(0.625f), "62\u00a0%");
  Locale::Get().SetLanguage(Lang::Turkish);
  EXPECT_EQ(PercentText(1), "%100");
}

TEST(SettingFormats, SavedValuesRoundHalvesToEven) {
  // Values are kept to two decimals, ties going to the even digit: 73.5 hundredths become 74, but
  // 12.5 become 12. A value that already has two decimals is unchanged.
  const std::pair<float, float> saved[] = {{0.735f, 0.74f}, {0.501f, 0.5f}, {0.125f, 0.12f}, {0.75f, 0.75f}};
  for (const auto& [value, rounded] : saved) EXPECT_FLOAT_EQ(RoundSetting(value), rounded) << value;
}

// The height is the top, the rows, the spacing between rows and a margin for each row. With a
// margin of 5 the first case is 100 + 40 + 60 + 10 + 2 * 5 = 220, and the last is 60 + 2 * 4 + 3 *
// 5 = 83. No rows at all give 0, not a negative spacing.
TEST(SettingFormats, ThePageIsAsHighAsItsShownRowsWithAMarginBelowEach) {
  struct Case {
    float top;
    std::vector<float> rows;
    float spacing, height;
  };
  for (const Case& c :
       {Case{100, {40, 60}, 10, 220}, Case{0, {}, 10, 0}, Case{8, {50}, 10, 63}, Case{0, {20, 20, 20}, 4, 83}}) {
    EXPECT_FLOAT_EQ(ContentHeight(c.top, c.rows, c.spacing), c.height) << c.rows.size() << " rows under " << c.top;
  }
}

TEST(SettingFormats, ARowsTopEdgeComesFromItsPlaceInTheColumn) {
  // The arguments are the anchored y, the height and the pivot. The position is that of the pivot,
  // and y is negative downwards, so the part of the row above its pivot is taken off: 36 - 40 *
  // 0.5 = 16, 16 - 0 = 16, and 56 - 40 = 16. The same edge results wherever the pivot lies.
  EXPECT_FLOAT_EQ(RowTop(-36, 40, 0.5f), 16);
  EXPECT_FLOAT_EQ(RowTop(-16, 40, 1), 16);
  EXPECT_FLOAT_EQ(RowTop(-56, 40, 0), 16);
}

// In the pause menu the page's first rows (the cloud's) are hidden: its height runs from the first row that shows,
// and ends the rows' margins below the last.
TEST_F(SettingsTest, EitherVariantsPageRunsFromItsFirstShownRowToItsLast) {
  for (const bool inGame : {false, true}) {
    // The scene and the popup's own InGame flag are set to agree, as they do in play.
    Get<IRunModel>().SetCurScene(inGame ? GameScene::Game : GameScene::Menu);
    Open(SettingPopView::kPath, SettingPopExtraDataModel{.InGame = inGame});
    const Ref<Object> content = Object::FindInScene("Scroll View/Viewport/Content");
    ASSERT_TRUE(content);
    // Rows are measured below, so the layout has to be brought up to date first.
    LayOutNow();
    float top = 0, bottom = 0, rows = 0;
    int shown = 0;
    std::string first;
    for (const Ref<Object>& row : content->Children()) {
      // Hidden rows take no room and must count neither towards the height nor as the first row.
      if (!row->ActiveSelf()) continue;
      const RectTransform& place = row->Rectangle();
      const float rowTop = RowTop(place.AnchoredPosition().y, place.Size().y, place.Pivot().y);
      if (shown++ == 0) {
        top = rowTop;
        first = row->name;
      }
      bottom = rowTop + place.Size().y;
      rows += place.Size().y;
    }
    // The cloud's row leads the page in the menu and is hidden in a game, which makes another row
    // the first.
    EXPECT_EQ(first == "SyncRow", !inGame) << first;
    const float spacing = content->Get<VerticalLayout>()->spacing;
    // The rows stand one after the other from the first's top, as the height counts them.
    EXPECT_NEAR(bottom, top + rows + spacing * static_cast<float>(shown - 1), 0.5f) << inGame;
    // All the margins are gathered below the last row, one for each row shown, and not spread
    // between the rows.
    EXPECT_NEAR(content->Rectangle().Size().y, bottom + static_cast<float>(shown) * kRowMargin, 0.5f) << inGame;
    // Its width's delta is its place among its siblings.
    EXPECT_EQ(content->Rectangle().SizeDelta().x, static_cast<float>(content->SiblingIndex())) << inGame;
    // Destroyed at once, so that the next round's lookups by name find the new popup and not this
    // one.
    Object::FindInScene("SettingPop")->DestroyNow();
  }
}

// The page's height is set from its rows rather than taken from its content: a row that comes or goes moves it.
TEST_F(SettingsTest, ThePageFollowsItsRowsAsOneComesAndGoes) {
  Get<IRunModel>().SetCurScene(GameScene::Menu);
  Open(SettingPopView::kPath, SettingPopExtraDataModel{});
  const Ref<Object> content = Object::FindInScene("Scroll View/Viewport/Content");
  ASSERT_TRUE(content);
  // Below the last row shown, the margin of each row that shows.
  const auto slack = [&] {
    LayOutNow();
    float bottom = 0;
    int shown = 0;
    for (const Ref<Object>& row : content->Children()) {
      if (!row->ActiveSelf()) continue;
      ++shown;
      // Overwritten by each row that shows, so it ends as the lower edge of the last one.
      bottom = row->Rectangle().WorldRect().min.y;
    }
    const Rect page = content->Rectangle().WorldRect();
    const float scale = page.size.y / content->Rectangle().Size().y;  // of the canvas, from its units to pixels
    // The first number is the measured space under the last row, in canvas units; the second is
    // what it should be for the rows now showing.
    return std::pair{(bottom - page.min.y) / scale, shown * kRowMargin};
  };
  const auto [before, expected] = slack();
  EXPECT_NEAR(before, expected, 0.5f);
  // Kept from before the extra row appears, to compare with the height while it shows and after it
  // has gone.
  const float height = content->Rectangle().Size().y;

  // Scrolls the list down, so that the cloud id can be reached by a tap.
  driver->Wheel({270, 500}, -10);
  RunFor(0.5);
  driver->Tap("SyncIDText");  // its copy button is a row of its own
  RunFor(0.1);
  ASSERT_TRUE(driver->IsVisible("syncidCopyBtn"));
  const auto [shown, shownExpected] = slack();
  EXPECT_NEAR(shown, shownExpected, 0.5f);
  const float button = Object::FindInScene("syncidCopyBtn")->Rectangle().Size().y;
  const float spacing = content->Get<VerticalLayout>()->spacing;
  // One more row adds its own height, one more spacing and one more margin.
  EXPECT_NEAR(content->Rectangle().Size().y, height + spacing + button + kRowMargin, 0.5f);

  // The button hides itself when tapped, so the page must shrink back to the height it had.
  driver->Tap("syncidCopyBtn");
  RunFor(0.1);
  EXPECT_NEAR(content->Rectangle().Size().y, height, 0.5f);
}

TEST_F(SettingsTest, AQueueOfRewardsShowsAPageEachAndOneWithoutACellStillLeadsOn) {
  // The popup is given the same queue, not a copy: the test sees at the end that every reward was
  // taken from it.
  auto queue = std::make_shared<RewardCellExtraDataModel::Queue>();
  queue->push_back({PassRewardType::Coin, 120});
  queue->push_back({PassRewardType::BpExp, 40});  // no cell shows it
  queue->push_back({PassRewardType::Diamond, 7});
  Open(RewardCellPopView::kPath, RewardCellExtraDataModel(queue));
  Picture("reward_coin");
  EXPECT_EQ(driver->TextOf("DesText"), "120");
  EXPECT_EQ(driver->TextOf("Close/Text"), "Next");

  driver->Tap("Close");
  RunFor(0.5);
  // The reward without a cell still has its turn as the current one. The button leads on from it,
  // so the diamonds queued behind it aren't lost.
  EXPECT_EQ(Object::GetInScene<RewardCellPopView>()->Shown().type, PassRewardType::BpExp);
  EXPECT_EQ(driver->TextOf("Close/Text"), "Next");

  driver->Tap("Close");
  RunFor(0.5);
  EXPECT_EQ(driver->TextOf("DesText"), "7");
  EXPECT_EQ(driver->TextOf("Close/Text"), "Collect");
  driver->Tap("Close");
  driver->WaitGone("RewardCellPop", 1);
  EXPECT_TRUE(queue->empty());
}

TEST_F(SettingsTest, ASongsTitleScrollsOnlyWhenItIsWiderThanItsMask) {
  // Opens the reward popup for a song, reads whether its title has begun to scroll, and closes it
  // again so that the next call meets a fresh one. A title without the scrolling component counts
  // as standing still.
  const auto reveal = [&](const std::string& title) {
    auto song = std::make_shared<Level>(Level{.level = 2, .title = title, .artist = "Halo Relay"});
    Open(RewardCellPopView::kPath, RewardCellExtraDataModel(song));
    const Ref<SongTextMove> marquee = Object::FindInScene("SongName")->Get<SongTextMove>();
    const bool moving = marquee && marquee->isStartMove;
    driver->Tap("Close");
    driver->WaitGone("RewardCellPop", 1);
    return moving;
  };
  EXPECT_FALSE(reveal("Lanternline"));
  EXPECT_TRUE(reveal("A Very Long Title That Runs On Past The Edge Of Its Little Window"));
}

// A song won shows who sings it and how hard it is, as the song lists write its difficulty.
TEST_F(SettingsTest, ASongsPageNamesItsSingerAndItsDifficulty) {
  auto song = std::make_shared<Level>(
      Level{.level = 2, .title = "Lanternline", .artist = "Halo Relay", .difficulty = Difficulty::Expert});
  Open(RewardCellPopView::kPath, RewardCellExtraDataModel(song));
  EXPECT_EQ(driver->TextOf("LevelCellPop/Singer"), "Halo Relay");
  EXPECT_EQ(driver->TextOf("LevelCellPop/Diffculty/Text"), Translate("Leveltem/EXPERT"));
  // Without this, a missing term could let the comparison above pass with two empty texts.
  EXPECT_FALSE(Translate("Leveltem/EXPERT").empty());
  driver->Tap("Close");
  driver->WaitGone("RewardCellPop", 1);
}

TEST_F(SettingsTest, ASingleRewardOnlyCloses) {
  // Given as a single reward with no queue behind it, so the button reads as it does on a queue's
  // last page.
  Open(RewardCellPopView::kPath, RewardCellExtraDataModel(PassRewardType::ScProp, 45));
  EXPECT_TRUE(driver->IsVisible("ScPropImg2"));
  EXPECT_EQ(driver->TextOf("Close/Text"), "Collect");
  driver->Tap("Close");
  driver->WaitGone("RewardCellPop", 1);
}

TEST_F(SettingsTest, AGiftShowsItsOwnOfferOrElseTheTemplatesWords) {
  auto offer = std::make_shared<GiftEntry>();
  offer->id = 7;
  offer->name = "Gift/Sunflare";
  Get<IGiftModel>().FullGiftDic.Add(7, offer);
  // 7 is an offer that the model knows, 8 is a number without an offer, and x isn't a number at
  // all. The last two must fall back on the template's words and not fail.
  const std::pair<const char*, const char*> cases[] = {{"7", "Sunflare pack"}, {"8", "A gift"}, {"x", "A gift"}};
  for (const auto& [id, words] : cases) {
    Open(RewardCellPopView::kPath, RewardCellExtraDataModel(PassRewardType::Gift, std::string(id)));
    EXPECT_TRUE(driver->IsVisible("GiftImg")) << id;
    EXPECT_EQ(driver->TextOf("DesText"), words) << id;
    driver->Tap("Close");
    driver->WaitGone("RewardCellPop", 1);
  }
}

// A pack takes its theme's gift picture from the built-in sprites, and is pictured as its card in the store: in its
// theme's light, with the theme's mark. A theme without art of its own keeps the picture plain, with no mark.
TEST_F(SettingsTest, AGiftIsPicturedInItsThemesArt) {
  const Theme cases[] = {Theme::Chrismas, Theme::Halloween, Theme::Weapon, Theme::SpaceRhythm};
  const std::shared_ptr<SpriteUsing> sprites = ResFinder::spriteUsing();
  // The sprites are shared with the rest of the game, so the original table is kept here and put
  // back at the end of the test.
  const ThemeSprite shipped = sprites->GiftSprites;
  // Two themes share one picture and two have their own, so a lookup that ignored the theme would
  // be caught.
  sprites->GiftSprites = {{{kit::IconSprite(Icon::Crown), {Theme::Chrismas}},
                           {kit::IconSprite(Icon::Blade), {Theme::SpaceRhythm}},
                           {kit::IconSprite(Icon::Gift), {Theme::Halloween, Theme::Weapon}}}};
  int id = 20;
  // Each theme gets an offer under an id of its own, 21 to 24, so no round can show the offer of
  // an earlier one.
  for (const Theme theme : cases) {
    auto offer = std::make_shared<GiftEntry>();
    offer->id = ++id;
    offer->name = "Gift/Sunflare";
    offer->theme = theme;
    Get<IGiftModel>().FullGiftDic.Add(id, offer);
    Open(RewardCellPopView::kPath, RewardCellExtraDataModel(PassRewardType::Gift, std::to_string(id)));
    const Ref<Image> picture = Object::FindInScene("GiftImg")->Get<Image>();
    ASSERT_TRUE(picture) << NameOf(theme);
    EXPECT_EQ(picture->sprite->name, sprites->GiftSprites.GetSprite(theme)->name) << NameOf(theme);
    // The light colours both the picture and the mark. A theme without art has neither: its
    // picture takes the plain text colour and the mark stays hidden.
    if (GiftPaths::HasArt(theme)) {
      const GiftArt art = ArtOf(theme);
      EXPECT_EQ(picture->color, art.light) << NameOf(theme);
      ASSERT_TRUE(driver->IsVisible("GiftMark")) << NameOf(theme);
      const Ref<Image> mark = Object::FindInScene("GiftMark")->Get<Image>();
      EXPECT_EQ(mark->sprite->name, kit::IconSprite(art.mark)->name) << NameOf(theme);
      EXPECT_EQ(mark->color, art.light) << NameOf(theme);
    } else {
      EXPECT_EQ(picture->color, kit::color::kText) << NameOf(theme);
      EXPECT_FALSE(driver->IsVisible("GiftMark")) << NameOf(theme);
    }
    driver->Tap("Close");
    driver->WaitGone("RewardCellPop", 1);
  }
  // Any other pack of the kind is one of the general offers, and takes their picture.
  sprites->GiftSprites = {{{kit::IconSprite(Icon::Crown), {Theme::Weapon}}}};
  // This kind carries words instead of an offer's id, so there is no theme to look up. The table
  // now holds a picture for Weapon alone, and that is the one it must show.
  Open(RewardCellPopView::kPath, RewardCellExtraDataModel(PassRewardType::Others, std::string("Starter pack")));
  EXPECT_EQ(Object::FindInScene("GiftImg")->Get<Image>()->sprite->name, kit::IconSprite(Icon::Crown)->name);
  driver->Tap("Close");
  driver->WaitGone("RewardCellPop", 1);
  sprites->GiftSprites = shipped;
}

TEST_F(SettingsTest, ResettingTheLanguageFinishesAsAnyChoiceDoes) {
  Open(LanguageSetPopView::kPath);
  driver->Tap("LanguageContent2/Button");
  EXPECT_EQ(Locale::Get().Current().lang, Lang::Chinese);
  EXPECT_EQ(Get<IUsrDataModel>().SetLangStr(), "Chinese");
  Picture("language_zh");

  // In this popup the button resets: it returns to the device's language and records it by name,
  // just as a choice from the list is recorded, and the tick moves with it.
  driver->Tap("SubmitBtn");
  EXPECT_EQ(Locale::Get().Current().lang, Locale::DeviceLanguage());
  EXPECT_EQ(Get<IUsrDataModel>().SetLangStr(), LanguageOf(Locale::DeviceLanguage()).name);
  EXPECT_TRUE(driver->IsVisible("LanguageContent1/Check"));
  EXPECT_FALSE(driver->IsVisible("LanguageContent2/Check"));

  // Each opening builds the popup afresh.
  const Ref<LanguageSetPopView> first = Object::GetInScene<LanguageSetPopView>();
  driver->Tap("CloseButton");
  driver->WaitGone("LanguageSetPop", 1);
  // Even when caching is asked for, the second opening must give a new view. The first reference
  // reads as false once its object is destroyed.
  Open(LanguageSetPopView::kPath, PopCaching::Cache);
  const Ref<LanguageSetPopView> second = Object::GetInScene<LanguageSetPopView>();
  EXPECT_TRUE(second && !first);
}

TEST_F(SettingsTest, ACustomSensitivityWithoutAMoveSavesThePresetItStartedFrom) {
  Open(SensitityPopView::kPath, PopCaching::Cache);
  // The preset is tapped only to give the custom setting a starting point. Custom is then chosen
  // without moving its slider, so the medium value, 0.5, is what must be saved.
  driver->Tap("MediumQualityBtn");
  driver->Tap("CustomQualityBtn");
  EXPECT_TRUE(driver->IsVisible("CustomQualityGlowBtn"));
  driver->Tap("CloseButton");
  RunFor(0.5);
  EXPECT_FLOAT_EQ(Get<IUsrDataModel>().usrSettingModel.customSensitive, 0.5f);
  EXPECT_NE(StoredSave().find("\"customSensitive\":0.5"), std::string::npos);
}

TEST_F(SettingsTest, VolumeDefaultsAreSavedOnClosing) {
  // Differs from the default of 0.5, so that the reset can be told from no change.
  Get<IUsrDataModel>().usrSettingModel.musicVolume = 0.9f;
  Open(VolumeSetPopView::kPath, PopCaching::Cache);
  EXPECT_EQ(driver->TextOf("MusicSliderText"), "90%");
  // Puts the sliders back to their defaults inside the popup; the user's data keeps the old value
  // until the popup closes.
  driver->Tap("SubmitBtn");
  EXPECT_FLOAT_EQ(Get<IUsrDataModel>().usrSettingModel.musicVolume, 0.9f);  // not before closing
  driver->Tap("CloseButton");
  RunFor(0.5);
  EXPECT_FLOAT_EQ(Get<IUsrDataModel>().usrSettingModel.musicVolume, 0.5f);
  EXPECT_FLOAT_EQ(Get<IUsrDataModel>().usrSettingModel.soundVolume, 0.5f);
  // Heard at once by everything that plays music or sounds, the menu's song preview included.
  EXPECT_FLOAT_EQ(AudioSource::MasterVolume(AudioKind::Music), 0.5f);
  EXPECT_FLOAT_EQ(AudioSource::MasterVolume(AudioKind::Sound), 0.5f);
}

// Quits and boots the game again within one test, so it uses the game fixture and no stage for
// popups.
struct VolumeAcrossLaunches : GameTest {};

TEST_F(VolumeAcrossLaunches, TheSavedVolumesAreHeardFromTheStart) {
  BootRoot();
  Get<IUsrDataModel>().usrSettingModel.musicVolume = 0.3f;
  Get<IUsrDataModel>().usrSettingModel.soundVolume = 0.0f;
  // Writes the save; without it the volumes would be gone after the quit.
  Get<SyncUsrDataSignal>().Dispatch();
  Quit();
  Boot();
  EXPECT_FLOAT_EQ(AudioSource::MasterVolume(AudioKind::Music), 1);  // before start-up has read the save
  // The save is read during start-up, some frames after the boot, so the test runs on until the
  // saved volume is heard.
  EXPECT_TRUE(RunUntil([] { return AudioSource::MasterVolume(AudioKind::Music) == 0.3f; }));
  // Zero is a volume that the player chose, and mustn't be taken for a missing value and replaced
  // by the default.
  EXPECT_FLOAT_EQ(AudioSource::MasterVolume(AudioKind::Sound), 0);
}

TEST_F(SettingsTest, TheOffsetStepsWithinItsBoundsAndIsSavedOnClosing) {
  IUsrDataModel& usr = Get<IUsrDataModel>();
  // The offset is held in milliseconds and shown in seconds: one step from 11 gives 12, written as
  // 0.012.
  usr.SetDelay = 11;
  Open(DelaySetPopView::kPath);
  driver->Tap("PlusBtn");
  EXPECT_EQ(driver->TextOf("DelayText"), "0.012");
  // Holding for 1.1 s makes about five steps of one, and the click on lifting one more: 12 + 5 + 1
  // = 18. One step either way is allowed for the timing of frames.
  driver->Tap("PlusBtn", 1.1);  // held: a step every 0.2 s, and the click when it lifts
  EXPECT_NEAR(usr.SetDelay, 18, 1);

  // Written straight into the data while the popup is open; the next tap steps from this value, so
  // the bounds are reached without hundreds of taps.
  usr.SetDelay = 500;
  driver->Tap("PlusBtn");
  EXPECT_EQ(usr.SetDelay, 500);
  usr.SetDelay = -499;
  // The first tap goes from -499 to -500, the second must stay there.
  driver->Tap("MinusBtn");
  driver->Tap("MinusBtn");
  EXPECT_EQ(usr.SetDelay, -500);
  EXPECT_EQ(driver->TextOf("DelayText"), "-0.500");
  driver->Tap("ResetBtn");
  EXPECT_EQ(driver->TextOf("DelayText"), "0.000");
  // A value not used so far, so finding it in the save later can only come from the closing.
  usr.SetDelay = 7;
  Picture("offset");
  EXPECT_EQ(StoredSave().find("\"setDelay\":7"), std::string::npos);
  driver->Tap("CloseBtn");
  driver->WaitGone("DelaySetPop", 1);
  EXPECT_NE(StoredSave().find("\"setDelay\":7"), std::string::npos);
}

// The beat marker keeps time with the clip, which plays on by the real clock through a stalled frame.
TEST_F(SettingsTest, TheBeatMarkerKeepsTheClipsTimeThroughAStall) {
  Open(DelaySetPopView::kPath);
  const Ref<Object> marker = canvas->object.FindBelow("RunBeatImg");
  const float length = canvas->object.FindBelow("AdjustContainer")->Rectangle().Size().x;
  const float before = marker->Rectangle().AnchoredPosition().x;
  // A single frame that lasts a whole second: a marker moved by a capped frame time would fall
  // behind the clip here.
  Frames(1, 1.0);
  // It runs the bar's length in 2.4 s, and comes round again from its far end.
  const float speed = length / 2.4f;
  // The bar's length is added before the remainder is taken, so that a marker that came round
  // still gives a forward distance. On a bar of 240, going from 200 to 60 gives 60 - 200 + 240 =
  // 100, which is one second's run at 240 / 2.4.
  const float moved = std::fmod(marker->Rectangle().AnchoredPosition().x - before + length, length);
  EXPECT_NEAR(moved, speed * 1.0f, speed * 0.02f);
}

// The audit looks at the settings' list at its end too, where a player who scrolls down reads the last row: a fault
// planted there alone, out of sight where the list opens, is found there and only there.
TEST_F(SettingsTest, TheAuditFindsAFaultInTheLastRowOfTheSettingsAtTheEndOfTheirList) {
  Get<IRunModel>().SetCurScene(GameScene::Menu);
  Open(SettingPopView::kPath, SettingPopExtraDataModel{});
  // Braces left in a shown text are what the audit reports as a placeholder that was never filled.
  Object::FindInScene("AbVersionText")->Get<Text>()->SetText("Build {build}");
  RunFor(0.1);
  std::vector<std::string> top;
  for (const drive::Finding& finding : drive::Audit()) top.push_back(finding.Line());
  EXPECT_THAT(top, testing::IsEmpty()) << "the list opens at its top, clean";
  // The driver's audit also scrolls lists to their end, whereas the plain one above looks at the
  // screen as it stands.
  const std::vector<drive::Finding> findings = driver->Audit();
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_THAT(findings[0].Line(),
              testing::AllOf(testing::StartsWith("audit: placeholder: "), testing::HasSubstr("/AbVersionText ["),
                             testing::EndsWith("(at the end of its list)")));
}

TEST_F(SettingsTest, TheMenusSettingsSaveEachChoiceAndShowItLit) {
  Get<IRunModel>().SetCurScene(GameScene::Menu);
  Open(SettingPopView::kPath, SettingPopExtraDataModel{});
  Picture("settings_menu_top");
  EXPECT_EQ(driver->TextOf("TitleText"), "Settings");
  EXPECT_FALSE(driver->IsVisible("HomeBtn"));
  EXPECT_TRUE(driver->IsVisible("OffsetBtn") && driver->IsVisible("LanguageBtn"));
  // The grey button is the unlit form of a choice and the light one its lit form; lighting one
  // quality must put out the others.
  driver->Tap("LowGrayBtn");
  EXPECT_TRUE(driver->IsVisible("LowLightBtn") && !driver->IsVisible("HighLightBtn"));
  driver->Wheel({270, 500}, -10);
  RunFor(0.5);
  Picture("settings_menu_bottom");
  EXPECT_TRUE(driver->IsVisible("RedeemBtn"));
  driver->Tap("UseItemOffGrayBtn");
  EXPECT_TRUE(driver->IsVisible("UseItemOffLightBtn") && !driver->IsVisible("UseItemOnLightBtn"));
  // The player's id is shown on a tap of the button that says so, and a tap on it offers to copy it without its label.
  EXPECT_EQ(driver->TextOf("ssidBtn"), "User ID");
  EXPECT_FALSE(driver->IsVisible("ssidText"));
  driver->Tap("ssidBtn");
  RunFor(0.1);
  EXPECT_EQ(driver->TextOf("ssidText"), Get<IUsrDataModel>().UsrId);
  EXPECT_EQ(driver->TextOf("ssidTitle"), "User ID");
  EXPECT_EQ(driver->TextOf("SyncIDText"), "Cloud ID: not linked");
  // The two marks around the number isolate its direction, so that it keeps its place in a
  // right-to-left language.
  EXPECT_EQ(driver->TextOf("ConfVersionText"), "Build \u20661\u2069");
  EXPECT_FALSE(Object::FindInScene("ssidText")->Get<Text>()->Fit().cut) << "the id is one word, on one line";
  EXPECT_EQ(Object::FindInScene("ssidText")->Get<Text>()->Fit().lineCount, 1);
  driver->Tap("ssidText");
  RunFor(0.1);
  driver->Tap("ssidCopyBtn");
  // The clipboard must hold the bare id, since the player pastes it elsewhere; the label has no
  // place in it.
  EXPECT_EQ(host->Get<platform::Desktop>().Clipboard(), Get<IUsrDataModel>().UsrId);
  EXPECT_FALSE(driver->IsVisible("ssidCopyBtn"));
  // The props' tip dims the page, and a tap beside it puts it away.
  driver->Tap("OpenTipsBtn");
  RunFor(0.1);
  ASSERT_TRUE(driver->IsVisible("TipsPanel"));
  EXPECT_TRUE(driver->IsVisible("TipsScrim"));
  const Rect scrim = Object::FindInScene("TipsScrim")->Rectangle().WorldRect();
  // World rectangles have y pointing up, while a tap counts it from the top of the screen, hence
  // the subtraction. The point lies 10 pixels inside the scrim's upper left corner, away from the
  // panel.
  driver->TapAt({scrim.min.x + 10, ScreenSize().y - scrim.Max().y + 10});
  RunFor(0.1);
  EXPECT_FALSE(driver->IsVisible("TipsPanel"));
  // Read while the popup is still open: these choices are saved as they are made, not on closing.
  // The item switch is stored in the negative, so off is true, and low quality is stored as 0.
  const std::string stored = StoredSave();
  EXPECT_NE(stored.find("\"cutStingOff\":true"), std::string::npos);
  EXPECT_NE(stored.find("\"renderQuality\":0"), std::string::npos);
  // The language changes under the open popup, which must rewrite its texts in place; Arabic also
  // turns the page from right to left.
  for (const Lang lang : {Lang::English, Lang::Arabic, Lang::Chinese}) {
    Locale::Get().SetLanguage(lang);
    RunFor(0.2);
    Picture(fmt::format("settings_menu_{}", LanguageOf(lang).code));
  }
}

}  // namespace
}  // namespace marvolune
