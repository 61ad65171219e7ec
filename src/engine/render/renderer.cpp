#include "engine/render/renderer.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/workers.h"
#include "engine/render/camera.h"
#include "engine/render/gl/effects_pass.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/world_pass.h"
#include "engine/render/visual.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "platform/window/display.h"

namespace engine {
namespace {

// A float loses the fractions of a clock that runs for days, so the shaders' starts over now and then.
constexpr double kShaderClockSeconds = 3600;

bool Sees(const Camera& camera, const Component& component) {
  return camera.cullingMask & LayerBit(component.object.layer);
}

void AddNearestLights(const Camera& camera, const RenderQueue& queue, Viewpoint& viewpoint) {
  const auto nearer = [eye = camera.object.Position()](const PointLight& a, const PointLight& b) {
    return glm::distance(a.position, eye) < glm::distance(b.position, eye);
  };
  for (const Light* light : Engine::Get<RenderScene>().lights) {
    const PointLight point{light->object.Position(), light->range, light->color.Scaled(light->intensity)};
    if (light->intensity <= 0 || point.range <= 0 || !Sees(camera, *light)) continue;
    if (!queue.Sees(point.position, point.range)) continue;
    if (viewpoint.lightCount < Viewpoint::kMaxLights) {
      viewpoint.lights[viewpoint.lightCount++] = point;
    } else {
      PointLight& farthest = *std::max_element(viewpoint.lights.begin(), viewpoint.lights.end(), nearer);
      farthest = std::min(farthest, point, nearer);
    }
  }
}

// The bound framebuffer, with its colours as they are stored.
Bitmap ReadPixels(glm::ivec2 size) {
  Bitmap picture = Bitmap::Blank(size.x, size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
  const auto row = [&](int y) { return picture.bytes.begin() + picture.Offset(0, y); };
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  return picture;
}

// One picture of each kind that the interface draws, as the rasteriser tells them apart: pictures from files, which
// have mipmaps, with sides that are powers of two (of the kind that plain paint draws with too) and sides that aren't;
// glyphs.
std::vector<TexturePtr> WarmUpPictures() {
  const auto picture = [](int side, PixelFormat format, bool mipmaps) {
    auto texture = std::make_shared<Texture>(Bitmap::Blank(side, side, format));
    texture->mipmaps = mipmaps;
    return texture;
  };
  return {picture(2, PixelFormat::Rgba, true), picture(3, PixelFormat::Rgba, true),
          picture(2, PixelFormat::Alpha, false)};
}

}  // namespace

// All that lives in the GL context, and the scratch memory of a frame.
class Renderer::Pipeline {
 public:
  // False if it left the frame alone: nothing but the interface shows, and it is the one on the screen already.
  bool DrawFrame(glm::ivec2 size, OverlayPainter overlay, bool evenIfShown, bool firstOfScene) {
    _now = Time::Real();
    _resources.BeginFrame(_now);
    // Another scene's cameras may lie where the last one's did.
    if (firstOfScene) _camerasAhead.clear();
    const bool drawn = DrawScene(size, overlay, evenIfShown);
    // Only a frame that was drawn knows which pictures and programs are still used.
    bool programsLetGo = false;
    if (drawn) {
      _resources.DropIdlePictures(firstOfScene);
      programsLetGo = _world.AfterFrame(firstOfScene) > 0;
    }
    _effects.DropIfIdle(_now);
    _compiler.AfterFrame(_now);
    RestIfIdle(drawn, size);
    GiveBackWhatWasLetGo(programsLetGo);
    return drawn;
  }

  void PrepareLights() { _world.PrepareLights(); }

  // Prepares one more piece of what the interface draws with, each onto the screen, which it leaves as it was; false
  // once all is ready. A frame that needs a piece before it is ready makes it itself, as it would without, and the
  // piece then costs no more than a draw.
  bool WarmUpNext(glm::ivec2 size) {
    if (_warmUpStep == 0) _warmUpPictures = WarmUpPictures();
    if (_warmUpStep < _warmUpPictures.size()) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, size.x, size.y);
      _flat.WarmUp(size, _warmUpPictures[_warmUpStep++].get());
      return true;
    }
    _warmUpPictures.clear();
    return false;
  }

