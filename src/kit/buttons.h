#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "kit/icon.h"
#include "kit/labels.h"

// Each of these is an `Image` and a `Button`, with the children "Icon" and "Text". A button is as wide as its words
// or its column; give it a `.Width`, or let it `Grow` in a row, where it is still no narrower than its words while
// there is room. The words of buttons side by side shrink together.
namespace marvolune::kit {

// A screen has one `Primary` action. `Reward` gives or costs something, `Accent` is an offer or an ad.
enum class Tone { Primary, Secondary, Accent, Reward, Danger, Glass };
enum class Scale { Small, Medium, Large };

struct ButtonLook {
  std::optional<marvolune::Icon> icon;
  Scale scale = Scale::Medium;
  std::string textName = "Text";
  // If named, the words are followed by the icon, as a currency, and a price that code writes into this child.
  std::string priceName;
};

Node TextButton(std::string name, const Words& words, Tone tone, const ButtonLook& look = {});
Node PrimaryButton(std::string name, const Words& words, const ButtonLook& look = {});
Node SecondaryButton(std::string name, const Words& words, const ButtonLook& look = {});
Node RewardButton(std::string name, const Words& words, const ButtonLook& look = {});
// For what is had by watching an ad.
Node AdButton(std::string name, const Words& words, Scale scale = Scale::Medium);
// Code writes the price into the child `textName`.
Node PriceButton(std::string name, marvolune::Icon currency, std::string textName = "Text",
                 Scale scale = Scale::Medium);
// Round.
Node IconButton(std::string name, marvolune::Icon icon, Tone tone = Tone::Secondary, Scale scale = Scale::Medium);
// A bare icon or bare words, for what matters least.
Node QuietButton(std::string name, marvolune::Icon icon, Color tint = color::kMuted);
Node LinkButton(std::string name, const Words& words);
// Floats in the top right corner of its parent.
Node CloseButton(std::string name = "CloseBtn");

// Makes any node a button that answers a press: a cell, a card, a picture.
Node Pressable(Node node);

// Raised for every click on a control of the kit: the hook for the click sound. Reach it through `Engine::Get`.
struct ControlClicked : Signal<Ref<Object>> {};

}  // namespace marvolune::kit
