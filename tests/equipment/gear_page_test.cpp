#include <gtest/gtest.h>

#include <algorithm>

#include "app/state/session_model.h"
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
    if (early) {
      // At once, while the menu's pages still build what they show, the pass's previews among them.
      driver->Wait("EquipmentBtn");
    } else {
      driver->WaitReady("@All");
      driver->Seconds(1);
    }
    driver->Tap("EquipmentBtn");
    driver->WaitReady("WeaponPage/Cell[1]");
  }

  // The item previews that are switched on, and so draw: the tap's sparkle has a camera of its own.
  static int Drawing() {
    int cameras = 0;
    for (const Camera* camera : Engine::Get<RenderScene>().cameras) {
      cameras += camera->object.Parent() == LoadMono::Instance()->cameraParent;
    }
    return cameras;
  }

  static Object& Only(std::string_view path) {
    const std::vector<Object*> found = drive::Screen().Find(path);
    if (found.empty()) throw std::runtime_error(std::string(path) + " isn't shown");
    return *found.front();
  }

  std::optional<drive::Driver> driver;
  bool early = false;
};

// Opened as soon as the menu shows.
class EarlyGearPageTest : public GearPageTest {
 protected:
  void SetUp() override {
    early = true;
    GearPageTest::SetUp();
  }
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

// The debug panel's drag factor sets how far one drag turns the preview: none at 0, twice as far at twice the factor.
TEST_F(GearPageTest, TheSessionsDragFactorScalesThePreviewsTurn) {
  driver->Tap("WeaponPage/Cell[1]");
  driver->Seconds(1);
  const Ref<Object> model = LoadMono::Instance()->CurrentShowObject();
  ASSERT_TRUE(model);
  const Quat rested = model->LocalRotation();
  const auto turnFor = [&](float factor) {
    model->SetLocalRotation(rested);
    Get<ISessionModel>().WeaponDragOffset = factor;
    driver->Drag({150, 300}, {270, 300}, 0.5);
    return glm::degrees(glm::angle(glm::inverse(rested) * model->LocalRotation()));
  };
  EXPECT_NEAR(turnFor(0), 0, 1e-3);
  const float once = turnFor(0.001f);
  EXPECT_GT(once, 0.5f);
  EXPECT_NEAR(turnFor(0.002f), 2 * once, 0.05f * once);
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
  EXPECT_EQ(Drawing(), 1);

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
  EXPECT_EQ(Drawing(), 0);
}

// The pages behind go on building their small previews a moment after the menu shows; they stay dark while the
// Gear page shows, whose large preview alone draws. The pass's page, once built, brings the songs back.
TEST_F(EarlyGearPageTest, OnlyTheLargePreviewDrawsWhileThePagesBehindStillBuild) {
  int most = 0;
  for (int frame = 0; frame < 180 && driver->IsVisible("WeaponPage/Cell[1]"); ++frame) {
    most = std::max(most, Drawing());
    driver->Frames(1);
  }
  EXPECT_EQ(most, 1);
  driver->WaitReady("LevelSearchBtn");
  EXPECT_EQ(Drawing(), 0);
  driver->Tap("EquipmentBtn");
  driver->WaitReady("WeaponPage/Cell[1]");
  EXPECT_EQ(Drawing(), 1);
  driver->Tap("DecorationTab");
  driver->WaitReady("DecorationPage/Cell[0]");
  EXPECT_EQ(Drawing(), 1);
  driver->Tap("SongsBtn");
  driver->WaitGone("EquipmentPop");
  EXPECT_EQ(Drawing(), 0);
}

}  // namespace
}  // namespace marvolune
