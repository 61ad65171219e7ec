// What the Gear page's shops and the ready screen's stores cost while they are looked at: how many preview cameras
// draw into textures with a shop open and once it is closed, and how long a frame of the weapon shop takes while the
// finger turns its preview, beside a scrolling frame of the song list.
#include <fmt/format.h>

#include "bench/bench.h"
#include "bench/draw_harness.h"
#include "bench/harness.h"
#include "engine/render/camera.h"
#include "engine/render/visual.h"
#include "engine/scene/object.h"
#include "equipment/preview/load_mono.h"

namespace marvolune::bench {
namespace {

using Times = std::vector<std::chrono::duration<double>>;

constexpr const char* kTwoRunsDone =
    R"({"showGiftPop": true, "showGiftPower": 1, "passBeginnerGuide": true, "passMusicStyleChoose": true,
        "gamesCount": 2})";
// In pixels from the top left at 540x960: the preview stands above the grid, the song list fills the middle.
constexpr float kPreviewY = 300, kTurnFrom = 150, kTurnTo = 390;
constexpr float kListX = 270, kListLow = 820, kListHigh = 360;
constexpr int kDragFrames = 12, kRestFrames = 30, kGestures = 6, kTurns = 2;
constexpr float kWheelToTheEnd = 200;  // notches: far more than the store page's length
constexpr double kTurnBudget = 1.5;    // times the song list's frame

// The item previews' cameras that are switched on, and so draw into their textures.
int DrawingPreviewCameras() {
  int drawing = 0;
  for (const Camera* camera : engine::Engine::Get<engine::RenderScene>().cameras) {
    drawing += camera->object.Parent() == LoadMono::Instance()->cameraParent;
  }
  return drawing;
}

// Every camera that draws into a texture: the shared previews' and those a popup makes of its own.
int DrawingTextureCameras() {
  int drawing = 0;
  for (const Camera* camera : engine::Engine::Get<engine::RenderScene>().cameras) drawing += camera->target != nullptr;
  return drawing;
}

void OpenGear(DrawHarness& game) {
  game.Driver().Tap("EquipmentBtn");
  game.Driver().WaitReady("WeaponPage/Cell[0]");
  game.Driver().Seconds(1);
}

struct FrameTimes {
  Times wall, processor;
};

// Back and forth along one line, each gesture followed by frames of rest, as a finger would.
void Gesture(DrawHarness& game, Vec2 from, Vec2 to, FrameTimes& times) {
  drive::Driver& driver = game.Driver();
  const auto frame = [&] {
    const DrawHarness::Took step = game.TimeStep(), draw = game.TimeDraw();
    times.wall.push_back(step.wall + draw.wall);
    times.processor.push_back(step.processor + draw.processor);
  };
  for (int gesture = 0; gesture < kGestures; ++gesture) {
    const Vec2 start = gesture % 2 ? to : from, end = gesture % 2 ? from : to;
    driver.PointerDown(start);
    for (int i = 1; i <= kDragFrames; ++i) {
      driver.PointerMove(start + (end - start) * (float(i) / kDragFrames));
      frame();
    }
    driver.PointerUp(end);
    for (int i = 0; i < kRestFrames; ++i) frame();
  }
}

}  // namespace

MARVOLUNE_BENCH(GearPreviewCameras,
                "preview cameras drawing with the Gear page's weapon or decoration shop open, and closed",
                "1 open, 0 closed") {
  DrawHarness game({.size = {540, 960}});
  game.OpenMenu(engine::Json::Parse(kTwoRunsDone));
  OpenGear(game);
  game.TimeDraw();
  const int weapons = DrawingPreviewCameras();
  game.Driver().Tap("EquipmentPop/@Headwear");
  game.Driver().WaitReady("DecorationPage/Cell[0]");
  game.Driver().Seconds(1);
  game.TimeDraw();
  const int decorations = DrawingPreviewCameras();
  game.Driver().Tap("SongsBtn");
  game.Driver().WaitGone("EquipmentPop");
  game.Driver().Seconds(1);
  game.TimeDraw();
  const int closed = DrawingPreviewCameras();
  return {fmt::format("{} with the weapons open, {} with the headwear open, {} once the Gear page closed", weapons,
                      decorations, closed),
          weapons == 1 && decorations == 1 && closed == 0,
          ThisProcess("the driver's game in virtual time, drawing offscreen")};
}

// Over the run the runner wears the selection and the stores show no preview picture, so the shared camera need not
// draw at all; it stays off when the item it last drew is asked for again after the cameras were switched off.
MARVOLUNE_BENCH(ReadyStorePreviewCameras,
                "preview cameras drawing with the ready screen's weapon or head-decoration store open, and closed",
                "at most 1 open, 0 closed") {
  DrawHarness game({.size = {540, 960}});
  game.OpenMenu(engine::Json::Parse(
      R"({"passBeginnerGuide": true, "passMusicStyleChoose": true, "gamesCount": 3, "lastPlayLevel": 3,
          "passedPropGuide": true})"));
  drive::Driver& driver = game.Driver();
  driver.Tap("PlayBtn");
  driver.WaitScene("GameScene");
  // Each store as it opens, and the ready screen once it has closed.
  const auto drawingWith = [&](const char* button, const char* store) {
    driver.WaitReady(button, 30);
    driver.Tap(button);
    driver.WaitReady(fmt::format("{}/CloseBtnInGame", store), 5);
    driver.Seconds(1);
    game.TimeDraw();
    const int open = DrawingPreviewCameras();
    driver.Tap(fmt::format("{}/CloseBtnInGame", store));
    driver.WaitGone(store, 2);
    driver.Seconds(1);
    game.TimeDraw();
    return std::pair{open, DrawingPreviewCameras()};
  };
  const auto [weapons, afterWeapons] = drawingWith("WeaponStoreBtn", "WeaponStorePop");
  const auto [decorations, afterDecorations] = drawingWith("HeadDecBtn", "DecorationPop");
  return {fmt::format("{} with the weapons open, {} once closed; {} with the headwear open, {} once closed", weapons,
                      afterWeapons, decorations, afterDecorations),
          weapons <= 1 && afterWeapons == 0 && decorations <= 1 && afterDecorations == 0,
          ThisProcess("the driver's game in virtual time, drawing offscreen")};
}

