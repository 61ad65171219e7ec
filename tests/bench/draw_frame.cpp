// How long the software rasteriser takes over a frame of the busiest run, against a yardstick drawn in the same run
// with as many threads: a textured quad blended over the whole screen.
#include <fmt/format.h>

#include <cstdlib>

#include "bench/bench.h"
#include "bench/draw_harness.h"
#include "bench/harness.h"
#include "drive/autoplay.h"

namespace marvolune::bench {
namespace {

// This limit and the next stand again as text in the benchmark's goal below, which isn't built
// from them, so change both together.
constexpr int kPassGoal = 10;
constexpr int kDrawCallBudget = 80;
constexpr double kMidSongSeconds = 40;
// With a quarter of a second played before each, 40 frames sample ten seconds of the song rather
// than one moment of it.
constexpr int kFrames = 40;
constexpr double kSecondsBetweenFrames = 0.25;
constexpr int kPassesTimed = 20;
constexpr int kHighQuality = 1;

}  // namespace

MARVOLUNE_BENCH(DenseFrame,
                "a drawn frame of the densest level at 540x960, High quality, in blended full-screen passes at the "
                "same rasteriser thread count",
                "<= 10 passes, <= 80 calls") {
  const DensestSong song = FindDensestSong();
  DrawHarness game({.size = {540, 960}});
  // The song's number goes in as last played, as key and as unlocked level, since `StartSong`
  // needs its cell on the menu. Doubled braces are fmt's escape for the single ones of the JSON.
  game.OpenMenu(engine::Json::Parse(fmt::format(
      R"({{"passBeginnerGuide": true, "passMusicStyleChoose": true, "lastPlayLevel": {0},
          "usrLevelData": {{"_keys": [{0}], "_values": [{{"level": {0}, "unlock": true}}]}},
          "usrSettingModel": {{"renderQuality": {1}}}}})",
      song.level, kHighQuality)));
  game.StartSong(song.level, song.title);
  drive::Play(game.Driver(), drive::PlayStyle::Perfect, kMidSongSeconds);

  std::vector<std::chrono::duration<double>> frames, passes, frameWork, passWork, frameOwnThread;
  int mostCalls = 0;
  game.TimeDraw();  // The first picture uploads every mesh and compiles every shader.
  for (int i = 0; i < kFrames; ++i) {
    drive::Play(game.Driver(), drive::PlayStyle::Perfect, kSecondsBetweenFrames);
    const DrawHarness::Took frame = game.TimeDraw();
    mostCalls = std::max(mostCalls, game.LastDrawCalls());
    // Each frame is followed at once by its yardstick, so a change in the machine's load weighs on
    // both sides of the ratio.
    const DrawHarness::Took pass = game.TimeFullScreenPass(kPassesTimed);
    frames.push_back(frame.wall);
    frameWork.push_back(frame.processor);
    frameOwnThread.push_back(frame.ownThread);
    passes.push_back(pass.wall);
    passWork.push_back(pass.processor);
  }
  // The ratio is taken between two medians, so a few slow frames barely move it: 28 ms against a
  // pass of 4 ms is 7 passes, within the goal of 10. The draw calls are judged by their highest
  // count instead.
  const double frame = MedianMilliseconds(frames), pass = MedianMilliseconds(passes);
  const double ratio = frame / pass;
  // Reported beside the result, but it doesn't decide whether the goal is met.
  const double workRatio = MedianMilliseconds(frameWork) / MedianMilliseconds(passWork);
  return {fmt::format("song {} ({:.1f} objects/s): {:.1f} ms = {:.1f} passes of {:.2f} ms ({:.1f} in processor "
                      "time, {:.1f} ms of it on the game's thread); {} calls on {}",
                      song.level, song.objectsPerSecond, frame, ratio, pass, workRatio,
                      MedianMilliseconds(frameOwnThread), mostCalls, game.Rasteriser()),
          ratio <= kPassGoal && mostCalls <= kDrawCallBudget,
          fmt::format("the driver's game in virtual time, drawing offscreen (threads: {}; the rasteriser's "
                      "LP_NUM_THREADS={})",
                      ThreadCount(), std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "unset")};
}

}  // namespace marvolune::bench
