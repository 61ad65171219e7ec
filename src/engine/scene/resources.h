#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// A load that ends on a later frame. `asset` stays empty if the path names nothing.
template <class T>
struct ResourceRequest {
  bool done = false;
  std::shared_ptr<T> asset;
};

// An asset of a type that the caller doesn't know.
struct AnyAsset {
  TypeId type = nullptr;
  std::shared_ptr<void> asset;

  explicit operator bool() const { return asset != nullptr; }
};

// What the game loads by path: templates and other assets that its code makes, each made once, on first use.
// For a type with a static `Load(path)`, a path that nobody added is asked of that, and so of the package.
class Resources {
 public:
  template <class T>
  static void Add(std::string_view path, std::function<std::shared_ptr<T>()> make) {
    AddMaker(TypeOf<T>(), path, std::move(make));
  }
  // The function runs once: what must be read anew for each instance belongs in a set-up or a component.
  static void AddTemplate(std::string_view path, std::function<Node()> make);

  // Empty if the path names nothing.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    if (auto made = Make(TypeOf<T>(), path)) return std::static_pointer_cast<T>(made);
    if constexpr (requires { std::shared_ptr<T>(T::Load(path)); }) return T::Load(path);
    return nullptr;
  }
  // Whatever the path names: what was added, the types in the order in which their first path was added; else what a
  // type that the debug tools know loads by itself (`TypeRegistration::LoadsByPath`). Empty if nothing answers.
  static AnyAsset LoadAny(std::string_view path);
  template <class T>
  static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest<T>>();
    NextFrame([request, path = std::string(path)] {
      request->done = true;
      request->asset = Load<T>(path);
    });
    return request;
  }

  // The template at the path, for a caller that changes a copy before it makes one. Throws if there is none.
  static std::shared_ptr<Node> Template(std::string_view path);
  // Throws if the path names no template.
  static Ref<Object> Instantiate(std::string_view path, Ref<Object> parent = {});

 private:
  static void AddMaker(TypeId type, std::string_view path, std::function<std::shared_ptr<void>()> make);
  static std::shared_ptr<void> Make(TypeId type, std::string_view path);
  static void NextFrame(Action load);
};

}  // namespace engine
