#pragma once

#include <stdexcept>

#include "engine/scene/object.h"
#include "kit/prelude.h"

// Bases for a component `T` that exists once.
namespace marvolune {

// Becomes the instance by being found among the active objects.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() {
    if (!instance) instance = Object::GetInScene<T>();
    return instance;
  }

 protected:
  static inline Ref<T> instance;
};

// Becomes the instance when it wakes, and ends with its scene. A second one removes its own object and throws.
template <class T>
class DestroyableSingleton : public Component {
 public:
  static Ref<T> Instance() { return _instance; }

 protected:
  void OnAwake() override {
    if (!_instance) _instance = static_cast<T*>(this);
    if (_instance.Get() == this) return;
    object.Destroy();
    throw std::logic_error("Instance of " + std::string(TypeOf<T>()->name) + " already exists, removing " +
                           object.name);
  }

 private:
  static inline Ref<T> _instance;
};

// The same, but its object outlives every scene.
template <class T>
class DontDestroySingleton : public DestroyableSingleton<T> {
 protected:
  void OnAwake() override {
    DestroyableSingleton<T>::OnAwake();
    this->object.KeepAcrossScenes();
  }
};

}  // namespace marvolune
