#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/screen.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/render/visual.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "equipment/preview/load_mono.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

// The Gear page's weapon shop as a player finds it after two runs, pressed through the driver.
class GearPageTest : public GameTest {
 protected:
  void SetUp() override {
    StoreSave(R"({"showGiftPop": true, "showGiftPower": 1, "passBeginnerGuide": true, "passMusicStyleChoose": true,
                  "gamesCount": 2})");
    Boot();
    driver.emplace(*host);
    driver->WaitScene("MenuScene");
    while (driver->IsVisible("NoticePop")) {
      driver->WaitReady("NoticePop/CloseBtn");
      driver->Tap("NoticePop/CloseBtn");
      driver->Seconds(0.5);
    }
    // The menu's pages have built what they show, the pass's previews among them.
    driver->WaitReady("@All");
    driver->Seconds(1);
    driver->Tap("EquipmentBtn");
    driver->WaitReady("WeaponPage/Cell[1]");
  }

  static Object& Only(std::string_view path) {
    const std::vector<Object*> found = drive::Screen().Find(path);
    if (found.empty()) throw std::runtime_error(std::string(path) + " isn't shown");
    return *found.front();
  }

  std::optional<drive::Driver> driver;
};

TEST_F(GearPageTest, ALockedWeaponPreviewsDarkAndTurnsOnlyUnderAFingerThatBeganAboveTheGrid) {
  driver->Tap("WeaponPage/Cell[1]");
  driver->Seconds(1);
  ASSERT_EQ(driver->TextOf("WeaponPage/TitleText"), "Ember");
  EXPECT_EQ(Only("WeaponPage/ShowImage").Get<Image>()->color, Color(0.31f, 0.31f, 0.31f, 1));
  const Ref<Object> model = LoadMono::Instance()->CurrentShowObject();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->name, "Ember");

  // In pixels from the top left: the grid's first row, and the preview above it.
  const Quat rested = model->LocalRotation();
  driver->Drag({60, 650}, {60, 300}, 0.5);
  EXPECT_EQ(model->LocalRotation(), rested);
  driver->Drag({150, 300}, {390, 300}, 0.5);
  EXPECT_NE(model->LocalRotation(), rested);

  // The owned weapon shows in white.
  driver->Tap("WeaponPage/Cell[0]");
  driver->Seconds(1);
  EXPECT_EQ(Only("WeaponPage/ShowImage").Get<Image>()->color, Color(1, 1, 1, 1));
}

TEST_F(GearPageTest, CellsShowTheirItemsPicturesAndOnlyTheLargePreviewDraws) {
  driver->Seconds(1);
  for (const auto& [cell, id] : {std::pair{"WeaponPage/Cell[0]/WeaponImage", "Moonblade"},
                                 {"WeaponPage/Cell[1]/WeaponImage", "Ember"},
                                 {"WeaponPage/Cell[5]/WeaponImage", "rainbowflag"}}) {
    const Ref<Image> picture = Only(cell).Get<Image>();
    ASSERT_TRUE(picture && picture->sprite) << cell;
    EXPECT_EQ(picture->sprite->name, id) << cell;
    EXPECT_FALSE(dynamic_cast<const RenderTexture*>(picture->sprite->texture.get())) << cell;
  }
  // The item previews that are switched on, and so draw: the tap's sparkle has a camera of its own.
  const auto drawing = [] {
    int cameras = 0;
    for (const Camera* camera : Engine::Get<RenderScene>().cameras) {
      cameras += camera->object.Parent() == LoadMono::Instance()->cameraParent;
    }
    return cameras;
  };
  EXPECT_EQ(drawing(), 1);

  // The bare head has a drawn picture of its own: the sign for no hat, not an empty cell.
  driver->Tap("DecorationTab");
  driver->WaitReady("DecorationPage/Cell[0]");
  const Ref<Image> none = Only("DecorationPage/Cell[0]/WeaponImage").Get<Image>();
  ASSERT_TRUE(none && none->sprite);
  EXPECT_TRUE(none->Enabled());
  EXPECT_EQ(none->sprite->name, "Null");
  EXPECT_FALSE(dynamic_cast<const RenderTexture*>(none->sprite->texture.get()));
  driver->Tap("SongsBtn");
  driver->WaitGone("EquipmentPop");
  EXPECT_EQ(drawing(), 0);
}

}  // namespace
}  // namespace marvolune