  // While the next scene loads, what its first frame may need beyond this one's.
  void PrepareForNextScene() { _effects.Prepare(Time::Real()); }

  std::vector<std::string> TakeNewPictures() { return _resources.TakeNewPictures(); }
  size_t PictureBytes() const { return _resources.PictureBytes(); }

  Bitmap ReadBack(const RenderTexture& texture) {
    const gl::Target& target = _resources.TargetOf(texture, false);
    target.BindResolved();
    Bitmap picture = ReadPixels(target.size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return picture;
  }

 private:
  bool DrawScene(glm::ivec2 size, OverlayPainter overlay, bool evenIfShown) {
    SortCameras();
    const auto firstOnScreen = std::partition_point(_cameras.begin(), _cameras.end(),
                                                    [](const Camera* camera) { return camera->target != nullptr; });
    const bool interfaceAlone = firstOnScreen == _cameras.end();
    if (interfaceAlone) {
      // What cameras draw into textures counts only while the interface shows one of them.
      _overlay.Reset(size);
      if (overlay) overlay(_overlay);
      if (!ShowsAnyTarget(_overlay, {_cameras.begin(), firstOnScreen})) {
        _camerasAhead.clear();
        return DrawInterfaceAlone(size, evenIfShown);
      }
    }
    _shown = {};
    const glm::ivec2 samplesSize =
        SharedSamplesSize({_cameras.begin(), firstOnScreen}, {firstOnScreen, _cameras.end()}, size);
    MakeProgramsAhead({_cameras.begin(), firstOnScreen}, Uncovered({firstOnScreen, _cameras.end()}), samplesSize);
    _resources.FitSharedSamples(samplesSize);
    for (const Camera* camera : std::span(_cameras.begin(), firstOnScreen)) DrawIntoTexture(*camera);
    // The rasteriser draws the textures while the screen's cameras are gathered. A draw that samples a texture that
    // it hasn't finished makes it finish everything it was given first, the interface drawn below it too: the
    // interface waits for the textures alone, as late as it can.
    std::optional<gl::Fence> texturesDrawn;
    if (firstOnScreen != _cameras.begin()) texturesDrawn.emplace();
    const bool hasEffects = DrawOntoScreen({firstOnScreen, _cameras.end()}, size);

    // The rasteriser finishes what the cameras see while the interface is painted.
    glFlush();
    if (!interfaceAlone) {
      _overlay.Reset(size);
      if (overlay) overlay(_overlay);
    }
    if (hasEffects) _effects.Finish();
    if (texturesDrawn) texturesDrawn->Wait();
    _flat.Draw(_overlay);
    return true;
  }

  // By insertion, which keeps equals in the order of their coming and allocates nothing.
  void SortCameras() {
    const auto before = [](const Camera* a, const Camera* b) {
      return std::pair(!a->target, a->depth) < std::pair(!b->target, b->depth);
    };
    _cameras.clear();
    for (const Camera* camera : Engine::Get<RenderScene>().cameras) {
      _cameras.insert(std::upper_bound(_cameras.begin(), _cameras.end(), camera, before), camera);
    }
  }

  // What the flat pass drew last: its shapes and the versions of its textures.
  struct Shown {
    Vec2 screenSize{0};
    std::vector<DrawList::Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<std::pair<uint64_t, DrawList::Batch>> batches;  // `texture` left out, as it may be gone

    // Whether the list would draw this, read in place: an idle frame copies nothing.
    bool Holds(const DrawList& list) const {
      if (list.ScreenSize() != screenSize || !std::ranges::equal(list.Vertices(), vertices) ||
          !std::ranges::equal(list.Indices(), indices) || list.Batches().size() != batches.size()) {
        return false;
      }
      for (size_t i = 0; i < batches.size(); ++i) {
        DrawList::Batch batch = list.Batches()[i];
        const uint64_t version = batch.texture ? batch.texture->Version() : 0;
        batch.texture = nullptr;
        if (std::pair(version, batch) != batches[i]) return false;
      }
      return true;
    }
  };

  static void Describe(const DrawList& list, Shown& shown) {
    shown.screenSize = list.ScreenSize();
    shown.vertices.assign(list.Vertices().begin(), list.Vertices().end());
    shown.indices.assign(list.Indices().begin(), list.Indices().end());
    shown.batches.clear();
    for (DrawList::Batch batch : list.Batches()) {
      const uint64_t version = batch.texture ? batch.texture->Version() : 0;
      batch.texture = nullptr;
      shown.batches.emplace_back(version, batch);
    }
  }

  static bool ShowsAnyTarget(const DrawList& list, std::span<const Camera*> cameras) {
    return std::ranges::any_of(list.Batches(), [&](const DrawList::Batch& batch) {
      return batch.texture && std::ranges::any_of(cameras, [&](const Camera* camera) {
               return static_cast<const Texture*>(camera->target.get()) == batch.texture;
             });
    });
  }

  // The largest width and height among the targets that this frame draws into the shared samples: those of the
  // cameras that draw afresh into textures, and the screen's when its effects take several samples a pixel.
  static glm::ivec2 SharedSamplesSize(std::span<const Camera*> intoTextures, std::span<const Camera*> ontoScreen,
                                      glm::ivec2 screenSize) {
    glm::ivec2 size{0};
    for (const Camera* camera : intoTextures) {
      if (!camera->keepsBackground) size = glm::max(size, glm::ivec2(camera->target->Size()));
    }
    if (!ontoScreen.empty() && ontoScreen.back()->effects.smoothEdges == EdgeSmoothing::Multisampled)
      size = glm::max(size, screenSize);
    return size;
  }

  // The interface has been painted into `_overlay`.
  bool DrawInterfaceAlone(glm::ivec2 size, bool evenIfShown) {
    const bool shown = _shown.Holds(_overlay);
    if (shown && !evenIfShown) return false;
    DrawOntoScreen({}, size);
    _flat.Draw(_overlay);
    if (!shown) Describe(_overlay, _shown);
    return true;
  }

  void DrawIntoTexture(const Camera& camera) {
    const gl::Target& target = _resources.TargetOf(*camera.target, camera.keepsBackground);
    target.Bind();
    const Color background = camera.background.Scaled(camera.background.a);
    gl::Clear(camera.keepsBackground ? nullptr : &background);
    DrawCamera(camera, AlphaUse::Cover);
    target.Resolve();
  }

  // The cameras onto the screen from the last that doesn't keep the background on: it covers those before it.
  static std::span<const Camera*> Uncovered(std::span<const Camera*> cameras) {
    const auto firstShown =
        std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) { return !camera->keepsBackground; });
    return firstShown == cameras.rend() ? cameras : cameras.subspan(cameras.rend() - firstShown - 1);
  }

  // A frame that draws with other cameras or other screen effects than the last, as a run's first after its loading
  // screen or one after the quality changed, makes the programs that they draw with before anything else: that builds
  // the shader compiler's library of built-in functions, some 6.5 MB, which then goes at once, before the frame's
  // samples, targets and sorted triangles take their room. Built while they stand, it would lie beside them at the
  // run's heaviest moment. `samplesSize` is what the frame needs of the shared samples.
  void MakeProgramsAhead(std::span<const Camera*> intoTextures, std::span<const Camera*> ontoScreen,
                         glm::ivec2 samplesSize) {
    const ScreenEffects effects = ontoScreen.empty() ? ScreenEffects{} : ontoScreen.back()->effects;
    const size_t count = intoTextures.size() + ontoScreen.size();
    const bool sameCameras = count == _camerasAhead.size() &&
                             std::ranges::equal(intoTextures, std::span(_camerasAhead).first(intoTextures.size())) &&
                             std::ranges::equal(ontoScreen, std::span(_camerasAhead).last(ontoScreen.size()));
    if (sameCameras && effects == _effectsAhead) return;
    if (sameCameras && effects == ScreenEffects{}) LetGoOfEffects(samplesSize);
    _camerasAhead.assign(intoTextures.begin(), intoTextures.end());
    _camerasAhead.insert(_camerasAhead.end(), ontoScreen.begin(), ontoScreen.end());
    _effectsAhead = effects;
    const int before = gl::ProgramCount();
    if (effects != ScreenEffects{}) _effects.MakePrograms(effects);
    for (const Camera* camera : _camerasAhead) {
      const Viewpoint viewpoint = Gather(*camera, _queue);
      _world.MakePrograms(_queue, viewpoint);
    }
    if (gl::ProgramCount() != before) _compiler.RestNow();
  }

  // The same cameras laying no effects on any more, as when the quality drops to the lowest from the pause, let go at
  // once of the screen's targets and the samples beyond what the frame needs, once the rasteriser has finished with
  // them: the highest quality's are some 20 MB, which would otherwise stand for 2 s beside what the next frames draw.
  // A change between two qualities that both lay effects on leaves the samples to go once idle: let go and made again
  // as a player tries one quality and then the other, they left a long session's peak some 7 MB higher.
  void LetGoOfEffects(glm::ivec2 samplesSize) {
    const bool samples = _resources.SharedSamplesBeyond(samplesSize);
    if (!samples && !_effects.Holds()) return;
    glFinish();
    if (samples) _resources.LetGoOfSharedSamplesBeyond(samplesSize);
    _effects.LetGo();
  }

  // A camera that keeps the background draws over the one before it. Those before the last one that doesn't are
  // covered by its background, and are left out. True if the screen's effects are still to be laid on.
  bool DrawOntoScreen(std::span<const Camera*> cameras, glm::ivec2 size) {
    cameras = Uncovered(cameras);
    const bool hasEffects = !cameras.empty() && cameras.back()->effects != ScreenEffects{};
    if (hasEffects) {
      _effects.Begin(size, cameras.back()->effects, _now).Bind();
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, size.x, size.y);
    }
    // A sky covers every pixel that nothing solid does.
    const Camera* back = cameras.empty() ? nullptr : cameras.front();
    const Color background = !back || back->keepsBackground ? kClear : back->background.WithAlpha(0);
    gl::Clear(back && !back->keepsBackground && back->sky ? nullptr : &background);

    // Each camera has a slice of the depth range, the front one the nearest, so that what is solid in front hides
    // what lies behind in the cameras before it, as if it had been drawn over them. So the solid parts are drawn from
    // the front camera back, and the skies and what is see-through from the back camera forth.
    if (_screenQueues.size() < cameras.size()) _screenQueues.resize(cameras.size());
    _viewpoints.resize(cameras.size());
    for (size_t i = 0; i < cameras.size(); ++i) _viewpoints[i] = Gather(*cameras[i], _screenQueues[i]);
    const auto slice = [&](size_t i) {
      const float share = 1.0f / static_cast<float>(cameras.size());
      glDepthRangef(static_cast<float>(cameras.size() - 1 - i) * share, static_cast<float>(cameras.size() - i) * share);
    };
    for (size_t i = cameras.size(); i-- > 0;) {
      slice(i);
      _world.DrawSolid(_screenQueues[i], _viewpoints[i], AlphaUse::Glow);
    }
    for (size_t i = 0; i < cameras.size(); ++i) {
      slice(i);
      _world.DrawRest(_screenQueues[i], _viewpoints[i], AlphaUse::Glow);
    }
    glDepthRangef(0, 1);
    return hasEffects;
  }

  void DrawCamera(const Camera& camera, AlphaUse alpha) {
    const Viewpoint viewpoint = Gather(camera, _queue);
    _world.Draw(_queue, viewpoint, alpha);
  }

  static Viewpoint Gather(const Camera& camera, RenderQueue& queue) {
    Viewpoint viewpoint{.worldToView = camera.WorldToView(),
                        .projection = camera.Projection(),
                        .pixels = camera.PixelSize(),
                        .seconds = static_cast<float>(std::fmod(Time::Now(), kShaderClockSeconds)),
                        .lighting = camera.lighting,
                        .fog = camera.fog,
                        .sky = camera.keepsBackground ? nullptr : camera.sky.get()};
    queue.Reset(viewpoint);
    AddNearestLights(camera, queue, viewpoint);
    for (const Visual* visual : Engine::Get<RenderScene>().visuals) {
      if (Sees(camera, *visual)) visual->Gather(queue);
    }
    queue.Sort();
    return viewpoint;
  }

  // The rasteriser keeps what it sorted the last frame's triangles into, by the tiles of the screen, until it draws
  // again: some 4 MB for a menu. Once no frame has been drawn for `kRestSeconds`, as at a menu left alone, a frame of
  // nothing lets it go: once the last has been finished, a clear triangle that changes no pixel. The next frame drawn
  // takes it back, a few milliseconds at most. A frame drawn alone, after such a pause and with none after it, as a
  // countdown's tick is, lets go at the next frame: a screen that moves draws more than one.
  void RestIfIdle(bool drawn, glm::ivec2 size) {
    if (drawn) {
      _drawnAlone = _now - _lastDrawn >= Renderer::kRestSeconds;
      _lastDrawn = _now;
      _resting = false;
      return;
    }
    if (_resting || (!_drawnAlone && _now - _lastDrawn < Renderer::kRestSeconds)) return;
    _resting = true;
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    _flat.WarmUp(size, nullptr);
    glFinish();
    // What it held lies among other blocks of the heap, which keeps it from the system until trimmed.
    Engine::Get<Workers>().GiveBackMemory();
  }

  // The buffers that a frame lets go of, such as the smoothed screen's samples after a run at the highest quality, lie
  // among other blocks of the heap once the rasteriser has let them go too, which keeps them from the system until
  // trimmed; and a menu that changes every second never rests. So once a frame has let go of `kTrimAfterBytes` or more,
  // or of programs, the free memory is given back as soon as the rasteriser has finished that frame.
  void GiveBackWhatWasLetGo(bool programsLetGo) {
    if (_letGo && _letGo->Passed()) {
      _letGo.reset();
      Engine::Get<Workers>().GiveBackMemory();
    }
    const size_t held = _resources.HeldBytes() + _effects.HeldBytes();
    _heldMost = std::max(_heldMost, held);
    if (_heldMost - held < kTrimAfterBytes && !programsLetGo) return;
    _heldMost = held;
    _letGo.emplace();
  }
  static constexpr size_t kTrimAfterBytes = 4 << 20;

  double _now = 0;  // by the host's clock, when this frame began
  double _lastDrawn = 0;
  bool _resting = true;             // until a frame has been drawn
  bool _drawnAlone = false;         // the last frame drawn came after a pause of `kRestSeconds` or more
  size_t _heldMost = 0;             // of the renderer's large buffers, since memory was last given back for them
  std::optional<gl::Fence> _letGo;  // after the last frame that let go of many of them
  GpuResources _resources;
  WorldPass _world{_resources};
  EffectsPass _effects{_resources};
  FlatPass _flat{_resources};
  gl::CompilerRest _compiler;
  std::vector<const Camera*> _cameras;
  // Those that the last frame drew with, into textures and then onto the screen; only compared, as one may be gone.
  std::vector<const Camera*> _camerasAhead;
  ScreenEffects _effectsAhead;  // those that the last frame laid on the screen
  RenderQueue _queue;
  std::vector<RenderQueue> _screenQueues;  // One for each camera that draws onto the screen.
  std::vector<Viewpoint> _viewpoints;
  DrawList _overlay;
  Shown _shown;
  std::vector<TexturePtr> _warmUpPictures;
  size_t _warmUpStep = 0;
};

