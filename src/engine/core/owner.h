#pragma once

#include <cstring>
#include <functional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"

namespace engine {

using Action = std::function<void()>;

// Something that listens, hands out callbacks and runs routines, all of which end with it.
// Components, commands and models are owners, and so is any plain class that derives from this one.
//
// A handler is a method of the owner (`&Shop::Refresh`) or a lambda, which may then safely capture `this`.
// It takes either all of the arguments that it is offered, or none.
class Owner : public Tracked {
 public:
  Owner();
  // For a collaborator: it ends with `parent`, and its routines also end when the parent's do.
  explicit Owner(Owner& parent);
  ~Owner() override;

  template <class... Args, class Handler>
  void Listen(Signal<Args...>& signal, Handler handler) {
    AddListener(signal, std::move(handler), false);
  }
  template <class... Args, class Handler>
  void ListenOnce(Signal<Args...>& signal, Handler handler) {
    AddListener(signal, std::move(handler), true);
  }
  // Only for ending a listener early.
  template <class Method>
  void Unlisten(SignalBase& signal, Method method) {
    const auto key = KeyOf(method);
    signal.Remove(this, &key);
  }
  void Unlisten(SignalBase& signal) { signal.Remove(this, nullptr); }

  // A callback that does nothing once this owner has gone. `Bind(&Cell::OnLoaded, level)` passes `level` first.
  template <class Handler, class... Bound>
  auto Bind(Handler handler, Bound... bound) {
    return [hold = Hold(), call = Attach(std::move(handler)), bound = std::tuple(bound...)](auto&&... args) {
      const OwnerHold held = hold;  // the call may drop this very callback
      if (!held.life.Alive()) return;
      CallBound(call, bound, std::forward<decltype(args)>(args)...);
    };
  }

  // Runs the routine up to its first wait. On a component it ends when the object is deactivated.
  RoutineHandle StartRoutine(Routine routine) { return StartRoutineOn(*this, std::move(routine)); }
  // The routine ends with `host` as well as with this owner.
  RoutineHandle StartRoutineOn(Owner& host, Routine routine);
  void StopAllRoutines() { ++_routineGeneration; }

  // Timed calls count game time and, unlike routines, still fire on a deactivated object.
  template <class Handler>
  RoutineHandle CallAfter(double seconds, Handler handler) {
    return StartTimer(seconds, -1, Bind(std::move(handler)));
  }
  template <class Handler>
  RoutineHandle CallEvery(double firstSeconds, double intervalSeconds, Handler handler) {
    return StartTimer(firstSeconds, intervalSeconds, Bind(std::move(handler)));
  }
  void CancelCalls() { ++_timerGeneration; }

  // For engine code that stores work on an owner's behalf.
  OwnerHold Hold() { return {GetLife(), KeepAlive()}; }

 protected:
  void Expire() override;
  virtual std::shared_ptr<void> KeepAlive() { return nullptr; }
  virtual bool CanRunRoutines() const { return true; }

 private:
  template <class Lambda>
  Lambda Attach(Lambda lambda) {
    return lambda;
  }
  template <class Method, class Class>
  auto Attach(Method Class::*method) {
    return std::bind_front(method, &dynamic_cast<Class&>(*this));
  }

  // The bound values first, then the arguments if the handler takes them. Every call here depends on the arguments,
  // so that no compiler looks at the branch that isn't taken.
  template <class Call, class Bound, class... Args>
  static void CallBound(const Call& call, const Bound& bound, Args&&... args) {
    std::apply(
        [&](const auto&... values) {
          if constexpr (std::is_invocable_v<const Call&, decltype(values)..., Args&&...>) {
            call(values..., std::forward<Args>(args)...);
          } else {
            call(values...);
          }
        },
        bound);
  }

  template <class Handler>
  static SignalBase::Key KeyOf([[maybe_unused]] const Handler& handler) {
    SignalBase::Key key{};
    if constexpr (std::is_member_function_pointer_v<Handler>) std::memcpy(key.data(), &handler, sizeof handler);
    return key;
  }

  template <class... Args, class Handler>
  void AddListener(Signal<Args...>& signal, Handler handler, bool once) {
    const auto key = KeyOf(handler);
    signal.Add({this, Hold(), key, once, [call = Attach(std::move(handler))]([[maybe_unused]] const void* arguments) {
                  if constexpr (std::is_invocable_v<decltype(call), const Args&...>) {
                    std::apply(call, *static_cast<const typename Signal<Args...>::Arguments*>(arguments));
                  } else {
                    call();
                  }
                }});
  }

  RoutineHandle StartTimer(double firstSeconds, double intervalSeconds, Action action);

  Ref<Owner> _parent;
  std::vector<Ref<Owner>> _collaborators;
  uint32_t _routineGeneration = 0;
  uint32_t _timerGeneration = 0;
};

}  // namespace engine
