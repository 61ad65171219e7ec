/*
 * Plays the drawing of a weapon as one timed routine, and builds the template it runs on. `Init`
 * notes the picture's home, `Play` sets the model's pose and starts `Run`, and `Run` moves the
 * hand, the burst and the picture in turn, waiting out each tween by its length. The `_playing`
 * flag keeps a second routine from starting, and `OnDisable` uses it to tell whether there is a
 * play to undo. The object must be a child of the picture, since it moves its parent.
 */
#include "equipment/shop/take_out.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/widgets/play_frame_anim.h"
#include "engine/core/format.h"
#include "engine/render/texture.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "kit/kit.h"
#include "store/item_data.h"

namespace marvolune {
namespace {

constexpr int kBurstFrames = 6;
constexpr float kHandSide = 96;
// 6 frames in 0.3 s make 20 a second, so the frames run through once in the time that `Run` waits.
constexpr float kBurstFramesPerSecond = kBurstFrames / TakeOut::kBurstSeconds;

}  // namespace

void TakeOut::Init() {
  BINDER_PROLOGUE();
  // Read once, before a play has moved the picture; each play, finished or cut short, brings it
  // back here.
  if (const Ref<Object> picture = object.Parent()) _pictureHome = picture->Rectangle().AnchoredPosition();
  Rest();
}

void TakeOut::Rest() {
  _hand->SetActive(false);
  _hand->SetPosition(_handStart->Position());
  _burst->SetActive(false);
}

void TakeOut::OnDisable() {
  if (!std::exchange(_playing, false)) return;
  const Ref<Object> picture = object.Parent();
  // The tweens end before anything is put back, or they would go on moving the hand and the
  // picture off their places.
  tween::KillAll(*_hand);
  if (picture) {
    tween::KillAll(*picture);
    picture->Rectangle().SetAnchoredPosition(_pictureHome);
  }
  // Comes after the picture is home: the hand's mark rides on the picture, so its position is
  // right only then.
  Rest();
}

void TakeOut::Play(Ref<Object> model, const CameraData& item) {
  if (!model || !object.ActiveInHierarchy()) return;
  model->SetLocalPosition(item.showViewPosition);
  model->SetLocalRotation(Euler(item.showViewRotation));
  if (_playing) return;  // the one on its way goes on with the pose set again
  _playing = true;
  StartRoutine(Run());
}

Routine TakeOut::Run() {
  const Ref<Object> picture = object.Parent();
  // The marks ride on the picture: where they stand before it moves is where the hand and the picture go.
  const Vec3 handStart = _handStart->Position(), handEnd = _handEnd->Position();
  const Vec3 pictureStart = _pictureStart->Position(), pictureEnd = _pictureEnd->Position();
  _hand->SetActive(true);
  _hand->SetPosition(handStart);
  tween::Move(*_hand, handEnd, kHandSeconds);
  co_await Seconds(kHandSeconds);

  // This mark is a child of the hand, so it is read only now that the hand has reached its grip.
  _burst->object.SetPosition(_burstMark->Position());
  _burst->SetActive(true);
  _burst->ResetData();
  co_await Seconds(kBurstSeconds);

  _burst->SetActive(false);
  tween::Move(*picture, pictureEnd, kHandSeconds);
  tween::Move(*_hand, handStart, kHandSeconds);
  co_await Seconds(kHandSeconds);
  // Back where it came in, over the item's name: it goes at once, while the picture rests away.
  _hand->SetActive(false);
  // The pull has used 0.1 s of the time away, which leaves 0.5 s.
  co_await Seconds(kAwaySeconds - kHandSeconds);

  // The spring starts from a world position taken before the picture moved, and ends at its
  // anchored home.
  picture->SetPosition(pictureStart);
  tween::AnchoredMove(*picture, _pictureHome, kHandSeconds);
  co_await Seconds(kHandSeconds);
  // A full play takes 0.1 + 0.3 + 0.1 + 0.5 + 0.1 = 1.1 s, and until then `Play` only sets the
  // pose again.
  _playing = false;
}

Node TakeOutTemplate(float pictureSide) {
  using namespace kit;
  const float half = pictureSide / 2;
  auto mark = [](const char* name, Vec2 at) { return Node(name).Size(1, 1).Anchor(anchor::kCentre, at); };
  std::vector<SpritePtr> frames;
  for (int i = 0; i < kBurstFrames; ++i) {
    const std::string path = "Sprite/TakeOut/burst_" + std::to_string(i);
    SpritePtr frame = Resources::Load<Sprite>(path);
    // A missing frame stops the building of the template, with its path in the message, rather
    // than leaving a gap in the burst.
    if (!frame) throw std::invalid_argument(fmt::format("The burst has no frame \"{}\"", path));
    frames.push_back(std::move(frame));
  }
  // The hand comes in from below the picture's right and grips the hilt near the middle.
  Node hand = kit::Icon("WeaponHandImage", marvolune::Icon::Hand, kHandSide, color::kText)
                  .Anchor(anchor::kCentre, {half * 0.6f, -half * 1.1f})
                  .Add(mark("BoomAnimPos", {0, kHandSide * 0.4f}));
  Node burst = Picture("TakeOutWeaponAnim")
                   .Size(pictureSide * 0.7f, pictureSide * 0.7f)
                   .Anchor(anchor::kCentre)
                   .With<PlayFrameAnim>([frames](PlayFrameAnim& anim) {
                     anim.animSpeed = kBurstFramesPerSecond;
                     anim.SpriteArray = frames;
                   });
  // Marks scale with the picture: for a side of 400 the hand waits at (120, -220), 20 below the
  // lower edge, and grips at (30, -40).
  return Node("TakeOut", {mark("HandStartPos", {half * 0.6f, -half * 1.1f}),
                          mark("HandEndPos", {half * 0.15f, -half * 0.2f}), mark("WeaponStartPos", {0, -half * 0.35f}),
                          mark("WeaponEndPos", {0, half * 0.25f}), hand, burst.Inactive()})
      .Stretch()
      .With<TakeOut>();
}

}  // namespace marvolune