MARVOLUNE_BENCH(StorePreviewCameras,
                "preview cameras drawing on the song list, on the store page at its top and at its end, under a popup "
                "over the song list, and with the launch's gift popup open",
                "0 on the song list, 0 at the store's top (no card in sight), at its end only the cards in sight, 0 "
                "under a popup, the gift popup's own alone") {
  int songs = 0, top = 0, end = 0, cards = 0, popup = 0;
  {
    DrawHarness game({.size = {540, 960}});
    game.OpenMenu(engine::Json::Parse(kTwoRunsDone));
    drive::Driver& driver = game.Driver();
    driver.Seconds(1);
    game.TimeDraw();
    songs = DrawingPreviewCameras();
    driver.Tap("StoreBtn");
    driver.WaitReady("CoinGridPanel/PackCell[0]/BuyBtn");
    driver.Seconds(1);
    game.TimeDraw();
    top = DrawingPreviewCameras();
    driver.Wheel({kListX, kListHigh}, -kWheelToTheEnd);
    driver.Seconds(3);
    game.TimeDraw();
    end = DrawingPreviewCameras();
    cards = static_cast<int>(LoadMono::Instance()->GridTupleDic.size());
    driver.Tap("SongsBtn");
    driver.WaitReady("SetBtn");
    driver.Tap("SetBtn");
    driver.WaitReady("SettingPop/CloseBtn");
    driver.Seconds(1);
    game.TimeDraw();
    popup = DrawingPreviewCameras();
  }
  // A player who hasn't seen the launch's gift offer yet: it stands over the song list.
  DrawHarness offer({.size = {540, 960}});
  offer.OpenMenu(engine::Json::Parse(R"({"showGiftPop": false, "passBeginnerGuide": true,
                                         "passMusicStyleChoose": true, "gamesCount": 2})"),
                 "Weapon_GiftPop/BuyBtn");
  offer.TimeDraw();
  const int gift = DrawingPreviewCameras(), giftOwn = DrawingTextureCameras() - gift;
  return {fmt::format("{} on the song list; on the store page {} at its top, {} at its end, of {} previews made; {} "
                      "under the settings over the song list; {} with the launch's gift popup open, beside its own {}",
                      songs, top, end, cards, popup, gift, giftOwn),
          songs == 0 && top == 0 && end > 0 && popup == 0 && gift == 0,
          ThisProcess("the driver's game in virtual time, drawing offscreen")};
}

MARVOLUNE_BENCH(GearPreviewTurn,
                "a drawn frame of the Gear page's weapon shop while the finger turns its preview, against a scrolling "
                "frame of the song list, at 540x960",
                "at most 1.5 times") {
  FrameTimes turning, scrolling;
  // In turns, so that a change in the machine's load weighs on both alike.
  for (int turn = 0; turn < kTurns; ++turn) {
    {
      DrawHarness list({.size = {540, 960}});
      list.OpenMenu(engine::Json::Parse(kTwoRunsDone));
      list.TimeDraw();  // The first picture uploads what the menu shows.
      Gesture(list, {kListX, kListLow}, {kListX, kListHigh}, scrolling);
    }
    DrawHarness gear({.size = {540, 960}});
    gear.OpenMenu(engine::Json::Parse(kTwoRunsDone));
    OpenGear(gear);
    gear.TimeDraw();
    const Ref<Object> model = LoadMono::Instance()->CurrentShowObject();
    if (!model) throw std::runtime_error("the weapon shop shows no model");
    const Quat before = model->LocalRotation();
    Gesture(gear, {kTurnFrom, kPreviewY}, {kTurnTo, kPreviewY}, turning);
    // A preview that never turned would time nothing worth knowing.
    if (model->LocalRotation() == before) throw std::runtime_error("the preview didn't turn");
  }
  const double ratio = MedianMilliseconds(turning.processor) / MedianMilliseconds(scrolling.processor);
  return {fmt::format("turning {:.2f} ms of processor ({:.2f} on the clock), the song list {:.2f} ms ({:.2f}) = "
                      "{:.2f}x ({:.2f}x on the clock); medians of {} frames each",
                      MedianMilliseconds(turning.processor), MedianMilliseconds(turning.wall),
                      MedianMilliseconds(scrolling.processor), MedianMilliseconds(scrolling.wall), ratio,
                      MedianMilliseconds(turning.wall) / MedianMilliseconds(scrolling.wall), turning.wall.size()),
          ratio <= kTurnBudget, ThisProcess("the driver's game in virtual time, drawing offscreen")};
}

}  // namespace marvolune::bench
