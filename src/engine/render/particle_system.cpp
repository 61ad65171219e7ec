/*
 * Draws particles without storing any: each frame, Gather works out from the recorded emissions
 * which particles may be alive, and GatherParticle computes each afresh from its seed and age.
 * Begin records an emission with its times, seed and place, and End cuts the recorded ones short.
 * LateUpdate notes where the object has been, so that PositionAt can tell where a particle was
 * born. Play, Stop and Clear reach the systems of the object and all its descendants.
 */
#include "engine/render/particle_system.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <map>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/render_queue.h"

namespace engine {
namespace {

constexpr int kShapePixels = 128;
constexpr size_t kMostWaypoints = 48;
// A guard against a mistyped rate.
constexpr int64_t kMostParticles = 4000;

// `at` runs from -1 to 1 both ways.
float Cover(ParticleShape shape, Vec2 at) {
  const float distance = glm::length(at), fade = Clamp01(1 - distance);
  switch (shape) {
    case ParticleShape::Glow: return fade * fade * (0.4f + 0.6f * fade);
    case ParticleShape::Disc: return glm::smoothstep(0.02f, 0.12f, fade);
    case ParticleShape::Ring:
      return glm::smoothstep(0.02f, 0.08f, fade) * std::pow(std::min(distance / 0.92f, 1.0f), 9.0f);
    // The product is zero on both axes, which leaves four bright arms: at (0.5, 0) the cover is
    // about 0.5, at (0.35, 0.35) about 0.015.
    case ParticleShape::Sparkle: return Clamp01(fade / (1 + 260 * std::abs(at.x * at.y)) * 1.4f) * std::sqrt(fade);
    case ParticleShape::Square: return glm::smoothstep(0.02f, 0.1f, 1 - std::max(std::abs(at.x), std::abs(at.y)));
  }
  return 0;
}

TexturePtr PaintShape(ParticleShape shape) {
  Bitmap pixels = Bitmap::Blank(kShapePixels, kShapePixels, PixelFormat::Alpha);
  for (int y = 0; y < kShapePixels; ++y) {
    for (int x = 0; x < kShapePixels; ++x) {
      // The half pixel samples centres, so the picture is symmetric: the outermost columns lie at
      // -0.992 and 0.992.
      pixels.Set(x, y, kWhite.WithAlpha(Cover(shape, (Vec2(x, y) + 0.5f) * (2.0f / kShapePixels) - 1.0f)));
    }
  }
  const auto texture = std::make_shared<Texture>(std::move(pixels));
  texture->mipmaps = true;
  return texture;
}

struct ParticleMaterials {
  std::map<std::pair<ParticleShape, Blend>, MaterialPtr> made;
};

// The same seed always gives the same numbers.
class Dice {
 public:
  explicit Dice(uint32_t seed) : _state(seed) {}

  // From 0 to 1.
  float Next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;  // SplitMix64
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(bits >> 40) / (1 << 24);
  }
  float Within(Spread spread) { return Mix(spread.from, spread.to, Next()); }
  Vec3 InBox() { return Vec3{Next(), Next(), Next()} - 0.5f; }
  // Evenly over the band of a sphere between two angles from +z.
  Vec3 InCone(Spread degrees) {
    // Equal steps in z cut equal areas from a sphere, so drawing z evenly, rather than the angle,
    // keeps directions from crowding at the pole. 0 to 180 degrees covers the whole sphere.
    const float z = Within({std::cos(glm::radians(degrees.from)), std::cos(glm::radians(degrees.to))});
    const float around = Next() * glm::two_pi<float>();
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - z * z, 0.0f)), z};
  }

 private:
  uint64_t _state;
};

// Two directions across `axis`, and the axis itself.
glm::mat3 Around(Vec3 axis) {
  axis = glm::normalize(axis);
  // An axis close to vertical is crossed with kForward instead, since the cross product with a
  // parallel kUp has no length to normalize.
  const Vec3 across = glm::normalize(glm::cross(std::abs(axis.y) < 0.9f ? kUp : kForward, axis));
  return {across, glm::cross(axis, across), axis};
}

void ForEachSystem(const Object& object, void (ParticleSystem::*action)()) {
  if (const Ref<ParticleSystem> system = object.Get<ParticleSystem>()) (*system.*action)();
  for (int i = 0; i < object.ChildCount(); ++i) ForEachSystem(object.Child(i), action);
}

}  // namespace

MaterialPtr ParticleMaterial(ParticleShape shape, Blend blend) {
  // The first request for a pair inserts a null pointer, which is filled through this reference.
  // Later requests share the same material.
  MaterialPtr& material = Engine::Get<ParticleMaterials>().made[{shape, blend}];
  if (!material) {
    material = Material::Unlit(kWhite, blend);
    material->texture = PaintShape(shape);
  }
  return material;
}

