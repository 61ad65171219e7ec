#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "drive/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "equipment/preview/load_mono.h"
#include "support/menu_screen_test.h"

namespace marvolune {
namespace {

// The lucky draws, which show items' own previews, in the whole game on a phone and a tablet: each picture shows the
// texture that its item's camera draws into now, at about twice the picture's pixels each way, as the large view is,
// or at the size that the screen asked for where that is less.
class PreviewSizesTest : public MenuScreenTest {
 protected:
  // How many of the popup's pictures show an item's own preview; each is checked.
  static int CheckPreviewsIn(std::string_view popup) {
    const std::vector<engine::Object*> found = drive::Screen().Find(popup);
    if (found.empty()) {
      ADD_FAILURE() << popup << " is not visible";
      return 0;
    }
    const Ref<LoadMono> previews = LoadMono::Instance();
    int checked = 0;
    found.front()->ForEachBelow<Image>([&](const Image& image) {
      const auto texture = std::dynamic_pointer_cast<RenderTexture>(image.GetTexture());
      if (!texture || !image.object.ActiveInHierarchy() || texture == previews->commonShowTexture) return;
      const ModelCamera* owner = nullptr;
      for (const auto& [id, record] : previews->GridTupleDic) {
        if (record->Item3() == texture) owner = record.get();
      }
      const std::string name = image.object.name + " in " + std::string(popup);
      ++checked;
      if (!owner) return ADD_FAILURE() << name << " shows a texture that no preview draws into";
      const Vec2 pixels = image.object.Rectangle().WorldRect().size * LoadMono::kDetail;
      const Vec2 size = texture->Size();
      // The shape asked for is kept: one side fits the picture, and the other covers it too.
      EXPECT_TRUE(size.x <= pixels.x + 1 || size.y <= pixels.y + 1) << name << ": " << size.x << "x" << size.y;
      EXPECT_TRUE((size.x >= pixels.x - 1 && size.y >= pixels.y - 1) || size == owner->largest) << name;
    });
    return checked;
  }
};

TEST_P(PreviewSizesTest, TheLuckyDrawsDrawTheirItemsForThePixelsOfTheirPictures) {
  driver->Tap("SlotMachineBtn");
  driver->WaitReady("SlotMachinePop/ADBtn");
  driver->Seconds(1);
  EXPECT_GE(CheckPreviewsIn("SlotMachinePop"), 2);  // its jackpot's weapon and its golden hat
  driver->Tap("SlotMachinePop/Close");
  driver->WaitGone("SlotMachinePop");

  driver->Link("marvolune://Rolling");
  driver->WaitReady("RollingMachinePop/Close");
  driver->Seconds(8);
  EXPECT_GE(CheckPreviewsIn("RollingMachinePop"), 1);
  driver->Tap("RollingMachinePop/Close");
  driver->WaitGone("RollingMachinePop");
}

INSTANTIATE_TEST_SUITE_P(Screens, PreviewSizesTest,
                         testing::Values(platform::PixelSize{540, 960}, platform::PixelSize{768, 1024}),
                         ScreenSizeName);

}  // namespace
}  // namespace marvolune
