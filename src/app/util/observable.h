/*
 * Wraps a producer function as a stream: `Subscribe` just calls the producer with the subscriber's
 * callbacks, and `Map` stacks a converting producer on top of another. No values are stored, so a
 * late subscriber gets only what its own run of the producer emits.
 */
#pragma once

#include <exception>
#include <functional>

namespace marvolune {

template <class T>
struct Subscriber {
  std::function<void(const T&)> OnNext;
  std::function<void(std::exception_ptr)> OnError;
  std::function<void()> OnCompleted;
};

// A stream of values. Each subscription runs the producer anew, at once, and catches nothing.
template <class T>
class Observable {
 public:
  using OnSubscriber = std::function<void(const Subscriber<T>&)>;

  static Observable Create(OnSubscriber onSubscribe) { return Observable(std::move(onSubscribe)); }

  void Subscribe(const Subscriber<T>& subscriber) const { _onSubscribe(subscriber); }

  template <class Transformer>
  auto Map(Transformer transform) const {
    using Mapped = std::invoke_result_t<Transformer, const T&>;
    // Captures a copy of this stream, so the mapped one may outlive it. Errors and completion pass
    // through unchanged.
    return Observable<Mapped>::Create([source = *this, transform](const Subscriber<Mapped>& subscriber) {
      source.Subscribe({[subscriber, transform](const T& value) { subscriber.OnNext(transform(value)); },
                        subscriber.OnError, subscriber.OnCompleted});
    });
  }

 private:
  explicit Observable(OnSubscriber onSubscribe) : _onSubscribe(std::move(onSubscribe)) {}

  OnSubscriber _onSubscribe;
};

}  // namespace marvolune
