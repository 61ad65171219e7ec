#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/gl/objects.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

// The graphics processor's copies of textures and meshes. Each is made on first use and dropped after its source.
class GpuResources {
 public:
  void Bind(const Texture& texture);  // To unit 0, with its colours multiplied by alpha.
  void Bind(const Mesh& mesh);
  // A texture's target shares its samples with the others of its size, unless a camera goes on drawing over what
  // was drawn before (`keepsContent`): that one is given samples of its own, from then on.
  const gl::Target& TargetOf(const RenderTexture& texture, bool keepsContent);

  void DropOrphans();
  // The names of the pictures from files that were uploaded since the last call, each once in its life.
  std::vector<std::string> TakeNewPictures() { return std::exchange(_newPictures, {}); }

  static void Upload(gl::Geometry& geometry, std::span<const MeshVertex> vertices, std::span<const uint32_t> indices,
                     GLenum usage);

 private:
  template <class Copy>
  struct Cache {
    struct Entry {
      std::weak_ptr<char> source;  // Also keeps the key's address from being used again.
      Copy copy;
    };

    Copy* Find(const GpuKey& key) {
      const auto found = entries.find(key.Token().get());
      return found == entries.end() ? nullptr : &found->second.copy;
    }
    Copy& Add(const GpuKey& key, Copy copy) {
      return entries.emplace(key.Token().get(), Entry{key.Token(), std::move(copy)}).first->second.copy;
    }
    void DropOrphans() {
      std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

    std::unordered_map<const char*, Entry> entries;
  };

  Cache<gl::Image> _images;
  Cache<gl::Geometry> _geometries;
  Cache<std::unique_ptr<gl::Target>> _targets;
  std::map<std::pair<int, int>, std::weak_ptr<const gl::Samples>> _sharedSamples;  // by width and height
  std::vector<std::string> _newPictures;
};

}  // namespace engine
