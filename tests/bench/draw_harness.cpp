/*
 * Boots the game on a temporary profile, brings it to a menu or a song, and times its steps and
 * draws. `OpenMenu` starts it twice: once so that it stores a record, then again on that record
 * with the caller's changes. It has to come before `StartSong` and the timing calls, which use the
 * host, engine and driver that `Boot` creates. The draws and the yardstick pass share the
 * display's GL context, so each makes it current first.
 */
#include "bench/draw_harness.h"

#include <GLES3/gl3.h>
#include <time.h>

#include <algorithm>

#include "app/start/game.h"
#include "app/state/run_model.h"
#include "bench/harness.h"
#include "drive/screen.h"
#include "engine/assets/package.h"
#include "engine/inject/context.h"
#include "engine/input/application.h"
#include "engine/render/gl/objects.h"
#include "engine/render/renderer.h"
#include "platform/storage/preferences.h"
#include "platform/window/display.h"

namespace marvolune::bench {

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kNoticeSeconds = 20;

// By default this sums the processor time of all the process's threads; `CLOCK_THREAD_CPUTIME_ID`
// counts the calling thread alone.
std::chrono::duration<double> ProcessorTime(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
  timespec now{};
  clock_gettime(clock, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Measures from its making to `Stop`.
struct Stopwatch {
  // Divides by `share`, so 20 passes in 80 ms give 4 ms each; `share` mustn't be zero. Call it on
  // the thread that made the stopwatch, or `ownThread` would compare two different threads'
  // clocks.
  DrawHarness::Took Stop(int share = 1) const {
    return {(Clock::now() - wall) / share, (ProcessorTime() - processor) / share,
            (ProcessorTime(CLOCK_THREAD_CPUTIME_ID) - ownThread) / share};
  }

  Clock::time_point wall = Clock::now();
  std::chrono::duration<double> processor = ProcessorTime(), ownThread = ProcessorTime(CLOCK_THREAD_CPUTIME_ID);
};

// A quad over the whole screen from `gl_VertexID` alone, reading a picture as large as the screen.
constexpr const char* kReferenceShader = R"(
#ifdef VERTEX
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
#else
in vec2 uv;
uniform sampler2D _MainTex;
out vec4 colour;
void main() { colour = texture(_MainTex, uv) * 0.5; }
#endif
)";

}  // namespace

// Owns its GL objects, so it lives inside the context that the renderer draws with.
class DrawHarness::ReferencePass {
 public:
  // Needs a current GL context, since it creates the program and the texture.
  explicit ReferencePass(glm::ivec2 size) : _size(size), _program("reference", kReferenceShader) {
    std::vector<uint8_t> pixels(size_t(size.x) * size.y * 4);
    // Takes bits 24 to 31 of the product, so neighbouring bytes differ widely: bytes 0, 1 and 2
    // become 0, 158 and 60.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 2654435761u >> 24);
    gl::AllocateImage(_image, size, GL_RGBA8);
    // The upload names no texture and goes to the one bound, so it relies on `AllocateImage`
    // leaving `_image` bound.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }

  // Sets the state it depends on, because the renderer may have left other values, and doesn't
  // restore it afterwards.
  void Draw() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _size.x, _size.y);
    for (GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(feature);
    glEnable(GL_BLEND);
    // The shader has already halved colour and alpha, so the source is added as it is: an opaque
    // texel covers half and leaves half of what was there.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    gl::BindImage(0, _image);
    glBindVertexArray(_vertices);
    // No vertex attributes are read: indices 0 to 3 give the corners (0,0), (1,0), (0,1) and
    // (1,1), which the strip joins into two triangles.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }

 private:
  glm::ivec2 _size;
  gl::Program _program;
  gl::Image _image;
  gl::VertexArray _vertices;
};

DrawHarness::DrawHarness(Options options) : _options(std::move(options)) {}

// The yardstick's GL objects must go while their context is current, and `Quit` destroys the host
// before the member destructors would reach them.
DrawHarness::~DrawHarness() {
  if (_engine) {
    platform::Display& display = _host->Get<platform::Display>();
    display.MakeCurrent();
    _reference.reset();
  }
  Quit();
}

// A replacement package has to be in the host before the engine is constructed on it.
void DrawHarness::Boot() {
  _host.emplace(drive::VirtualHost::Options{.profile = _profile.path, .size = _options.size});
  if (_options.package) _host->Emplace<Package, Package>(_options.package->string());
  _engine.emplace(*_host);
  _driver.emplace(*_host);
  StartGame();
  _driver->Frames(1);
}

// Ends the game and runs one more frame while driver and engine still exist, then destroys them in
// the reverse order of `Boot`. Without an engine it does nothing, so a harness that never booted
// can be destroyed.
void DrawHarness::Quit() {
  if (!_engine) return;
  Application::Get().End();
  _driver->Frames(1);
  _driver.reset();
  _engine.reset();
  _host.reset();
}

void DrawHarness::OpenMenu(const Json& changes, std::string_view readyOn) {
  Boot();
  _driver->Seconds(3);
  Quit();

  platform::Preferences preferences(_profile.path);
  Json save = Json::Parse(preferences.GetString(drive::kSaveKey));
  // A player who has come back has seen the launch's gift offer, which would otherwise stand over the menu.
  save.Set("showGiftPop", Json(true));
  save.Set("showGiftPower", Json(1));
  // The caller's changes come after the gift defaults, so a benchmark can set `showGiftPop` back
  // to false.
  for (const std::string& key : changes.Keys()) {
    Json value = changes[key];
    // Merges one level deep: stored {a: 1, b: 2} with {b: 3} gives {a: 1, b: 3}, while a deeper
    // object is replaced whole.
    if (const Json* stored = save.Find(key); stored && stored->IsObject() && value.IsObject()) {
      Json merged = *stored;
      for (const std::string& inner : value.Keys()) merged.Set(inner, value[inner]);
      value = std::move(merged);
    }
    save.Set(key, std::move(value));
  }
  if (!preferences.SetString(drive::kSaveKey, save.Dump())) throw drive::DriveError("can't store the record");

  Boot();
  _driver->WaitScene("MenuScene");
  // The notices of a start come one after another.
  for (Clock::time_point start = Clock::now(); _driver->IsVisible("NoticePop");) {
    _driver->WaitReady("NoticePop/CloseBtn", kNoticeSeconds);
    _driver->Tap("NoticePop/CloseBtn");
    _driver->Seconds(0.5);
    // Measured on the real clock, so a notice that keeps coming back can't hold the benchmark for
    // ever.
    if (Clock::now() - start > std::chrono::minutes(1)) throw drive::DriveError("the notices don't close");
  }
  _driver->WaitReady(readyOn);
  _driver->Seconds(1);
}

void DrawHarness::StartSong(int level, const std::string& title) {
  const drive::Screen screen;
  Object* button = nullptr;
  for (Object* candidate : screen.Find("PlayBtn")) {
    // The first holder that shows more than the button itself is the song's cell.
    for (Ref<Object> holder = candidate->Parent(); holder && !button; holder = holder->Parent()) {
      const std::vector<std::string> texts = screen.TextsOf(*holder);
      // A holder that merely wraps the button shows no more texts than it does, so the climb goes
      // on.
      if (texts.size() <= screen.TextsOf(*candidate).size()) continue;
      if (std::ranges::find(texts, title) != texts.end()) button = candidate;
      // Stops here even if the title didn't match: higher up, a holder of several cells would
      // contain the title for the wrong button too.
      break;
    }
    if (button) break;
  }
  if (!button) throw drive::DriveError(fmt::format("no play button shows beside \"{}\"", title));
  _driver->TapAt(drive::Flipped(drive::Screen::CentreOf(*button)));
  _driver->WaitScene("GameScene");
  _driver->WaitReady("GameReady", 30);
  if (const int playing = Context::Root()->Get<IRunModel>().level; playing != level)
    throw drive::DriveError(fmt::format("song {} plays in place of {}", playing, level));
  _driver->Seconds(1);
}

DrawHarness::Took DrawHarness::TimeStep() {
  const Stopwatch stopwatch;
  _driver->Frames(1);
  return stopwatch.Stop();
}

// GL may queue work, so the first `glFinish` keeps earlier drawing out of the measurement and the
// second includes this picture's own rasterising.
DrawHarness::Took DrawHarness::TimeDraw() {
  Renderer& renderer = Engine::Get<Renderer>();
  _host->Get<platform::Display>().MakeCurrent();
  glFinish();
  const Stopwatch stopwatch;
  renderer.Draw();
  glFinish();
  return stopwatch.Stop();
}

int DrawHarness::LastDrawCalls() const { return Engine::Get<Renderer>().DrawCalls(); }

// `count` must be at least 1, as the total is divided by it. The yardstick is made on first use,
// when the context is current, and kept for later calls.
DrawHarness::Took DrawHarness::TimeFullScreenPass(int count) {
  _host->Get<platform::Display>().MakeCurrent();
  if (!_reference) _reference = std::make_unique<ReferencePass>(glm::ivec2(_options.size.width, _options.size.height));
  _reference->Draw();  // The first draw may compile the program's code.
  glFinish();
  const Stopwatch stopwatch;
  for (int i = 0; i < count; ++i) _reference->Draw();
  glFinish();
  return stopwatch.Stop(count);
}

std::string DrawHarness::Rasteriser() {
  _host->Get<platform::Display>().MakeCurrent();
  return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

// Reads the catalogue from a default `Package`, not from one given in a harness's `Options`.
DensestSong FindDensestSong() {
  const DensestLevel densest = FindDensestLevel();
  const Json catalogue = Json::Parse(Package().Read("config/level_conf_android_a.json").value_or("{}"));
  for (const Json& song : catalogue["entities"].Items()) {
    if (song["level"].AsInt() == densest.level)
      return {densest.level, song["title"].AsString(), densest.objects / densest.seconds};
  }
  throw std::runtime_error(fmt::format("the catalogue has no song {}", densest.level));
}

// Takes its own copy because `nth_element` reorders it. An even count gives the upper of the two
// middle values: 2, 3, 4 and 5 ms give 4. An empty list gives 0, so don't divide by that.
double MedianMilliseconds(std::vector<std::chrono::duration<double>> times) {
  if (times.empty()) return 0;
  std::ranges::nth_element(times, times.begin() + times.size() / 2);
  return times[times.size() / 2].count() * 1000;
}

}  // namespace marvolune::bench