Node ParticleNode(std::string name, ParticleSettings settings) {
  return Node(std::move(name)).With<ParticleSystem>([settings = std::move(settings)](ParticleSettings& system) {
    system = settings;
  });
}

void ParticleSystem::Play() { ForEachSystem(object, &ParticleSystem::Begin); }
void ParticleSystem::Stop() { ForEachSystem(object, &ParticleSystem::End); }
void ParticleSystem::Clear() { ForEachSystem(object, &ParticleSystem::Forget); }

bool ParticleSystem::IsPlaying() const { return Time::Now() < _emissions.front().end + lifetime.to; }

void ParticleSystem::OnEnable() {
  Visual::OnEnable();
  // LateUpdate never holds more waypoints than this, so the path doesn't reallocate while it
  // plays.
  if (inWorldSpace && rate > 0) _path.reserve(kMostWaypoints);
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Visual::OnDisable();
  Forget();
  // Without this, particles after the next enabling could be placed along the way from the old
  // spot.
  _path.clear();
}

void ParticleSystem::Begin() {
  Emission& newest = _emissions.front();
  // An endless emission is still running, so playing it again does nothing until End gives it an
  // end.
  if (!IsActiveAndEnabled() || newest.end == std::numeric_limits<double>::infinity()) return;
  const double start = Time::Now() + delay;
  // Switching it on and playing it in one go is one emission, not two.
  const bool repeats = _justBegun && IsPlaying() && newest.toWorld == object.WorldMatrix();
  // The newest emission sits at the front. The others move back one place and the oldest falls
  // off.
  if (!repeats) std::shift_right(_emissions.begin(), _emissions.end(), 1);
  // Streams count their seeds up from the emission's seed and bursts count down from it, so
  // emissions with neighbouring seeds would repeat each other's particles.
  constexpr uint32_t kSeedsApart = 0x9E3779B9;
  // Prewarming moves only the start back, by the longest life, so that the first frame shows a
  // full stream. Without a rate the emission ends as it starts, and just the burst remains.
  newest = {prewarm ? start - lifetime.to : start, rate > 0 ? start + duration : start,
            Engine::Get<RenderScene>().nextSeed += kSeedsApart, object.WorldMatrix()};
  _justBegun = true;
}

void ParticleSystem::End() {
  // An emission still waiting for its delay gets an end before its start, by which Gather knows to
  // skip it.
  for (Emission& emission : _emissions) emission.end = std::min(emission.end, Time::Now());
}

void ParticleSystem::LateUpdate() {
  // Whoever plays an effect may well put it in its place afterwards.
  if (std::exchange(_justBegun, false)) _emissions.front().toWorld = object.WorldMatrix();
  if (!inWorldSpace || rate <= 0) return;
  // The path must reach back at least one longest life. With 48 waypoints that life is cut into 46
  // intervals: 4.6 seconds give one each 0.1 seconds.
  const double interval = lifetime.to / (kMostWaypoints - 2);
  if (!_path.empty() && Time::Now() - _path.back().time <= interval) return;
  if (_path.size() == kMostWaypoints) _path.erase(_path.begin());
  _path.push_back({Time::Now(), object.Position()});
}

Vec3 ParticleSystem::PositionAt(double time) const {
  const auto after =
      std::partition_point(_path.begin(), _path.end(), [&](const Waypoint& at) { return at.time < time; });
  // After the last waypoint the path runs on to where the object is now.
  const Waypoint to = after == _path.end() ? Waypoint{Time::Now(), object.Position()} : *after;
  // Nothing older is known, so the earliest place has to do. With an empty path, that is the
  // present one.
  if (after == _path.begin()) return to.position;
  const Waypoint& from = after[-1];
  return Lerp(from.position, to.position, static_cast<float>((time - from.time) / (to.time - from.time)));
}

