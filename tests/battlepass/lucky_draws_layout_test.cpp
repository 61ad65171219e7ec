#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/util/color_tool.h"
#include "drive/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"
#include "support/layout_checks.h"
#include "support/menu_screen_test.h"

namespace marvolune {
namespace {

// Popups keep the phone's height of the canvas on a tablet: its extra width goes to the sides, and every popup is
// the phone's, scaled to the screen's height. So the two lucky draws need nothing of their own on a tablet: the spin
// buttons keep to the hole of the ring, clear of the note above it, and the hat machine keeps its size. These
// measure that on a phone, a tablet and a large phone.
class LuckyDrawsLayoutTest : public MenuScreenTest {
 protected:
  // In pixels, from the bottom left.
  static engine::Rect RectOf(std::string_view name) {
    const std::vector<engine::Object*> found = drive::Screen().Find(name);
    if (found.empty()) ADD_FAILURE() << name << " is not visible";
    return found.empty() ? engine::Rect{} : found.front()->FindRectangle()->WorldRect();
  }
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
  }
  float ScreenHeight() const { return static_cast<float>(GetParam().height); }
};

TEST_P(LuckyDrawsLayoutTest, TheSpinButtonsKeepToTheRingsHoleAndTheHatMachineItsSize) {
  driver->Tap("SlotMachineBtn");
  driver->WaitReady("SlotMachinePop/ADBtn");
  driver->Seconds(1);
  const engine::Rect frame = RectOf("SlotMachinePop/Frame");
  const engine::Rect note = RectOf("SlotMachinePop/Note");
  const engine::Rect ring = RectOf("SlotMachinePop/Items");
  EXPECT_TRUE(Inside(frame, RectOf("SlotMachinePop")));  // the whole machine on the screen
  for (const char* button : {"SlotMachinePop/ADBtn", "SlotMachinePop/CoinBtn", "SlotMachinePop/InfoBtn"}) {
    SCOPED_TRACE(button);
    const engine::Rect rect = RectOf(button);
    EXPECT_TRUE(Inside(rect, ring));
    EXPECT_FALSE(Overlap(rect, note));
    for (int cell = 0; cell < 12; ++cell) {
      const std::string name = fmt::format("SlotMachinePop/RollGift/Cell{}", cell);
      const std::vector<engine::Object*> found = drive::Screen().Find(name);
      const std::vector<engine::Object*> golden = drive::Screen().Find(name + "golden");
      const std::vector<engine::Object*>& any = found.empty() ? golden : found;
      ASSERT_FALSE(any.empty()) << name;
      EXPECT_FALSE(Overlap(rect, any.front()->FindRectangle()->WorldRect())) << name;
    }
  }
  // A song's cell names its artist under its title, and its difficulty in that difficulty's colour, each line clear
  // of the others and inside the cell.
  int songs = 0;
  for (int cell = 0; cell < 12; ++cell) {
    const std::string name = fmt::format("SlotMachinePop/RollGift/Cell{}", cell);
    std::vector<engine::Object*> found = drive::Screen().Find(name);
    if (found.empty()) found = drive::Screen().Find(name + "golden");
    const Ref<engine::Object> level = found.empty() ? nullptr : found.front()->FindBelow("Level");
    if (!level || !level->ActiveInHierarchy()) continue;
    ++songs;
    const Ref<engine::Text> singer = level->GetBelow<engine::Text>("Singer");
    const Ref<engine::Text> difficulty = level->GetBelow<engine::Text>("Diffculty");
    EXPECT_FALSE(singer->GetText().empty());
    bool known = false;
    for (int kind = 0; kind < kDifficultyCount; ++kind) known |= difficulty->color == DifficaltTool::DifColor(kind);
    EXPECT_TRUE(known) << "cell " << cell;
    const engine::Rect lines[] = {level->FindBelow("name")->Rectangle().WorldRect(), singer->Rectangle().WorldRect(),
                                  difficulty->Rectangle().WorldRect()};
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(Inside(lines[i], found.front()->FindRectangle()->WorldRect())) << "cell " << cell << " line " << i;
      for (int j = i + 1; j < 3; ++j) EXPECT_FALSE(Overlap(lines[i], lines[j])) << "cell " << cell;
    }
  }
  EXPECT_GE(songs, 1);
  // The machine takes the same share of the screen's height as on the reference phone, about half of it.
  EXPECT_NEAR(ring.size.y / ScreenHeight(), 0.48f, 0.02f);
  driver->Tap("SlotMachinePop/Close");
  driver->WaitGone("SlotMachinePop");

  driver->Link("marvolune://Rolling");
  driver->WaitReady("RollingMachinePop/Close");
  // While it rolls, and once it has stopped, the cells stand a pitch of 660 apart, but for the one that has just
  // passed below the window.
  const auto pitches = [] {
    const std::vector<engine::Object*> reels = drive::Screen().Find("RollingMachinePop/SlotView");
    std::vector<float> ys;
    if (reels.empty()) return ys;
    for (const Ref<engine::Object>& cell : reels.front()->FindBelow("RollGift")->Children()) {
      ys.push_back(cell->Rectangle().AnchoredPosition().y);
    }
    std::sort(ys.begin(), ys.end());
    std::vector<float> gaps;
    for (size_t i = 2; i < ys.size(); ++i) gaps.push_back(ys[i] - ys[i - 1]);
    return gaps;
  };
  ASSERT_THAT(pitches(), testing::Not(testing::IsEmpty()));
  EXPECT_THAT(pitches(), testing::Each(testing::FloatNear(660, 0.01f)));
  driver->Seconds(8);  // past its first roll
  EXPECT_THAT(pitches(), testing::Each(testing::FloatNear(660, 0.01f)));
  const engine::Rect hatFrame = RectOf("RollingMachinePop/Frame");
  const engine::Rect machine = RectOf("RollingMachinePop/SlotMachine");
  EXPECT_TRUE(Inside(hatFrame, RectOf("RollingMachinePop")));
  EXPECT_TRUE(Inside(machine, hatFrame));
  EXPECT_FALSE(Overlap(machine, RectOf("RollingMachinePop/Note")));
  EXPECT_FALSE(Overlap(machine, RectOf("RollingMachinePop/SpinBtn")));
  EXPECT_NEAR(machine.size.y / ScreenHeight(), 0.36f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Screens, LuckyDrawsLayoutTest,
                         testing::Values(platform::PixelSize{540, 960}, platform::PixelSize{768, 1024},
                                         platform::PixelSize{1080, 1920}),
                         ScreenSizeName);

}  // namespace
}  // namespace marvolune
