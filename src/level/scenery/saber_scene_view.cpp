/*
 * Keeps a song's scene running: it recycles scenery and fog ahead of the runner, recolours shared
 * materials and switches parts by quality and game state. The mediator turns signals into calls on
 * the view and picks the scene's entry. InitBackgroundQueue has to run first, since it gathers the
 * queues, materials and laser parts that the other methods work on. Colours arrive as numbered
 * ambient slots, and colorAche remembers the last colour of a slot to spare repeated writes.
 */
#include "level/scenery/saber_scene_view.h"

#include <algorithm>

#include "app/state/run_model.h"
#include "app/util/color_tool.h"
#include "app/util/res_finder.h"
#include "data/config/prefabs_paths.h"
#include "data/config/theme_model.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "level/level_signals.h"
#include "level/scenery/fog.h"
#include "level/scenery/scenery_measures.h"
#include "level/track/track_measures.h"
#include "popups/framework/pop_signals.h"

namespace marvolune {
namespace {

constexpr const char* kFogTag = "BGFog";
constexpr const char* kSpecialScene = "-3";
constexpr const char* kFallbackScene = "-1";
constexpr float kSameColour = 1e-10f;  // squared distance

// Goes on below a match as well, so a tagged object inside another tagged one is found too.
void CollectTagged(Object& root, std::string_view tag, std::vector<Ref<Object>>& found) {
  for (const Ref<Object>& child : root.Children()) {
    if (child->tag == tag) found.push_back(child);
    CollectTagged(*child, tag, found);
  }
}

// Nearest first along the track.
std::vector<Ref<Object>> TaggedByZ(Object& root, std::string_view tag) {
  std::vector<Ref<Object>> found;
  CollectTagged(root, tag, found);
  // The sort is stable, so objects at the same z keep their order in the tree.
  std::ranges::stable_sort(found, {}, [](const Ref<Object>& object) { return object->Position().z; });
  return found;
}

void MoveAlongZ(Object& object, float distance) { object.SetPosition(object.Position() + Vec3(0, 0, distance)); }

float Distance2(Color a, Color b) {
  const Vec4 d{a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
  return glm::dot(d, d);
}

}  // namespace

void SceneLaserParts::BindParts() { BINDER_PROLOGUE(); }

// Setting color alone shows nothing; whoever changes it must call this to pass it to the renderers
// below.
void FogBeam::UpdateAfterPropertyChange() {
  object.ForEachBelow<MeshRenderer>([this](MeshRenderer& renderer) { renderer.tint = color; });
}

// The view is added to the song's scene as it is loaded, and the scenes differ: what a scene has (its sky camera,
// its lasers, a fog piece's far end) is looked up in it by name, and one that a scene leaves out stays empty. The
// parts of a piece that it has are bound.
void SaberSceneView::InitBackgroundQueue(const SceneEntry& entry, bool specialScene) {
  if (const Ref<Object> sky = object.FindBelow("SkyBoxCamera")) _skyBoxCamera = sky->Get<Camera>();
  if (_skyBoxCamera) {
    _skyBoxCamera->fieldOfView = SettingDatas::SkyBoxCamReadyFov;
    SetSkyRotation(entry.sbCameraRotationIdle);
    if (!entry.skyBox.empty()) {
      // If the named sky does not load, the camera keeps the one it has.
      if (MaterialPtr material = Resources::Load<Material>("Theme/SkyBox/" + entry.skyBox)) {
        _skyBoxCamera->sky = std::move(material);
      }
    }
    _skyBox = _skyBoxCamera->sky;
    // The runner's camera draws over the sky camera's picture, and leaves it the far things of its layer.
    if (const Ref<Camera> main = Camera::Main()) {
      main->keepsBackground = true;
      main->cullingMask &= ~LayerBit(scenery::kSkyLayer);
    }
  }
  // Stored because UpdateRenderQuality needs it whenever the quality changes, long after the entry
  // was read.
  _fogDisable = entry.fogDisable;
  _laserDisable = entry.laserDisable;

  _sceneObjDic.clear();
  for (const SceneObjEntry& group : entry.sceneObj) {
    const std::vector<Ref<Object>> objects = TaggedByZ(object, group.tag);
    // The nearest object comes first, which CheckBackground relies on when it tests just the head
    // of the queue.
    _sceneObjDic[group.tag] = {group.moveInterval, {objects.begin(), objects.end()}};
  }

  _backgroundFogObjects = TaggedByZ(object, kFogTag);
  fogItemQueue.clear();
  _volumetricFogArr.clear();
  for (const Ref<Object>& fog : _backgroundFogObjects) {
    // The far end may be missing; the code that uses overTF checks for it.
    fogItemQueue.push_back({fog, fog->FindBelow("FogOver")});
    // The pieces come with the song's scene, found by their tag rather than bound; the beam is the piece's own.
    if (const Ref<FogBeam> beam = fog->GetBelow<FogBeam>()) _volumetricFogArr.push_back(beam);
  }
  // A scene needs two pieces to know how far apart they stand; with fewer, the fog stays where it is.
  _sceneFogLength = 0;
  if (fogItemQueue.size() >= 2 && fogItemQueue[0].overTF && fogItemQueue[1].overTF) {
    // The gap between the first two far ends times the number of pieces: three pieces 400 apart
    // give 1200, which takes the first one to 400 past the last. This presumes even spacing.
    _sceneFogLength = (fogItemQueue[1].overTF->Position().z - fogItemQueue[0].overTF->Position().z) *
                      static_cast<float>(fogItemQueue.size());
  }

  if (const std::shared_ptr<AmbientMatUsing> materials = ResFinder::ambientMatUsing()) {
    _ambientMatArr = materials->AmbientMatArr;
    _otherMatArr = materials->_otherMatArr;
  }
  _laser = object.FindBelow("Laser");
  // The track finds its two edge lights at "Laser/Track Laser" below the view, whichever piece brought them.
  if (_laser && _laser->Parent().Get() != &object) _laser->SetParent(&object, true);
  // Cleared first, so that a scene without a laser leaves no parts of an earlier one bound.
  _laserParts.reset();
  if (_laser) _laserParts.emplace().BindTo(_laser);
  if (specialScene) {
    sceneObjShowOffset = kSpecialShowOffset;
    if (_laserParts && !_otherMatArr.empty()) {
      for (const Ref<Object>& child : _laserParts->trackLaser->Children()) {
        // Each edge light is handed the material on the bar below it, whatever the light's own make-up.
        if (const Ref<MeshRenderer> renderer = child->GetBelow<MeshRenderer>()) {
          renderer->material = _otherMatArr[scenery::kOtherLaserMat];
        }
      }
    }
  }
  if (_laser) _laser->SetActive(!_laserDisable);
}

void SaberSceneView::UpdateRenderQuality(RenderQuality quality) {
  // Fog pieces need a quality above Low and a scene that allows them, while the motes below appear
  // at Ultra alone.
  const bool fogOn = quality > RenderQuality::Low && !_fogDisable;
  for (const Ref<Object>& fog : _backgroundFogObjects) {
    if (fog) fog->SetActive(fogOn);
  }
  for (const Ref<Fog>& motes : object.GetAllBelow<Fog>()) motes->object.SetActive(quality == RenderQuality::Ultra);
}

void SaberSceneView::CheckBackground(Vec3 position) {
  for (auto& [tag, group] : _sceneObjDic) {
    auto& [interval, queue] = group;
    if (queue.empty() || !queue.front()) continue;
    // At most one object per group moves in a call. With objects at 0, 200 and 400, an interval of
    // 600 and an offset of 50, passing z 50 sends the first to 600, behind the last.
    if (position.z > queue.front()->Position().z + sceneObjShowOffset) {
      // The head goes to the back by turning the queue in place: popping and pushing would walk the deque's blocks,
      // and allocate a new one every few turns.
      MoveAlongZ(*queue.front(), interval);
      std::ranges::rotate(queue, queue.begin() + 1);
    }
  }
  if (!fogItemQueue.empty() && fogItemQueue.front().overTF && position.z > fogItemQueue.front().overTF->Position().z) {
    // With fewer than two usable pieces the length is 0, and this leaves the piece in place.
    MoveAlongZ(*fogItemQueue.front().FogObj, _sceneFogLength);
    std::ranges::rotate(fogItemQueue, fogItemQueue.begin() + 1);
  }
  // Advances by the frame's time and not from position, so this method has to run once a frame for
  // the laser to keep pace with the run.
  if (_laser) MoveAlongZ(*_laser, Time::Delta() * track::kSpeed);
  rhythm.Follow(position);
}

void SaberSceneView::CloseFog() {
  for (const FogItem& item : fogItemQueue) {
    if (item.FogObj) item.FogObj->SetActive(false);
  }
}

// Tells whether the colour has to be written, and remembers it if so. An index outside the cache
// gives true, so such a slot is written each time. The key is the ambient slot and not the
// material: if one scene fed two materials from the same slot through here, the second would be
// skipped as unchanged.
bool SaberSceneView::Cache(int index, Color color) {
  if (index < 0 || index >= static_cast<int>(colorAche.size())) return true;
  if (Distance2(colorAche[index], color) < kSameColour) return false;
  colorAche[index] = color;
  return true;
}

// Does nothing if the scene has no such material or the ambient no such slot. What is cached is
// the colour after the intensity is applied, so a change of intensity alone is written too.
void SaberSceneView::SetEmission(int material, const AmbientSlots& ambient, int index) {
  if (material >= static_cast<int>(_ambientMatArr.size()) || index >= static_cast<int>(ambient.Ambient.size())) return;
  // A slot without an intensity of its own counts as 1.
  const float intensity = index < static_cast<int>(ambient.HDRIntensity.size()) ? ambient.HDRIntensity[index] : 1;
  const Color color = ColorUtility::EmissionColor2(ambient.Ambient[index], intensity);
  if (Cache(index, color)) _ambientMatArr[material]->SetColor("_EmissionColor", color);
}

void SaberSceneView::SetColor(int material, const AmbientSlots& ambient, int index) {
  if (material >= static_cast<int>(_ambientMatArr.size()) || index >= static_cast<int>(ambient.Ambient.size())) return;
  const Color color = ambient.Ambient[index];
  if (Cache(index, color)) _ambientMatArr[material]->SetColor("_Color", color);
}

void SaberSceneView::SetAmbient(const AmbientSlots& ambient) {
  using namespace scenery;
  // The last number is the ambient slot. Each slot appears once among these calls, as the cache
  // requires.
  SetEmission(kRunnerMat, ambient, 2);
  SetEmission(kNeonMat, ambient, 0);
  SetEmission(kTrackLaserMat, ambient, 1);
  SetEmission(kSkylineMat, ambient, 6);
  SetColor(kBeamMat, ambient, 4);
  SetEmission(kGroundMat, ambient, 3);
  SetColor(kBarsMat, ambient, 8);
  SetEmission(kLightRowMat, ambient, 7);
  constexpr size_t kFogSlot = 5;
  if (ambient.Ambient.size() > kFogSlot) {
    const float intensity = ambient.HDRIntensity.size() > kFogSlot ? ambient.HDRIntensity[kFogSlot] : 1;
    const Color fog = ColorUtility::EmissionColor2(ambient.Ambient[kFogSlot], intensity);
    // The beams are renderers and not shared materials, so they bypass the cache and are set on
    // each call.
    for (const Ref<FogBeam>& beam : _volumetricFogArr) {
      if (!beam) continue;
      beam->color = fog;
      beam->UpdateAfterPropertyChange();
    }
  }
  constexpr size_t kParticleSlot = 4;
  // Slot 4 also feeds the beam material above; the particles take it directly, so the cache does
  // not hold them back.
  if (ambient.Ambient.size() > kParticleSlot) rhythm.InitParticalColor(ambient.Ambient[kParticleSlot]);
  CheckLaserSwitch(ambient);
}

// The special scene reads the slots differently: 4 drives the track laser here, where SetAmbient
// uses 1.
void SaberSceneView::SetAmbientForOtherScene(const AmbientSlots& ambient) {
  using namespace scenery;
  SetEmission(kRunnerMat, ambient, 2);
  SetEmission(kTrackLaserMat, ambient, 4);
  // Slots 3 and 4 are both read below, hence more than four colours; the first test covers the
  // material indices.
  if (_otherMatArr.size() >= kOtherMatCount && ambient.Ambient.size() > 4) {
    // Written directly, since slot 3 serves two materials and slot 4 has already gone through the
    // cache above.
    _otherMatArr[kOtherTrackMat]->SetColor("_Color", ambient.Ambient[3]);
    _otherMatArr[kOtherLaserMat]->SetColor("_Color", ambient.Ambient[4]);
    _otherMatArr[kOtherRoadMat]->SetColor("_Color", ambient.Ambient[3]);
  }
  CheckLaserSwitch(ambient);
}

void SaberSceneView::CheckLaserSwitch(const AmbientSlots& ambient) {
  // An empty list means no change, so the beams stay as they were.
  if (ambient.LaserSwitch.empty() || !_laserParts) return;
  const std::vector<Ref<Object>>& beams = _laserParts->fixed;
  // Beams beyond the end of the list go dark: three beams and a list of one true give on, off,
  // off.
  for (size_t k = 0; k < beams.size(); ++k)
    beams[k]->SetActive(k < ambient.LaserSwitch.size() && ambient.LaserSwitch[k]);
}

void SaberSceneView::SetSkyRotation(const std::vector<float>& euler) {
  // An entry with fewer than three angles leaves the rotation alone.
  if (_skyBoxCamera && euler.size() > 2) _skyBoxCamera->object.SetLocalRotation(Euler({euler[0], euler[1], euler[2]}));
}

void SaberSceneView::SetPhysicalCamera(float value) {
  if (!_skyBoxCamera) return;
  // The sign selects the meaning: 35 sets a focal length of 35, while -60 clears the focal length
  // and sets a field of view of 60.
  if (value > 0) {
    _skyBoxCamera->focalLength = value;
  } else {
    _skyBoxCamera->focalLength = 0;
    _skyBoxCamera->fieldOfView = -value;
  }
}

void SaberSceneView::ToggleEffectLayer() {
  // Flips the layer's bit, so a second call undoes the first.
  if (const Ref<Camera> main = Camera::Main()) main->cullingMask ^= LayerBit(track::kEffectHideLayer);
}

// The mediator.

const SceneEntry& SaberSceneMediator::Entry() const {
  // Static, because the method returns a reference that must outlive the call. It is the last
  // resort after the run's own scene and the fallback scene.
  static const SceneEntry kNone;
  if (const SceneEntry* entry = themeModel->SceneEntriesDic.Find(runModel->RunScene())) return *entry;
  if (const SceneEntry* entry = themeModel->SceneEntriesDic.Find(kFallbackScene)) return *entry;
  return kNone;
}

bool SaberSceneMediator::IsSpecialScene() const { return runModel->RunScene() == kSpecialScene; }

void SaberSceneMediator::OnRegister() {
  Listen(*playerMoveSignal, [this](Vec3 position) { view->CheckBackground(position); });
  Listen(*injectAmbientSignal, &SaberSceneMediator::InjectAmbientToScene);
  Listen(*playerEndEntitySignal, [this] { view->CloseFog(); });
  Listen(*updateRenderQualitySignal, &SaberSceneMediator::UpdateRenderQuality);
  Listen(*gameStateUpdateSignal, &SaberSceneMediator::GameStateUpdate);
  // The stage's bars get the audio source known at this moment, so the music signal has to arrive
  // before the scene's.
  Listen(*sceneLoadCompleteSignal,
         [this](const Ref<Object>& scene) { view->rhythm.SetRhythm(scene, view->parkourAudioSource); });
  Listen(*musicAudioSoruceSignal, [this](const Ref<AudioSource>& source) { view->parkourAudioSource = source; });
  Listen(*endEntitySignal, [this] { view->SetSkyRotation(Entry().sbCameraRotationIdle); });
  Listen(*skyCamPhysicalSignal, [this](float value) { view->SetPhysicalCamera(value); });
  Listen(*updateRhythmBarSignal, [this](bool on) { view->rhythm.UpdateRhythmBarActive(on); });
  Listen(*initParticalColorSignal, [this](Color color) { view->rhythm.InitParticalColor(color); });
  view->mediator = this;
  view->InitBackgroundQueue(Entry(), IsSpecialScene());
  // Has to follow InitBackgroundQueue, which collects the fog pieces and the flag that this call
  // reads.
  UpdateRenderQuality();
}

void SaberSceneMediator::OnRemove() {
  // The view may be gone before its mediator; if it is still there, it must not keep a pointer to
  // this one.
  if (view) view->mediator = nullptr;
}

void SaberSceneMediator::InjectAmbientToScene(const AmbientModel& ambient) {
  // With changing colours turned off in the settings, the first ambient still goes through, so the
  // scene gets its colours once and then keeps them.
  if (!usrDataModel->usrSettingModel.ambientColorChangeable && isStarted) return;
  isStarted = true;
  IRunBeatAmbientModel& stored = *runBeatAmbientModel;
  // The shared model is filled before the view is recoloured, and a skipped ambient does not reach
  // it.
  stored.Ambient = ambient.Ambient;
  stored.Albedo = ambient.Albedo;
  stored.HDRIntensity = ambient.HDRIntensity;
  stored.CameraSet = ambient.CameraSet;
  stored.LaserSwitch = ambient.LaserSwitch;
  if (IsSpecialScene()) {
    view->SetAmbientForOtherScene(ambient);
  } else {
    view->SetAmbient(ambient);
  }
}

void SaberSceneMediator::UpdateRenderQuality() { view->UpdateRenderQuality(runModel->renderQuality); }

void SaberSceneMediator::GameStateUpdate(GameState state) {
  switch (state) {
    case GameState::InEquipment:
    case GameState::Dead:
    case GameState::WaitingRevive: view->rhythm.SetLightMove(false); break;
    case GameState::LReady:
      view->rhythm.SetLightMove(true);
      // Each arrival in this state flips the layer again.
      view->ToggleEffectLayer();
      break;
    case GameState::Running:
      view->rhythm.SetLightMove(true);
      // Undone by the listener for endEntitySignal, which turns the sky back to its idle angles.
      view->SetSkyRotation(Entry().sbCameraRotationRun);
      break;
    case GameState::Complete:
      view->rhythm.SetLightMove(false);
      view->rhythm.UpdateRhythmBarActive(false);
      break;
    case GameState::LoadingFinish: view->rhythm.UpdateRhythmBarActive(false); break;
    // Any other state leaves the lights, the bar and the sky as they are.
    default: break;
  }
}

}  // namespace marvolune
