/*
 * Exercises loading from the caller's side: a cache that drops what was used longest ago, a loader
 * of bundles, texts, pictures and batches, and a model that hands out level covers. Callbacks put
 * words or numbers in a list whose order is compared, so a call too many or too early fails a test
 * as surely as a missing one. An expectation placed straight after a request, before any frame
 * runs, speaks of what happened within the call itself.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "bake/files.h"
#include "data/config/ab_version_model.h"
#include "data/config/config_model.h"
#include "data/loading/cache_model.h"
#include "data/loading/combined_loader.h"
#include "data/loading/thumb_cache_model.h"
#include "engine/render/texture.h"
#include "platform/net/web.h"
#include "platform/window/offscreen_display.h"
#include "support/server_test.h"

namespace marvolune {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(CacheModelTest, KeepsTheLastUsedAndCountsItsHits) {
  EXPECT_THROW((CacheModel<int, std::string>(0)), std::out_of_range);

  CacheModel<int, std::string> cache(2);
  EXPECT_FALSE(cache.AddAndReturn(1, "one", false));
  EXPECT_FALSE(cache.AddAndReturn(2, "two", false));
  EXPECT_TRUE(cache.IsFull());
  // A held key keeps its value, or takes the new one when asked to, and either way becomes the last used.
  EXPECT_FALSE(cache.AddAndReturn(1, "uno", false));
  EXPECT_EQ(*cache.Get(1), "one");
  EXPECT_FALSE(cache.AddAndReturn(1, "uno", true));
  EXPECT_EQ(*cache.Get(1), "uno");
  EXPECT_EQ(cache.Get(3), nullptr);
  // Three calls of Get make three accesses. 1 was found twice, so there are two hits; the miss on
  // 3 counts as an access alone.
  EXPECT_EQ(cache.GetAccessCount(), 3);
  EXPECT_EQ(cache.GetHitCount(), 2);

  // 2 was used longest ago: it makes room, and the caller gets it to let go of.
  EXPECT_THAT(cache.AddAndReturn(3, "three", false), testing::Optional(Pair(2, "two")));
  EXPECT_FALSE(cache.Contains(2));
  EXPECT_EQ(cache.GetSize(), 2);
  // Neither adding nor asking whether a key is held counts as a use.
  EXPECT_EQ(cache.GetAccessCount(), 3);

  // Clear hands the entries back, last used first, so that the caller can let go of them. The
  // counters go on from where they stood.
  EXPECT_THAT(cache.Clear(), ElementsAre(Pair(3, "three"), Pair(1, "uno")));
  EXPECT_EQ(cache.GetSize(), 0);
  EXPECT_EQ(cache.GetHitCount(), 2);
  EXPECT_FALSE(cache.AddAndReturn(4, "four", false));
  EXPECT_FALSE(cache.AddAndReturn(5, "five", false));
  // None of the three was read, so the order of adding decides, and 4 goes.
  EXPECT_THAT(cache.AddAndReturn(6, "six", false), testing::Optional(Pair(4, "four")));
}

class LoadingTest : public ServerTest {
 protected:
  // The game is booted first, as the service and the models set up here belong to it. The song
  // host then leads to the test's own server.
  LoadingTest() {
    BootRoot();
    GetService<platform::Web>().SetMode("online");
    Config config;
    config.SongHost = server.Url();
    Get<IConfigModel>().Mapping(config);
    Get<IABVersionModel>().Mapping();
  }

  Action Note(std::string event) {
    return [this, event] { events.push_back(event); };
  }
  TextAction NoteText() {
    return [this](const std::string& text) { events.push_back(text); };
  }
  // Waits for a first event, then takes all that have come by then and empties the list. Events of
  // later frames are left for the next call, so a test that expects words from several frames in
  // one string runs those frames first.
  std::string NextEvent() {
    EXPECT_TRUE(Await([&] { return !events.empty(); }));
    return fmt::format("{}", fmt::join(std::exchange(events, {}), " "));
  }

  Owner screen;
  AssetLoader loader;
  std::vector<std::string> events;
};

TEST_F(LoadingTest, ADownloadedBundleIsKeptByVersion) {
  const auto load = [&](const std::string& path, uint32_t version) {
    loader.LoadAssetBundle(
        screen, server.Url() + path, version, {},
        [&](AssetBundlePtr bundle) { events.push_back(bundle->LoadAsset<TextAsset>("level")->text); },
        [&](const std::string& result, const std::string&) { events.push_back(result); });
    return NextEvent();
  };
  server.Serve("/level1", {bake::Zip({{"level.json", "first"}})});
  EXPECT_EQ(load("/level1", 1), "first");
  // The server has new bytes now, but version 1 is at hand and is given again. Only the request
  // for version 2 fetches them.
  server.Serve("/level1", {bake::Zip({{"level.json", "second"}})});
  EXPECT_EQ(load("/level1", 1), "first");
  EXPECT_EQ(load("/level1", 2), "second");

  EXPECT_EQ(load("/level2", 1), "ProtocolError404");
  server.Serve("/level2", {"no archive"});
  // The failed load above left nothing behind for version 1, so the server is asked again. Bytes
  // that are no archive give another result than a missing file.
  EXPECT_EQ(load("/level2", 1), "ReLoad");
}

TEST_F(LoadingTest, ATextIsTriedTwiceAndAnUnreadablePictureFails) {
  loader.LoadText(screen, server.Url() + "/text", {}, NoteText(), Note("failed"), true);
  EXPECT_EQ(NextEvent(), "failed");
  // One load makes two requests but reports a single failure; the first refusal stays silent.
  EXPECT_EQ(server.RequestsFor("/text"), 2);

  server.Serve("/picture", {"no picture"});
  loader.LoadSprite(
      screen, server.Url() + "/picture", {}, [](SpritePtr) { FAIL(); }, Note("failed"));
  EXPECT_EQ(NextEvent(), "failed");
}

TEST_F(LoadingTest, AMissingFileGivesNoBundleAndAGoneHostGetsNothing) {
  const auto note = [&](AssetBundlePtr bundle) { events.push_back(bundle ? "bundle" : "none"); };
  {
    Owner gone;
    // The owner is gone before a frame runs, so this load must not call back. Its word would show
    // up beside the two expected below.
    loader.LoadAssetBundleFile(gone, "bundles/level1", {}, note);
  }
  // A path that climbs with two dots gives a null bundle, although its end names the same
  // bundles/level1.
  loader.LoadAssetBundleFile(screen, "bundles/../../package/bundles/level1", {}, note);
  loader.LoadAssetBundleFile(screen, "bundles/previewlevel1", {}, note);
  EXPECT_THAT(events, ElementsAre());
  EXPECT_EQ(NextEvent(), "none bundle");
}

TEST_F(LoadingTest, ABatchReportsEachTaskAndThenItsOutcome) {
  // An empty batch ends within the call, before any frame, and reports no progress.
  loader.Multi(screen).Load([](float) { FAIL(); }, Note("success"), Note("error"), Note("complete"));
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("success", "complete"));

  // One failed task makes the whole batch an error, yet the other still gets its sprite, and
  // complete comes after the outcome in both batches.
  loader.Multi(screen)
      .InjectTask<Sprite>(
          "Nothing", [](SpritePtr) { FAIL(); }, Note("missing"), {}, 2)
      .InjectTask<Sprite>("Splash/scenery", [&](SpritePtr) { events.push_back("found"); })
      .Load({}, Note("success"), Note("error"), Note("complete"));
  // NextEvent would return at the first word; these frames let the batch come to its end.
  Frames(5);
  EXPECT_EQ(NextEvent(), "found missing error complete");
}

TEST_F(LoadingTest, CoversLoadTenAtATimeAndTheNewestRequestGoesFirst) {
  auto& thumbs = Get<ThumbCacheModel>();
  std::vector<int> arrived;
  const auto ask = [&](int level) {
    thumbs.GetWithCallBack(level, {}, [&](int at, const auto&) { arrived.push_back(at); });
  };
  // -1 and 0 get no answer. 1 to 10 take the ten places, and 11 to 13 wait and then go in the
  // order 13, 12, 11. The second request for 2 joins the load under way, which is why 2 arrives
  // twice in a row.
  for (int level = -1; level <= 13; ++level) ask(level);
  ask(2);
  // Those that waited start together as room is made, not one a frame.
  Frames(3);
  EXPECT_THAT(arrived, ElementsAre(1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 12, 11));

  ask(1);  // At once, and it makes 2 the one used longest ago.
  EXPECT_EQ(arrived.back(), 1);
  // Levels 1 to kCapacity + 1 are one more than the cache holds, so one of them has to go.
  for (int level = 14; level <= ThumbCacheModel::kCapacity + 1; ++level) ask(level);
  Frames(20);
  EXPECT_TRUE(thumbs.Contains(1));
  EXPECT_FALSE(thumbs.Contains(2));

  SpritePtr cover;
  // A cover that was dropped can be had again by a new load.
  thumbs.LoadThumb(screen, 2, [&](SpritePtr sprite) { cover = sprite; });
  Frames(3);
  EXPECT_TRUE(cover);
}

// Where the screen is watched, as a window is, a cover whose bundle is at hand is decoded from the moment it is asked
// for, and comes on the next frame once it is decoded by then, its load counted against the limit until that frame.
// One whose bundle is held comes on the next frame too, never within the call.
TEST_F(LoadingTest, ACoverAtHandIsDecodedAsItIsAskedForAndComesOnTheNextFrame) {
  struct Watched : platform::OffscreenDisplay {
    using OffscreenDisplay::OffscreenDisplay;
    bool IsWatched() const override { return true; }
  };
  host->Provide<platform::Display>(std::make_unique<Watched>(platform::PixelSize{540, 960}));
  auto& thumbs = Get<ThumbCacheModel>();
  std::vector<int64_t> cameOn;
  // Notes the frame of each call that brings a cover, and returns the frame of the request to
  // compare it with.
  const auto ask = [&] {
    thumbs.LoadThumb(screen, 3, [&](const SpritePtr& cover) {
      if (cover) cameOn.push_back(Time::Frame());
    });
    return Time::Frame();
  };

  const int64_t asked = ask();
  EXPECT_TRUE(thumbs.IsLoading());
  // No frame runs in this loop, so the decoding has to go on without one. It gets at most 200
  // waits of 10 ms, about two seconds.
  for (int tries = 0; tries < 200 && Texture::BytesDecodedAhead() == 0; ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GT(Texture::BytesDecodedAhead(), 0u) << "decoded before the next frame";
  Frames(1);
  EXPECT_THAT(cameOn, ElementsAre(asked + 1));
  EXPECT_FALSE(thumbs.IsLoading());

  const int64_t again = ask();
  EXPECT_THAT(cameOn, ElementsAre(asked + 1));
  Frames(1);
  EXPECT_THAT(cameOn, ElementsAre(asked + 1, again + 1));
}

TEST_F(LoadingTest, AChangedCoverComesFromTheServerAndMayBeAskedForAgain) {
  Get<IConfigModel>().AbChangeList = {"thumb_level1"};
  const auto ask = [&](const char* who) { Get<ThumbCacheModel>().GetWithCallBack(1, {}, screen.Bind(Note(who))); };
  // Nothing is served yet, so this load fails. The first asker hears nothing more, while the
  // waiter stays in line and is answered with the next request, after the one who made it.
  ask("first");
  ask("waiter");
  ASSERT_TRUE(Await([&] { return log.Contains("Callback Failed."); }));

  server.Serve("/ab/Android/thumb_level1", {bake::Zip({{"cover.jpg", ""}})});
  ask("again");
  EXPECT_EQ(NextEvent(), "again waiter");
}

}  // namespace
}  // namespace marvolune
