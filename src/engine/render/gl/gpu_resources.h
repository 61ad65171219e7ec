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

class MipChain;

// The graphics processor's copies of textures and meshes. Each is made on first use and dropped after its source.
class GpuResources {
 public:
  // A picture that no frame has drawn for this long lets go of its copy, which its texture can make again, in full,
  // the next time it is drawn: a popup parked for later, a closed page's song covers in their cache. About 2 s is past
  // any flicker or frame animation of a screen that shows, and long enough that a page swiped away and back does not
  // decode its pictures again. The first frame of another scene lets go at once of what it doesn't draw: the menu's
  // pictures under a run would otherwise stay beside the run's through its first, heaviest frames.
  static constexpr double kIdlePictureSeconds = 2;

  // Where a texture's coordinates fall in the copy that was sent for it: scaled, then moved.
  struct UvWindow {
    Vec2 scale{1};
    Vec2 offset{0};
    bool operator==(const UvWindow&) const = default;
  };

  // To unit 0, with its colours multiplied by alpha. Where it is drawn with fewer than `texelsPerPixel` of its pixels
  // to a screen pixel, as a song's cover in a list is, the larger levels of its mipmaps that the sampler would never
  // reach are left out, until it is drawn larger (0: not known, as for the world's materials). Where it is drawn with
  // at most about one of them to a pixel everywhere (`coarsestTexelsPerPixel`), as a backdrop that fills the screen
  // is, its smaller levels are left out too, until it is drawn smaller; and so is what lies outside the `part` of it
  // that is drawn, as the sides of a backdrop cut to a narrower screen, until more of it is. Its coordinates are then
  // to be moved into what was sent, as the window returned says.
  UvWindow Bind(const Texture& texture, float texelsPerPixel = 0, float coarsestTexelsPerPixel = 0,
                Rect part = kWholeTexture);
  void Bind(const Mesh& mesh);
  // A texture's target shares its samples with the other targets, the screen's effects too, unless a camera goes on
  // drawing over what was drawn before (`keepsContent`): that one is given samples of its own, from then on.
  const gl::Target& TargetOf(const RenderTexture& texture, bool keepsContent);
  std::shared_ptr<gl::SharedSamples> SharedSamples();
  // Before a frame draws into the shared samples: makes them large enough for all the targets that it will, `size`
  // being the largest width and height among them. Grown one target at a time, they would be made again in the middle
  // of a frame, and the rasteriser would hold the old ones, for what it has yet to finish, beside the new. They stay
  // until the next frame begins, even if no target has been made yet to hold them.
  void FitSharedSamples(glm::ivec2 size);
  // Whether the shared samples are wider or taller than `size`, which the next frame needs.
  bool SharedSamplesBeyond(glm::ivec2 size) const;
  // Lets go of them at once if they are, once the rasteriser has finished what it was given.
  void LetGoOfSharedSamplesBeyond(glm::ivec2 size);

  // Before a frame, at `now` by the host's clock: drops the copies of what has gone, and the shared samples if no
  // frame has drawn into them for a while.
  void BeginFrame(double now);
  // Once that frame has been drawn: what it drew stays, as does whatever an earlier one drew less than
  // `kIdlePictureSeconds` before, unless the frame was the first of another scene.
  void DropIdlePictures(bool firstOfScene = false);
  // What the copies of pictures take, levels included.
  size_t PictureBytes() const { return _pictureBytes; }
  // What the pictures, the textures' targets and the shared samples take.
  size_t HeldBytes() const;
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

  // A rectangle of a level's pixels.
  struct Texels {
    glm::ivec2 from{0}, size{0};
    bool Holds(const Texels& other) const {
      return glm::all(glm::greaterThanEqual(other.from, from)) &&
             glm::all(glm::lessThanEqual(other.from + other.size, from + size));
    }
  };

  // Which of a picture's levels are sent: all but the `unused` largest, or with `oneLevel` only the largest of those,
  // and then only the pixels within `part` (in the texture's coordinates).
  struct Levels {
    int unused = 0;
    bool oneLevel = false;
    Rect part = kWholeTexture;
  };

  struct Picture {
    gl::Image image;
    size_t bytes = 0;
    int unused = 0;           // of its largest levels, left out
    bool oneLevel = false;    // its smaller levels left out as well
    glm::ivec2 levelSize{0};  // of the largest level sent, as a whole
    Texels sent;              // of that level: only a part of it, with `oneLevel`
    UvWindow window;          // from the texture's coordinates into `sent`
    double drawn = 0;         // by the host's clock, when the last frame that bound it began
  };
  // Makes the texture's image for its largest level sent, of `size`, with room for the levels, and counts its bytes.
  // Gives the pixels of that level to send.
  Texels MakePicture(const Texture& texture, glm::ivec2 size, PixelFormat format, Levels levels);
  // The pixels of a level of `size` that sampling within `part` reads, with one more on each side for the filter to
  // blend in.
  static Texels Reached(Rect part, glm::ivec2 size);
  // Sends those pixels of a level, its rows counted from the bottom, to the bound image.
  static void Send(int level, glm::ivec2 size, const Texels& texels, PixelFormat format, const uint8_t* rows);
  // Makes the texture's image with those levels, and sends it all their pixels.
  void UploadPicture(const Texture& texture, Levels levels);
  // The same for a picture whose levels were worked out ahead, as they are sent.
  void UploadDecoded(const Texture& texture, const PictureLevels& decoded, Levels levels);
  // The same for a picture baked with its levels: each is unpacked and sent as it is.
  void UploadChain(const Texture& texture, const MipChain& chain, Levels levels);
  void Drop(const GpuKey& key);

  Cache<Picture> _images;
  size_t _pictureBytes = 0;
  double _now = 0;  // when this frame began
  Cache<gl::Geometry> _geometries;
  Cache<std::unique_ptr<gl::Target>> _targets;
  std::weak_ptr<gl::SharedSamples> _sharedSamples;
  std::shared_ptr<gl::SharedSamples> _fittedThisFrame;
  std::vector<std::string> _newPictures;
};

}  // namespace engine
