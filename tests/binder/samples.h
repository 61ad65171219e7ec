#pragma once

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "engine/inject/view.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace co::test::tavri::binder::sample {

class BindViewSample2 : public engine::Component {
  BINDER_INJECT void Start() override;

  BIND_VIEW("HelloWorldText") engine::Ref<engine::Text> _text;
};

}  // namespace co::test::tavri::binder::sample

namespace co::tavri::test::binder::sample {

using namespace engine;

class BindViewSample1 : public View {
  BINDER_INJECT void Start() override;

  ON_CLICK("Button") void OnClick();
  ON_TOGGLE("Toggle") void OnToggle(bool isOn);
  ON_DROPDOWN("Dropdown") void OnDropdown(int index);

  BIND_VIEW("HelloWorldText") Ref<Text> _text;
  BIND_VIEW("ButtonText") Ref<Text> _buttonText;
  BIND_VIEWS("HelloWorldText", "ButtonText") std::vector<Ref<Text>> _texts;
};

// Binds as it wakes, as a view does, and uses nothing that it binds: whatever it reports comes from the binding.
class AwakeBindingSample : public Component {
  BINDER_INJECT void OnAwake() override { BINDER_PROLOGUE(); }
  ON_CLICK("Close") void OnClose() {}

  BIND_VIEW("Label") Ref<Text> _label;
  BIND_VIEWS("Star", "Moon") std::vector<Ref<Object>> _marks;
  // Left out by the sample's plain panel.
  BIND_OPTIONAL_VIEW("Badge") Ref<Object> _badge;
};

// No component: a collaborator that is given the object to search below.
class SearchProbe : public Owner {
 public:
  explicit SearchProbe(Ref<Object> root) : object(root) {}

  BINDER_INJECT void Init() { BINDER_PROLOGUE(); }
  ON_CLICK("Button", "NoSuchButton") void OnClick() { ++clicks; }

  Ref<Object> object;
  int clicks = 0;
  BIND_VIEW("A") Ref<Text> text;
  BIND_VIEWS("A", "a", "Button") std::vector<Ref<Object>> objects;
};

// Scoped and indexed names, over two tiers that repeat the same slot.
class ScopedProbe : public Owner {
 public:
  explicit ScopedProbe(Ref<Object> root) : object(root) {}

  BINDER_INJECT void Init() { BINDER_PROLOGUE(); }
  ON_CLICK("Deluxe/Slot[1]") void OnSecondDeluxeSlot() { ++clicks; }

  Ref<Object> object;
  int clicks = 0;
  BIND_VIEW("Normal/Slot[0]/Frame") Ref<Text> firstFrame;
  BIND_VIEW("Deluxe/Slot[1]/Frame") Ref<Text> secondDeluxeFrame;
  BIND_VIEW("Slot[3]/Frame") Ref<Text> fourthFrame;
  BIND_VIEW("Frame[4]") Ref<Text> lastFrame;
  BIND_VIEWS("Normal/Slot[1]", "Normal/Slot[0]") std::vector<Ref<Object>> normalSlots;
};

// Each binding misses in its own way, but the optional one.
class ScopedMissProbe : public Owner {
 public:
  explicit ScopedMissProbe(Ref<Object> root) : object(root) {}

  BINDER_INJECT void Init() { BINDER_PROLOGUE(); }

  Ref<Object> object;
  BIND_VIEW("Gold/Frame") Ref<Text> noScope;
  BIND_VIEW("Normal/Slot[2]") Ref<Object> pastTheEnd;
  BIND_VIEW("Deluxe/Slot") Ref<Text> noSuchPart;
  BIND_VIEW("Deluxe/Slot[0]") Ref<Button> indexedWithoutThePart;
  BIND_VIEW("Slot[0]/Frame/Slot") Ref<Object> notBelowItself;
  // Left out of every tier of the sample.
  BIND_OPTIONAL_VIEW("Deluxe/Badge") Ref<Object> badge;
};

// Names that more than one object of the tiers answers to, each in its own way, and one that only a single part
// answers to, though others carry the name.
class AmbiguousProbe : public Owner {
 public:
  explicit AmbiguousProbe(Ref<Object> root) : object(root) {}

  BINDER_INJECT void Init() { BINDER_PROLOGUE(); }
  ON_CLICK("Slot") void OnTheSlotThatIsAButton() { ++clicks; }

  Ref<Object> object;
  int clicks = 0;
  BIND_VIEW("Frame") Ref<Text> anyFrame;
  BIND_VIEW("Deluxe/Frame") Ref<Text> deluxeFrame;
  BIND_VIEW("Slot/Frame") Ref<Text> anySlotsFrame;
  BIND_VIEWS("Deluxe", "Normal/Slot") std::vector<Ref<Object>> marks;
  // Left out of no tier: optional says nothing about which of two is meant.
  BIND_OPTIONAL_VIEW("Deluxe/Slot") Ref<Object> deluxeSlot;
};

// The parts of a row made at run time, or of a screen's panel when it is given the screen as its parent.
class RowParts : public ::binder::ObjectParts {
 public:
  RowParts() = default;
  explicit RowParts(Owner& screen) : ObjectParts(screen) {}

  BINDER_INJECT void BindParts() override { BINDER_PROLOGUE(); }
  ON_CLICK("Buy") void OnBuy() { ++bought; }

  int bought = 0;
  BIND_VIEW("Title") Ref<Text> title;
};

}  // namespace co::tavri::test::binder::sample
