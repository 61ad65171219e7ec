#pragma once

#include "binder/runtime/binder.h"
#include "engine/inject/view.h"

namespace engine {
class Text;
}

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

}  // namespace co::tavri::test::binder::sample