void ParticleSystem::Gather(RenderQueue& queue) const {
  if (!IsPlaying()) return;
  // The reference outlasts the returned pointer because the material also stays in the shared map.
  const Material& shown = material ? *material : *ParticleMaterial(ParticleShape::Glow);
  const double now = Time::Now();
  for (const Emission& emission : _emissions) {
    if (now < emission.start || emission.end < emission.start || now >= emission.end + lifetime.to) continue;
    const double elapsed = now - emission.start;
    for (int i = 0; i < burst && elapsed < lifetime.to; ++i) {
      GatherParticle(queue, shown, inWorldSpace ? emission.toWorld : object.WorldMatrix(), emission.seed - i - 1,
                     elapsed);
    }
    if (rate <= 0) continue;
    Mat4 toWorld = object.WorldMatrix();
    const auto last = static_cast<int64_t>((std::min(now, emission.end) - emission.start) * rate);
    // The oldest particle that may still live: at rate 10, longest life 2 and 5 seconds elapsed,
    // numbers 30 to 50 are visited. Ones with shorter lives drop out in GatherParticle.
    const auto first =
        std::max({static_cast<int64_t>((elapsed - lifetime.to) * rate), last - kMostParticles, int64_t{0}});
    for (int64_t i = first; i <= last; ++i) {
      // Birth and seed depend on the particle's number alone, so it stays the same particle from
      // frame to frame.
      const double birth = emission.start + i / static_cast<double>(rate);
      if (inWorldSpace) toWorld[3] = Vec4(PositionAt(birth), 1);
      GatherParticle(queue, shown, toWorld, emission.seed + static_cast<uint32_t>(i), now - birth);
    }
  }
}

void ParticleSystem::GatherParticle(RenderQueue& queue, const Material& shown, const Mat4& toWorld, uint32_t seed,
                                    float age) const {
  // The draws below must keep their order from frame to frame, or a living particle would change
  // its path, size or colour. A draw put in between shifts all later ones.
  Dice dice(seed);
  const float life = age / dice.Within(lifetime);
  // Written this way round, the test also rejects the NaN of an age and a lifetime that are both
  // zero.
  if (!(life < 1)) return;

  const glm::mat3 axes(toWorld), aim = Around(direction);
  const float scale = glm::length(axes[0]);
  const Vec3 heading = aim * dice.InCone(angle), launch = heading * dice.Within(speed);
  // The distance is the integral of a speed that decays exponentially: with drag 2 and age 1, it
  // is 0.43 of a second's flight instead of 1. No drag would divide by zero, so it has its own
  // case.
  const float slowed = std::exp(-drag * age), flown = drag > 0 ? (1 - slowed) / drag : age;
  const Vec3 local = area * dice.InBox() + heading * radius + launch * flown;
  const Vec3 centre = Vec3(toWorld * Vec4(local, 1)) + gravity * (scale * age * age / 2);
  const Vec3 velocity = axes * launch * slowed + gravity * (scale * age);
  // The size changes fast at first and then settles: at half its life it has gone three quarters
  // of the way to `endScale`.
  const float width = dice.Within(size) * Mix(1.0f, endScale, life * (2 - life)) * scale;
  const float spinning = glm::radians(dice.Within(spin));
  const float turn = spinning == 0 ? 0 : dice.Next() * glm::two_pi<float>() + spinning * age;
  // Both fades are shares of the life: with `fadeIn` 0.2, a life of 0.1 gives 0.5. A share of zero
  // never reaches its division.
  const float presence = (life < fadeIn ? life / fadeIn : 1) * (1 - life < fadeOut ? (1 - life) / fadeOut : 1);
  Color color = Mix(startColor, otherColor.value_or(startColor), dice.Next()) * Mix(kWhite, endTint, life);
  color.a *= presence;

  if (mesh) {
    // What is solid can't fade, so it shrinks away.
    const Mat4 place = glm::rotate(glm::translate(Mat4(1), centre), turn, dice.InCone({0, 180}));
    return queue.Add(*mesh, shown, glm::scale(place, Vec3(shown.blend == Blend::Opaque ? width * presence : width)),
                     color);
  }
  if (width <= 0 || !queue.Sees(centre, width + glm::length(velocity) * stretch)) return;

  const glm::mat3 plane = facesDirection ? Around(axes * direction) : glm::mat3(queue.CameraToWorld());
  // A vector times a matrix takes the dot product with each column, which gives the velocity in
  // the quad's own axes. Dropping the third leaves what shows in its plane.
  const Vec2 streak = Vec2(velocity * plane) * stretch;
  const float length = glm::length(streak);
  // A streak lies along its motion, so the spin shows only where there is none.
  const Vec2 along = length > 0 ? streak / length : Vec2(std::cos(turn), std::sin(turn));
  // Half sides: a width of 0.2 with a streak of 0.6 makes a quad 0.8 long and 0.2 wide.
  const Vec3 x = plane * Vec3(along, 0) * ((width + length) / 2), y = plane * Vec3(-along.y, along.x, 0) * (width / 2);
  const auto corner = [&](float u, float v) {
    return MeshVertex{centre + x * (2 * u - 1) + y * (2 * v - 1), -plane[2], {u, v}, color};
  };
  queue.AddQuad(shown, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

}  // namespace engine
