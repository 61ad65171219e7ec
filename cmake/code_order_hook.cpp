// Built only into the program that measures which of the game's functions run, in the order they first run: the
// compiler calls these at the entry and exit of every function. Each address is kept once, and all are written at
// exit to CODE_ORDER_OUT.PID, as offsets from where the program was loaded.
#include <link.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr unsigned kSlots = 1u << 20;
std::atomic<std::uintptr_t> seen[kSlots];
std::uintptr_t order[kSlots];
unsigned count = 0;
pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;

__attribute__((no_instrument_function)) std::uintptr_t LoadAddress() {
  std::uintptr_t base = 0;
  dl_iterate_phdr(
      [](dl_phdr_info * info, size_t, void* out) __attribute__((no_instrument_function)) {
        if (info->dlpi_name && info->dlpi_name[0]) return 0;
        *static_cast<std::uintptr_t*>(out) = info->dlpi_addr;
        return 1;
      },
      &base);
  return base;
}

__attribute__((no_instrument_function)) void Write() {
  const char* prefix = std::getenv("CODE_ORDER_OUT");
  if (!prefix) return;
  char path[4096];
  std::snprintf(path, sizeof path, "%s.%d", prefix, static_cast<int>(getpid()));
  std::FILE* out = std::fopen(path, "w");
  if (!out) return;
  const std::uintptr_t base = LoadAddress();
  for (unsigned i = 0; i < count; ++i) std::fprintf(out, "%lx\n", static_cast<unsigned long>(order[i] - base));
  std::fclose(out);
}

}  // namespace

extern "C" __attribute__((no_instrument_function)) void __cyg_profile_func_enter(void* function, void*) {
  const auto address = reinterpret_cast<std::uintptr_t>(function);
  unsigned slot = static_cast<unsigned>((address >> 4) * 2654435761u) & (kSlots - 1);
  for (std::uintptr_t held; (held = seen[slot].load(std::memory_order_acquire)) != 0; slot = (slot + 1) & (kSlots - 1))
    if (held == address) return;
  pthread_mutex_lock(&lock);
  for (std::uintptr_t held; (held = seen[slot].load(std::memory_order_relaxed)) != 0; slot = (slot + 1) & (kSlots - 1))
    if (held == address) {
      pthread_mutex_unlock(&lock);
      return;
    }
  if (count == 0) std::atexit(Write);
  if (count < kSlots) order[count++] = address;
  seen[slot].store(address, std::memory_order_release);
  pthread_mutex_unlock(&lock);
}

extern "C" __attribute__((no_instrument_function)) void __cyg_profile_func_exit(void*, void*) {}
