/*
 * Exercises small helpers for difficulty names, colours, shuffling, placing, red points, the
 * sprite registries and file names. The tests that use the drawing fixture can read its log, which
 * shows whether a sprite lookup reported a fallback; the file name test needs no fixture. The
 * registries have to be filled before their sprites can be looked up.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/util/color_tool.h"
#include "app/util/file_tool.h"
#include "app/util/geometry.h"
#include "app/util/res_finder.h"
#include "app/util/shuffle.h"
#include "app/util/ui_tool.h"
#include "engine/locale/locale.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/indicators.h"
#include "kit/layout.h"
#include "support/drawing_test.h"

namespace marvolune {
namespace {

using Tools = DrawingTest;
using testing::UnorderedElementsAreArray;

TEST_F(Tools, NameAndColourAnyDifficulty) {
  EXPECT_EQ(DifficaltTool::DifStr(1, false), "Medium");
  EXPECT_EQ(DifficaltTool::DifStr(7, true), "7");
  EXPECT_EQ(DifficaltTool::DifTerm(4), "Leveltem/INSANE");
  EXPECT_EQ(DifficaltTool::DifTerm(-1), "Leveltem/DifIndexError");
  EXPECT_EQ(DifficaltTool::DifColor(1), Color::Hex(0x3ED4FF));
  EXPECT_EQ(DifficaltTool::DifColor(5), kWhite);
  EXPECT_NEAR(ColorUtility::EmissionColor2({0.5f, 0, 0, 1}, 2.4169f).a, 4, 1e-4);
}

TEST_F(Tools, ShuffleReachesEveryOrderAndLeavesAListAlone) {
  const std::vector<int> list = {1, 2, 3};
  std::set<std::vector<int>> copies, inPlace;
  // Three items have six orders. If each is equally likely, the chance that 100 draws miss one is
  // below one in a million, so the count of six holds from run to run.
  for (int i = 0; i < 100; ++i) {
    copies.insert(Shuffle::ShuffleItem(list));
    // The span overload shuffles the items where they lie, so it gets a copy and the list stays as
    // it was for the next round.
    std::vector<int> array = list;
    Shuffle::ShuffleItem(std::span(array));
    inPlace.insert(array);
  }
  EXPECT_EQ(copies.size(), 6u);
  EXPECT_EQ(inPlace, copies);
  EXPECT_THAT(*copies.begin(), UnorderedElementsAreArray(list));
}

TEST_F(Tools, HandOutSpotsThatNeverMeet) {
  EXPECT_EQ(TransTool::NoRepetPos(), Vec3(999));
  // The second spot lies 50 further on along each axis; the exact figures hold only while no
  // earlier call has moved the spot on.
  EXPECT_EQ(TransTool::NoRepetPos(), Vec3(1049));
}

TEST_F(Tools, ARedPointCountsAndThenGreysItsButton) {
  const Ref<Object> screen =
      kit::Screen("Screen", {Node("Btn", {kit::Badge("RedPoint")}).With<Button>()}).Instantiate();
  Button& button = *screen->GetBelow<Button>();
  const Ref<Text> count = screen->GetBelow<Text>();

  UiTool::SetRedPoint(button, 2, true);
  EXPECT_EQ(count->GetText(), "2");
  EXPECT_TRUE(button.Interactable());

  UiTool::SetRedPoint(button, 0, true);
  // After 0 and then 3 the button is off, its point hidden and the text still 2: the later count
  // does not bring the point back.
  UiTool::SetRedPoint(button, 3, true);
  EXPECT_FALSE(button.Interactable());
  EXPECT_FALSE(count->object.ActiveInHierarchy());
  EXPECT_EQ(count->GetText(), "2");
}

TEST_F(Tools, RegistriesAreFilledAndFallBack) {
  EXPECT_FALSE(ResFinder::spriteUsing());
  AddInterfaceRegistries();
  const SpriteUsing& art = *ResFinder::spriteUsing();

  std::vector<SpritePtr> all = {art.defautThumb, art.practiceTopSprite, art.practiceBorderSprite, art.vipSprites.Bg,
                                art.unVipSprites.Bg};
  for (const auto& list : {art.ForCheckSprites, art.SongBoxStyleUsing.sprites, art.vipSprites.Android_tabs}) {
    all.insert(all.end(), list.begin(), list.end());
  }
  for (const ThemeSprite& set : {art.themeSprites, art.GiftSprites, art.levelTopSprites, art.levelBorderSprites}) {
    for (const SpriteForThemes& entry : set.spriteMap) all.push_back(entry.sprite);
  }
  EXPECT_THAT(all, testing::Each(testing::NotNull()));

  EXPECT_EQ(art.themeSprites.GetSprite(Theme::Weapon), art.themeSprites.spriteMap[0].sprite);
  // Checked before the WorldCup lookup, so that the message found after it must come from that
  // lookup's fallback to the first sprite.
  EXPECT_FALSE(log.Contains("WorldCup"));
  EXPECT_EQ(art.levelTopSprites.GetSprite(Theme::WorldCup), art.levelTopSprites.spriteMap[0].sprite);
  EXPECT_TRUE(log.Contains("WorldCup"));
  EXPECT_EQ(art.SongBoxStyleUsing.GetStyleSprite(MusicStyle::rock, true, 1), art.ForCheckSprites[1]);
  EXPECT_FALSE(art.SongBoxStyleUsing.GetStyleSprite(MusicStyle::Null, false, 0));

  ModelImgeUsing& previews = *ResFinder::modelImgeUsing();
  previews.sprites = {art.defautThumb};
  EXPECT_EQ(previews.GetSprite(art.defautThumb->name), art.defautThumb);
  EXPECT_EQ(previews.GetSprite("unknown"), previews.defaut);
}

}  // namespace
}  // namespace marvolune

namespace marvolune {
namespace {

TEST(FileToolTest, APlainFileNameStaysInItsFolder) {
  for (const char* name : {"level2", "level_2.zip", "a-b.C"}) EXPECT_TRUE(FileTool::IsPlainFileName(name)) << name;
  // Separators, spaces, line ends, the dot names and letters beyond ASCII are refused, so a name
  // made of dots or slashes cannot lead out of its folder.
  for (const char* name : {"", ".", "..", "../level2", "a/b", "a\\b", "/etc", "a b", "level2\n", "关卡"}) {
    EXPECT_FALSE(FileTool::IsPlainFileName(name)) << name;
  }
}

}  // namespace
}  // namespace marvolune
