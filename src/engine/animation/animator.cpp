/*
 * Advances each layer of an animator through its states and writes the mixed result to the scene's
 * objects. A step finds the joints once per controller, advances the layers in order, then poses.
 * Within a layer, Take picks a transition, Sample fills the playhead's pose, and Enter sets that
 * pose aside to blend from. A joint's index in _joints is also its index in every playhead's pose
 * and poseLeft, so the three must be sized together. Listeners and clip callbacks run in mid-step
 * and may switch the animator off, hence the repeated checks.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr int kNoState = -1;

// One channel of one object. A rotation is kept as a quaternion's four numbers.
struct Value {
  Vec4 numbers{0};
  // How far a clip decides this value: 0 where it has no track, 1 where it has one, in between
  // during a blend.
  float weight = 0;
};

Vec4 Numbers(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
// The constructor takes w first, whereas the stored order is x, y, z, w.
Quat Rotation(Vec4 numbers) { return glm::normalize(Quat(numbers.w, numbers.x, numbers.y, numbers.z)); }

// At either end one side comes back untouched, so the zeros of a joint that a clip doesn't move
// are not turned into a rotation.
Vec4 Blend(AnimationClip::Channel channel, Vec4 from, Vec4 to, float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? from : to;
  return channel == AnimationClip::kRotation ? Numbers(Mix(Rotation(from), Rotation(to), t)) : Mix(from, to, t);
}

// Throws for an unknown name. Play thus fails at the call and keeps the earlier request, while a
// transition's wrong target shows only when it is taken.
int IndexOf(const AnimatorController::Layer& layer, std::string_view state) {
  const auto found = std::ranges::find(layer.states, state, &AnimationClip::name);
  if (found == layer.states.end()) throw std::invalid_argument(fmt::format("There is no state \"{}\"", state));
  return static_cast<int>(found - layer.states.begin());
}

}  // namespace

struct Animator::Joint {
  Vec4 Read() const {
    if (channel == AnimationClip::kRotation) return Numbers(target->LocalRotation());
    return {channel == AnimationClip::kScale ? target->LocalScale() : target->LocalPosition(), 0};
  }
  void Write(Vec4 numbers) const {
    if (channel == AnimationClip::kRotation) return target->SetLocalRotation(Rotation(numbers));
    channel == AnimationClip::kScale ? target->SetLocalScale(numbers) : target->SetLocalPosition(numbers);
  }

  Ref<Object> target;
  AnimationClip::Channel channel;
  // The object's own value from before the clips took it over; the layers are mixed on top of it.
  Vec4 rest{0};
  bool posed = false;
};

struct Animator::Playhead {
  const AnimationClip& Clip() const { return layer->states[state]; }

  const AnimatorController::Layer* layer;
  float weight;
  // A request of 0 makes the first step enter the first state without a call to Play.
  int state = kNoState, requested = 0;
  float seconds = 0, blendSeconds = 0, blendElapsed = 0;
  bool settled = false;                           // the clip's end has been sampled
  std::vector<std::vector<size_t>> jointOfTrack;  // by state
  std::vector<Value> pose, poseLeft;              // by joint
};

struct Animators : System {
  Animators() : System({Phase::Animators}) {}

  void Step(Phase) override {
    // Goes by index because a listener may enable another animator meanwhile, which appends to the
    // list and can move its storage.
    for (size_t i = 0; i < all.size(); ++i) {
      Animator* animator = all[i].Get();
      if (animator && animator->IsActiveAndEnabled()) Contain([&] { animator->Step(Time::Delta()); });
    }
    // Destroyed animators read as null. They are dropped after the loop, so that no index shifts
    // during it.
    std::erase(all, nullptr);
  }

  std::vector<Ref<Animator>> all;
};

Animator::Animator() = default;

Animator::~Animator() = default;

// Needs a controller that isn't null. Playheads point into its layers and parameters view its
// strings, so the shared pointer must be held as long as they are.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  _jointsFound = false;
  _playheads.clear();
  _parameters.clear();
  for (const auto& layer : _controller->layers) {
    _playheads.push_back({&layer, layer.weight});
    for (const auto& transition : layer.transitions) {
      // Several transitions may wait for one name, which is listed once. Take relies on finding
      // every such name here.
      const bool known = std::ranges::find(_parameters, transition.on, &Parameter::name) != _parameters.end();
      if (!known && !transition.on.empty()) _parameters.push_back({transition.on});
    }
  }
}

void Animator::Play(std::string_view state, int layer) {
  Playhead& playhead = _playheads.at(layer);
  playhead.requested = IndexOf(*playhead.layer, state);
}

void Animator::SetLayerWeight(int layer, float weight) { _playheads.at(layer).weight = weight; }

std::string_view Animator::State(int layer) const {
  const Playhead& playhead = _playheads.at(layer);
  return playhead.state == kNoState ? std::string_view() : playhead.Clip().name;
}

float Animator::ClipLength(std::string_view name) const {
  for (const Playhead& playhead : _playheads) {
    const auto found = std::ranges::find(playhead.layer->states, name, &AnimationClip::name);
    if (found != playhead.layer->states.end()) return found->length;
  }
  return 0;
}

// Shares the controller and copies the speed, but not the current states, parameters or changed
// layer weights: the copy starts afresh.
void Animator::CopyFrom(const Animator& source, const CopyMap&) {
  if (source._controller) SetController(source._controller);
  speed = source.speed;
}

void Animator::OnEnable() {
  // A disabled animator stays listed and is passed over, so enabling it again must not add it
  // twice.
  if (!std::exchange(_listed, true)) Engine::Get<Animators>().all.emplace_back(this);
}

// Drops set parameters and any pending Play, but keeps layer weights and joints. The objects stay
// as they were last posed.
void Animator::OnDisable() {
  for (Parameter& parameter : _parameters) parameter.value = Parameter::kOff;
  for (Playhead& playhead : _playheads) {
    playhead.state = kNoState;
    playhead.requested = 0;
  }
}

void Animator::SetParameter(std::string_view name, Parameter::Value value) {
  const auto found = std::ranges::find(_parameters, name, &Parameter::name);
  if (found != _parameters.end()) found->value = value;
}

void Animator::FindJoints() {
  _joints.clear();
  for (Playhead& playhead : _playheads) {
    for (const AnimationClip& clip : playhead.layer->states) {
      auto& joints = playhead.jointOfTrack.emplace_back();
      for (const auto& track : clip.tracks) {
        // A missing target still gets a joint, so that track numbers stay in line with
        // jointOfTrack; Pose passes over it.
        const Ref<Object> target = track.target.empty() ? Ref<Object>(object) : object.FindBelow(track.target);
        if (!target) LogError("The clip \"{}\" moves \"{}\", which {} lacks", clip.name, track.target, object.Path());
        const auto isSame = [&](const Joint& joint) {
          return joint.target == target && joint.channel == track.channel;
        };
        // Without a match the distance equals the size of _joints, which is the index that the new
        // joint then gets.
        joints.push_back(std::ranges::find_if(_joints, isSame) - _joints.begin());
        if (joints.back() == _joints.size()) _joints.push_back({target, track.channel});
      }
    }
  }
  for (Playhead& playhead : _playheads) playhead.poseLeft = playhead.pose = std::vector<Value>(_joints.size());
}

void Animator::Step(float seconds) {
  if (!std::exchange(_jointsFound, true)) FindJoints();
  for (size_t layer = 0; layer < _playheads.size() && IsActiveAndEnabled(); ++layer) {
    Advance(static_cast<int>(layer), seconds * speed);
  }
  if (IsActiveAndEnabled()) Pose();
}

// Spends the time across as many states as it reaches. With a clip of 0.6 s at 0.5 and a step of
// 0.3, an end transition uses 0.1 and leaves 0.2 for the next state. Without one, a loop goes on
// at 0.2 and another clip stays at 0.6.
void Animator::Advance(int layer, float seconds) {
  Playhead& playhead = _playheads[layer];
  if (playhead.requested != kNoState) Enter(layer, std::exchange(playhead.requested, kNoState), 0);

  // The bound only stops a ring of empty clips, or of flags that are all set.
  constexpr int kMostTransitions = 64;
  for (int taken = 0; taken < kMostTransitions && playhead.state != kNoState; ++taken) {
    // Triggers and flags go before the clip's end and use no time.
    const AnimatorController::Transition* transition = Take(playhead, false);
    if (!transition) {
      const AnimationClip& clip = playhead.Clip();
      const float toEnd = clip.length - playhead.seconds;
      if (seconds >= toEnd) transition = Take(playhead, true);
      const float spent = transition ? toEnd : seconds;
      seconds -= spent;
      playhead.blendElapsed += spent;
      const float reached = playhead.seconds + spent;
      // A length of 0 must not reach fmod, which would give NaN.
      const bool wraps = clip.loops && !transition && clip.length > 0;
      playhead.seconds = wraps ? std::fmod(reached, clip.length) : std::min(reached, clip.length);
      // Sampled even when the state is about to be left, so that the blend starts from the clip's
      // end.
      Sample(playhead);
      if (!transition) return;
    }
    Enter(layer, IndexOf(*playhead.layer, transition->to), transition->blendSeconds);
  }
}

const AnimatorController::Transition* Animator::Take(const Playhead& playhead, bool atClipEnd) {
  const std::string& state = playhead.Clip().name;
  for (const auto& transition : playhead.layer->transitions) {
    if (transition.on.empty() != atClipEnd) continue;
    if (atClipEnd) {
      if (transition.from.empty() || transition.from == state) return &transition;
      continue;
    }
    if (!transition.from.empty() && transition.from != state) continue;
    Parameter& parameter = *std::ranges::find(_parameters, transition.on, &Parameter::name);
    // A flag stays set, so it may not lead back into the current state, or it would restart it on
    // every pass. A trigger may, as it is used up.
    if (parameter.value == Parameter::kOff || (parameter.value == Parameter::kFlag && transition.to == state)) continue;
    if (parameter.value == Parameter::kTrigger) parameter.value = Parameter::kOff;
    return &transition;
  }
  return nullptr;
}

void Animator::Enter(int layer, int state, float blendSeconds) {
  Playhead& playhead = _playheads[layer];
  if (playhead.state != kNoState) {
    Contain([&] { stateExited.Dispatch(playhead.Clip().name, layer); });
    if (playhead.state == kNoState) return;  // the listener switched the animator off
  }
  playhead.state = state;
  playhead.seconds = playhead.blendElapsed = 0;
  playhead.blendSeconds = blendSeconds;
  // The pose may itself be half blended; an interrupted blend therefore goes on from what was
  // showing, without a jump.
  playhead.poseLeft = playhead.pose;
  playhead.settled = false;
  Contain([&] { stateEntered.Dispatch(playhead.Clip().name, layer); });
}

void Animator::Sample(Playhead& playhead) {
  const AnimationClip& clip = playhead.Clip();
  std::ranges::fill(playhead.pose, Value{});
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    const auto& track = clip.tracks[i];
    const Vec3 value = track.ValueAt(playhead.seconds, clip.loops);
    const Vec4 numbers = track.channel == AnimationClip::kRotation ? Numbers(Euler(value)) : Vec4(value, 0);
    // If two tracks of a clip share a target and channel, the later one wins.
    playhead.pose[playhead.jointOfTrack[playhead.state][i]] = {numbers, 1};
  }

  if (playhead.blendElapsed < playhead.blendSeconds) {
    const float t = Eased(Ease::InOutSine, playhead.blendElapsed / playhead.blendSeconds);
    for (size_t i = 0; i < _joints.size(); ++i) {
      const Value left = playhead.poseLeft[i], entered = playhead.pose[i];
      // Example at t = 0.25: a joint moved by both clips gets weight 1 and a quarter of the way to
      // the new value. One moved only by the new clip takes its value whole, at weight 0.25, and
      // Pose mixes the rest from below.
      const float weight = Mix(left.weight, entered.weight, t);
      if (weight <= 0) continue;
      playhead.pose[i] = {Blend(_joints[i].channel, left.numbers, entered.numbers, entered.weight * t / weight),
                          weight};
    }
  }

  const bool atEnd = !clip.loops && playhead.seconds >= clip.length;
  // A clip that doesn't loop calls its function at the end once, then no more until the state is
  // entered again. A looping clip never settles.
  if (!std::exchange(playhead.settled, atEnd) && clip.sample) clip.sample(object, playhead.seconds);
}

void Animator::Pose() {
  for (size_t i = 0; i < _joints.size(); ++i) {
    Joint& joint = _joints[i];
    if (!joint.target) continue;
    // Read only while no clip holds the joint; later the object shows the animator's own output,
    // which must not become the rest.
    if (!joint.posed) joint.rest = joint.Read();
    Vec4 numbers = joint.rest;
    bool posed = false;
    for (const Playhead& playhead : _playheads) {
      const float weight = playhead.pose[i].weight * playhead.weight;
      // Each layer covers the result so far by its weight: 10 from the first, then 20 at weight
      // 0.5, gives 15.
      numbers = Blend(joint.channel, numbers, playhead.pose[i].numbers, weight);
      posed |= weight > 0;
    }
    // Writes once more after the last clip lets go, which puts the rest back. From then on other
    // code may move the object.
    if (std::exchange(joint.posed, posed) || posed) joint.Write(numbers);
  }
}

}  // namespace engine
