#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/type_id.h"
#include "platform/service.h"

namespace engine {

// All that the engine knows of the world around it: clocks, seed, screen and services.
// Nothing else differs between the game in a window and the game under test.
class Host {
 public:
  struct Entry {
    TypeId type;
    void* interface;
    std::unique_ptr<platform::Service> service;
  };

  virtual ~Host();

  // A steady clock, in seconds from any start.
  virtual double Seconds() const = 0;
  // The device's calendar clock, which its owner may have set wrong.
  virtual DateTime UtcNow() const = 0;

  // Makes `service` the answer to `Find<Interface>()`, in place of any earlier one.
  template <class Interface, class Implementation>
  Implementation& Provide(std::unique_ptr<Implementation> service) {
    Implementation& provided = *service;
    Add({TypeOf<Interface>(), static_cast<Interface*>(&provided), std::move(service)});
    return provided;
  }
  // Makes the service and provides it.
  template <class Interface, class Implementation = Interface, class... Args>
  Implementation& Emplace(Args&&... args) {
    return Provide<Interface>(std::make_unique<Implementation>(std::forward<Args>(args)...));
  }
  template <class Interface>
  Interface* Find() const {
    return static_cast<Interface*>(FindService(TypeOf<Interface>()));
  }
  // Throws if there is none.
  template <class Interface>
  Interface& Get() const {
    return *static_cast<Interface*>(GetService(TypeOf<Interface>()));
  }

  const std::vector<Entry>& Services() const { return _services; }
  void PollServices();

  uint64_t seed = 1;
  // In pixels.
  int screenWidth = 540, screenHeight = 960;
  // What the device's motion sensor reads, in units of gravity: about 1 long while it lies still, more while it is
  // shaken. A desktop has none and reads 0.
  Vec3 acceleration{0};

 private:
  void Add(Entry entry);
  void* FindService(TypeId type) const;
  void* GetService(TypeId type) const;

  std::vector<Entry> _services;
};

// A host whose clocks move only when they are told to.
class ManualHost : public Host {
 public:
  double Seconds() const override { return _seconds; }
  DateTime UtcNow() const override;

  void Advance(double seconds) { _seconds += seconds; }

  // What the calendar clock read when the steady one read 0.
  DateTime utcStart = DefaultStart();

 private:
  static DateTime DefaultStart();

  double _seconds = 0;
};

}  // namespace engine