Renderer::Renderer() : System({Phase::Draw}) { PrepareAhead(); }

void Renderer::PrepareAhead() { WorldPass::StartClouds(); }

Renderer::~Renderer() = default;

bool Renderer::Draw(bool evenIfShown) {
  GetService<platform::Display>().MakeCurrent();
  if (!_pipeline) _pipeline = std::make_unique<Pipeline>();
  if (std::exchange(_lightsComing, false)) _pipeline->PrepareLights();
  const int callsBefore = gl::DrawCallCount();
  const std::string& scene = Scenes::ActiveName();
  if (!_pipeline->DrawFrame(glm::max(ScreenSize(), 1.0f), overlay, evenIfShown, scene != _drawnScene)) return false;
  _drawnScene = scene;
  _drawCalls = gl::DrawCallCount() - callsBefore;
  return true;
}

void Renderer::Step(Phase) {
  platform::Display* display = Engine::Current().host.Find<platform::Display>();
  if (!display || !display->IsWatched()) return;
  // A scene that follows another is first drawn in the frame after the one that built it, while the last scene's
  // picture stays on the screen: the pictures that its build asked for, such as the menu's song covers, are
  // decoded on the workers meanwhile, and handed over in that next frame, so that the scene comes up whole in one
  // frame drawn, not two.
  const std::string& scene = Scenes::ActiveName();
  _holdsFrame = _presented && scene != std::exchange(_sceneSeen, scene);
  if (_holdsFrame) return Texture::AwaitDecodingAhead(kMostHeldSeconds);
  // The frame that first reaches the screen is late as it is. Those after it, of a screen that waits as the splash
  // does, have time to spare before they are due: each prepares a piece of what later screens draw with.
  const bool warmsUp = _presented && !_warmedUp;
  // A menu that nobody touches stays on the screen without being drawn again, unless the window lost it.
  const bool lost = display->TakeLost();
  bool drawn = true;
  Contain([&] { drawn = Draw(lost); });
  if (drawn) {
    display->Present();
    ReportShown();
  }
  if (warmsUp && _pipeline) Contain([&] { _warmedUp = !_pipeline->WarmUpNext(glm::max(ScreenSize(), 1.0f)); });
  // The scene comes in a later frame, not this one: its first frame, a run's with glow, finds the bloom ready.
  if (_presented && _pipeline && Scenes::Loading()) Contain([&] { _pipeline->PrepareForNextScene(); });
}

