#pragma once

#include "binder/runtime/binder.h"
#include "engine/assets/asset_bundle.h"
#include "engine/inject/view.h"
#include "engine/scene/resources.h"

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
  ON_SLIDE("Slider") void OnSlide(float value);

  BIND_VIEW("HelloWorldText") Ref<Text> _text;
  BIND_VIEW("ButtonText") Ref<Text> _buttonText;
  BIND_VIEWS("HelloWorldText", "ButtonText") std::vector<Ref<Text>> _texts;
};

class BindResourceSample : public Component {
 public:
  Routine BindResourceAsync();

 private:
  BINDER_INJECT BINDER_LOAD void Start() override;

  BIND_VIEW("Text") Ref<Text> _text;
  BIND_RESOURCE("binder/textAsset0") std::shared_ptr<TextAsset> _textAsset0;
  BIND_RESOURCES("binder/missing", "binder/test/cube") std::vector<std::shared_ptr<Node>> _gameObjectList;
  BIND_RESOURCE_ASYNC("binder/textAsset1", TextAsset)
  std::shared_ptr<ResourceRequest<TextAsset>> _textAsset1BindRequest;
  BIND_ALL_RESOURCE("binder/test/") std::vector<std::shared_ptr<Node>> _gameObjectArray;
  BIND_ALL_RESOURCE("binder/test/") std::vector<std::shared_ptr<TextAsset>> _textAssetArray;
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
