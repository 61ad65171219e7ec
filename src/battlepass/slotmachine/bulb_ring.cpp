/*
 * Drives the bulbs round the slot machine by swapping their sprites. Each public mode hands a
 * routine to Run, which stops the one before, so only one routine at a time sets the looks.
 * Alternating and Chasing go on until they are stopped, while Playing works through a planned list
 * and then returns to Alternating. BulbRingTemplate builds the ring whose children OnAwake
 * collects.
 */
#include "battlepass/slotmachine/bulb_ring.h"

#include <fmt/format.h>

#include "battlepass/slotmachine/slot_rules.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "kit/kit.h"

namespace marvolune {
namespace {

constexpr float kChaseFirst = 0.02f;  // seconds a step of the chase as a spin sets off
constexpr float kChaseLast = 0.2f;    // and as it ends
constexpr float kChaseSlowing = 5;    // seconds from the one to the other
constexpr float kBulbSide = 28;

}  // namespace

void BulbRing::OnAwake() {
  for (const Ref<Object>& child : object.Children()) {
    // Children without an image are skipped, so a look's index counts images, not children.
    if (const Ref<Image> bulb = child->Get<Image>()) _bulbs.push_back(bulb);
  }
  for (int look = 0; look < kLooks; ++look) _looks.push_back(Sprite::Load(fmt::format("SlotMachine/bulb_{}", look)));
}

void BulbRing::Show(const std::vector<int>& looks) {
  for (size_t i = 0; i < _bulbs.size() && i < looks.size(); ++i) _bulbs[i]->sprite = _looks.at(looks[i]);
}

void BulbRing::Run(Routine routine) {
  _running.Stop();
  _running = StartRoutine(std::move(routine));
}

void BulbRing::Alternate() { Run(Alternating()); }
void BulbRing::Chase() { Run(Chasing()); }
void BulbRing::Flash() { Run(Playing(PlanFlash(static_cast<int>(_bulbs.size()), kLooks, ShineTime, shineFreequence))); }
void BulbRing::AllLight(float seconds) {
  Run(Playing(PlanAllLight(static_cast<int>(_bulbs.size()), kLooks, seconds, ShineTime, shineFreequence)));
}

Routine BulbRing::Playing(std::vector<LookStep> steps) {
  for (const LookStep& step : steps) {
    Show(step.looks);
    co_await Seconds(step.seconds);
  }
  // Must stay last: Run stops the routine in `_running`, which by now is this one.
  Alternate();
}

Routine BulbRing::Alternating() {
  for (bool evenLit = false;; evenLit = !evenLit) {
    Show(AlternateLooks(static_cast<int>(_bulbs.size()), kLooks, evenLit));
    co_await Seconds(shineFreequence);
  }
}

Routine BulbRing::Chasing() {
  const int bulbs = static_cast<int>(_bulbs.size());
  float since = 0;
  for (int step = 0;; ++step) {
    Show(ChaseLooks(bulbs, kLooks, step));
    const float t = std::min(since / kChaseSlowing, 1.0f);
    // Halved, so the wait grows from 0.01 to 0.1 seconds over the five seconds, and then stays
    // there.
    const float wait = (kChaseFirst + (kChaseLast - kChaseFirst) * Eased(Ease::InQuint, t)) / 2;
    since += wait;
    co_await Seconds(wait);
  }
}

Node BulbRingTemplate(std::string name, int count, Vec2 size) {
  std::vector<Node> bulbs;
  const float perimeter = 2 * (size.x + size.y);
  for (int i = 0; i < count; ++i) {
    // `along` is what is left of the way after each full side, so the branches must keep their
    // order. For 18 bulbs round 400 by 436 the spacing is about 92.9: bulb 5 is at 464.4, which is
    // 64.4 down the right side. In the last branch the bottom side is still to be taken off.
    float along = perimeter * i / count;
    Vec2 at;
    if (along < size.x) {
      at = {along, 0};
    } else if ((along -= size.x) < size.y) {
      at = {size.x, -along};
    } else if ((along -= size.y) < size.x) {
      at = {size.x - along, -size.y};
    } else {
      at = {0, -(size.y - (along - size.x))};
    }
    bulbs.push_back(kit::Floating(kit::Picture(fmt::format("Bulb{}", i), "SlotMachine/bulb_4"))
                        .Anchor(anchor::kTopLeft, at)
                        .Pivot(anchor::kCentre)
                        .Size(kBulbSide, kBulbSide));
  }
  return kit::Floating(Node(std::move(name), std::move(bulbs)))
      .Anchor(anchor::kCentre)
      .Size(size.x, size.y)
      .With<BulbRing>();
}

}  // namespace marvolune