// The moments that a launch is timed by, for whoever reads the verbose log.
void Renderer::ReportShown() {
  if (!_pipeline) return;
  if (!std::exchange(_presented, true)) platform::LogMoment("The first frame is on the screen");
  if (const std::string& scene = Scenes::ActiveName(); scene != _presentedScene) {
    _presentedScene = scene;
    if (!scene.empty()) platform::LogMoment("The first frame of the scene {} is on the screen", scene);
  }
  for (const std::string& picture : _pipeline->TakeNewPictures())
    platform::LogMoment("The picture {} is on the screen", picture);
}

void Renderer::Shutdown() {
  if (_pipeline) GetService<platform::Display>().MakeCurrent();
  _pipeline.reset();
}

Bitmap CaptureScreen() {
  Engine::Get<Renderer>().Draw(true);
  Bitmap picture = ReadPixels(glm::max(ScreenSize(), 1.0f));
  for (size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) picture.bytes[alpha] = UINT8_MAX;
  return picture;
}

size_t Renderer::PictureBytes() const { return _pipeline ? _pipeline->PictureBytes() : 0; }

Bitmap Renderer::ReadBack(const RenderTexture& texture) {
  GetService<platform::Display>().MakeCurrent();
  if (!_pipeline) _pipeline = std::make_unique<Pipeline>();
  return _pipeline->ReadBack(texture);
}

Bitmap CaptureTexture(const RenderTexture& texture) {
  Renderer& renderer = Engine::Get<Renderer>();
  renderer.Draw(true);
  return renderer.ReadBack(texture);
}

}  // namespace engine
