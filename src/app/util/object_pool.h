#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "kit/prelude.h"

namespace marvolune {

// Hands out the element that was released last, or else a new one. It never trims, and leaves it to its callbacks to
// reset or activate anything.
template <class Handle>
class Pool {
 public:
  using Callback = std::function<void(const Handle&)>;

  Pool(std::function<Handle()> make, Callback onObtain, Callback onRelease)
      : _make(std::move(make)), _actionObtain(std::move(onObtain)), _actionRelease(std::move(onRelease)) {}

  Handle Obtain() {
    if (_stack.empty()) {
      _stack.push_back(_make());
      ++_countAll;
    }
    Handle element = std::move(_stack.back());
    _stack.pop_back();
    if (_actionObtain) _actionObtain(element);
    return element;
  }

  // Releasing one element twice in a row counts once.
  void Release(Handle element) {
    if (!_stack.empty() && _stack.back() == element) return;
    if (_actionRelease) _actionRelease(element);
    _stack.push_back(std::move(element));
  }

  int CountAll() const { return _countAll; }

 private:
  std::vector<Handle> _stack;
  std::function<Handle()> _make;
  Callback _actionObtain, _actionRelease;
  int _countAll = 0;
};

template <class T>
class ObjectPool : public Pool<std::shared_ptr<T>> {
 public:
  using Callback = typename Pool<std::shared_ptr<T>>::Callback;

  explicit ObjectPool(Callback onObtain = {}, Callback onRelease = {})
      : Pool<std::shared_ptr<T>>([] { return std::make_shared<T>(); }, std::move(onObtain), std::move(onRelease)) {}
};

}  // namespace marvolune
