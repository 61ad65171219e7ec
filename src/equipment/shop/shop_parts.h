#pragma once

#include <utility>

#include "engine/core/owner.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "kit/prelude.h"

// Parts that the Gear page's shops and the run's stores draw alike.
namespace marvolune {

// The words that an item can't be had any more, "LimitedText", with the name of its offer under them, placed in their
// layout's gift area for an offer without a name; `PlaceLimitedWords` moves them when the name changes.
Node LimitedWords(bool inGame);
// With a name under them, the words make room for it, each layout by its own measure; across, they keep their place.
void PlaceLimitedWords(Object& limitedText, bool inGame, bool nameEmpty);

// Coins fly from one object's place to another's, over `layer`, and go.
void FlyCoins(Ref<Object> layer, Vec3 from, Vec3 to);

// The button that a panel of the shop is pressed by: the panel's own, or else the first below it. A panel that only
// tells (the pass's hint in a run) has none.
Ref<Button> PressedBy(Object& panel);
// Has `owner` call `handler` on each press of the panel's button, if the panel has one.
template <class Handler>
void ListenToPress(engine::Owner& owner, Object& panel, Handler handler) {
  if (const Ref<Button> button = PressedBy(panel)) owner.Listen(button->onClick, std::move(handler));
}

}  // namespace marvolune
