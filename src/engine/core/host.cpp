/*
 * Keeps the services in the order in which they were provided and looks them up by type identity.
 * A lookup is a linear search, and polling runs in the same order.
 */
#include "engine/core/host.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace engine {

Host::~Host() {
  // Newest first: a service may use those that were there before it.
  while (!_services.empty()) _services.pop_back();
}

void Host::PollServices() {
  // `Contain` wraps each call on its own, so a service that throws doesn't keep the later ones
  // from being polled.
  for (size_t i = 0; i < _services.size(); ++i) Contain([&] { _services[i].service->Poll(Seconds()); });
}

void Host::Add(Entry entry) {
  // One entry per type: a replacement goes to the end, not into the old place.
  std::erase_if(_services, [&](const Entry& earlier) { return earlier.type == entry.type; });
  _services.push_back(std::move(entry));
}

void* Host::FindService(TypeId type) const {
  for (const Entry& entry : _services) {
    if (entry.type == type) return entry.interface;
  }
  return nullptr;
}

void* Host::GetService(TypeId type) const {
  void* service = FindService(type);
  if (!service) throw std::logic_error(fmt::format("The host provides no {}", type->name));
  return service;
}

DateTime ManualHost::UtcNow() const { return utcStart + TimeSpan::FromSeconds(_seconds); }

DateTime ManualHost::DefaultStart() { return DateTime::Of(2027, 3, 1, 12); }

}  // namespace engine
