#pragma once

#include <memory>

namespace engine {

// Names a texture or mesh to the renderer, which keeps a copy on the graphics processor for as long as the key lives.
// Resources thus hold no GL state, and can be made and dropped with no context at all.
class GpuKey {
 public:
  GpuKey() = default;
  GpuKey(const GpuKey&) = delete;
  GpuKey& operator=(const GpuKey&) = delete;

  const std::shared_ptr<char>& Token() const {
    if (!_token) _token = std::make_shared<char>();
    return _token;
  }

 private:
  mutable std::shared_ptr<char> _token;
};

}  // namespace engine
