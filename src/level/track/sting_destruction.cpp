/*
 * Breaks a cut sting into flying wedges with a flash of sparks, and plays the crush sounds.
 * DestroyCube draws its random values once, splits each bound mesh, throws the wedges as rigid
 * bodies and schedules one removal for each. The sounds live apart in a single component reached
 * through Instance, which loads them one after another in a routine, so a sting needs no audio
 * source of its own.
 */
#include "level/track/sting_destruction.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "level/scenery/mesh_cutter.h"

namespace marvolune {
namespace {

constexpr const char* kCrushSound = "Audio/sound/sfx_Props_StingCrush_";
constexpr int kCrushSoundCount = 3;
constexpr int cutTimes = 2;
// Each cut doubles the count: 1 << 2 = 4. The arrays in Throw have this size, so DestroyCube must
// not index past it.
constexpr int kPieces = 1 << cutTimes;
constexpr float kPieceSeconds = 0.5f;
constexpr float kLongestExtraSeconds = 0.25f;
constexpr float kApart = 0.3f;  // how far to either side the wedges start
constexpr float kJitter = 0.01f;
constexpr float kSparkSeconds = 0.6f;

// What one cut draws: each wedge's push, spin and extra time, and the planes' jitter.
struct Throw {
  std::array<Vec3, kPieces> _randomForce, _randomAnglevelocity;
  std::array<float, kPieces> _randomDestime;
  std::array<std::array<Vec3, 3>, 2> _cutDirOffSet;
};

Throw SetRandom(Random& random) {
  Throw drawn;
  for (int i = 0; i < kPieces; ++i) {
    const bool left = i < kPieces / 2;
    const float forceX =
        left ? static_cast<float>(random.Range(450, 550)) : static_cast<float>(random.Range(-550, -450));
    drawn._randomForce[i] = {forceX, static_cast<float>(random.Range(500, 600)),
                             static_cast<float>(random.Range(2300, 3000))};
    drawn._randomAnglevelocity[i] = {left ? -30.0f : 30.0f, static_cast<float>(random.Range(200, 320)),
                                     static_cast<float>(random.Range(30, 110))};
    // Added to kPieceSeconds, so the removals fall between 0.5 and 0.75 s after the cut.
    drawn._randomDestime[i] = random.Range(0.0f, kLongestExtraSeconds);
  }
  for (auto& plane : drawn._cutDirOffSet) {
    for (int k = 0; k < 2; ++k) {
      plane[k] = {random.Range(-kJitter, kJitter), random.Range(-kJitter, kJitter), random.Range(-kJitter, kJitter)};
    }
    plane[2] = Vec3(0);
  }
  return drawn;
}

// A flash of sparks where the sting broke, gone before its pieces are.
void Sparks(Vec3 place) {
  // Built on the first cut and kept, so later cuts only instantiate it.
  static const Node sparks = ParticleNode("CrushSparks", {.material = ParticleMaterial(ParticleShape::Sparkle),
                                                          .burst = 40,
                                                          .duration = 0,
                                                          .lifetime = {0.25f, 0.5f},
                                                          .radius = 0.2f,
                                                          .speed = {5, 14},
                                                          .drag = 1.5f,
                                                          .size = {0.4f, 0.9f},
                                                          .endScale = 0.3f,
                                                          .startColor = Color::Hex(0xFF4560).Scaled(2.4f),
                                                          .otherColor = Color::Hex(0xFFCE47).Scaled(2.4f)});
  const Ref<Object> flash = sparks.Instantiate();
  flash->SetPosition(place + Vec3(0, 0.5f, 0));
  // The longest spark lives 0.5 s, so none is cut short at 0.6 s. The check inside covers a flash
  // that is already gone by then.
  flash->Get<ParticleSystem>()->CallAfter(kSparkSeconds, [flash] {
    if (flash) flash->Destroy();
  });
}

}  // namespace

void DestoryParticalPool::OnAwake() {
  if (Instance && Instance.Get() != this) {
    object.Destroy();
    return;
  }
  Instance = this;
}

void DestoryParticalPool::Start() {
  // A duplicate asks for its own destruction in OnAwake; if Start still runs on it, this keeps it
  // from adding a source and loading the clips again.
  if (Instance.Get() != this) return;
  _audioSource = object.Add<AudioSource>();
  StartRoutine(LoadSounds());
}

Routine DestoryParticalPool::LoadSounds() {
  for (int i = 1; i <= kCrushSoundCount; ++i) {
    const auto request = Resources::LoadAsync<AudioClip>(kCrushSound + std::to_string(i));
    while (!request->done) co_await NextFrame();
    // A clip that fails to load is left out, so the list may end up shorter than three, or empty.
    if (request->asset) StingCrushSounds.push_back(request->asset);
  }
}

void DestoryParticalPool::PlayCutStingAudio(float volume) {
  // Until the first clip has arrived, a crush is silent.
  if (StingCrushSounds.empty() || !_audioSource) return;
  _audioSource->volume = volume;
  _audioSource->clip = Engine::Get<Random>().Pick(StingCrushSounds);
  _audioSource->Play();
}

void MeshDestroy::OnAwake() { BINDER_PROLOGUE(); }

// Each wedge is a root object of its own, so it flies on when the sting is hidden.
void MeshDestroy::DestroyCube() {
  // One draw serves both meshes, so wedges with the same index get the same push and spin and keep
  // together.
  const Throw drawn = SetRandom(Engine::Get<Random>());
  Sparks(object.Position());
  for (const Ref<MeshRenderer>& source : _meshes) {
    if (!source->mesh) continue;
    const std::vector<MeshBuilder> pieces =
        mesh_cutter::Split(*source->mesh, mesh_cutter::CrossPlanes(source->mesh->bounds, drawn._cutDirOffSet));
    Object& from = source->object;
    for (int i = 0; i < static_cast<int>(pieces.size()) && i < kPieces; ++i) {
      // A cut can leave a wedge without triangles. It gets no object and no timer, so pieces and
      // timers stay equal in number.
      if (pieces[i].indices.empty()) continue;
      const Ref<Object> piece = Object::Create(from.name);
      piece->SetPosition(from.Position());
      piece->SetRotation(from.Rotation());
      // A piece has no parent, so it takes the world scale to keep the size the mesh had on the
      // sting.
      piece->SetLocalScale(from.WorldScale());
      const Ref<MeshRenderer> renderer = piece->Add<MeshRenderer>();
      renderer->mesh = pieces[i].Build();
      renderer->material = source->material;
      renderer->tint = source->tint;
      // Thrown to the side it came from.
      const float side = i < kPieces / 2 ? -kApart : kApart;
      piece->SetPosition(object.Position() + Vec3(side, 0, 0));
      const Ref<RigidBody> body = piece->Add<RigidBody>();
      body->AddForce(drawn._randomForce[i]);
      body->angularVelocity = drawn._randomAnglevelocity[i];
      destoryStack.push_back(piece);
      CallAfter(kPieceSeconds + drawn._randomDestime[i], &MeshDestroy::BlockDestory);
    }
  }
}

// Takes the newest piece, not the one whose delay has just run out. Since each push schedules one
// call, the calls together still empty the stack.
void MeshDestroy::BlockDestory() {
  if (destoryStack.empty()) return;
  const Ref<Object> newest = destoryStack.back();
  destoryStack.pop_back();
  if (newest) newest->Destroy();
}

}  // namespace marvolune
