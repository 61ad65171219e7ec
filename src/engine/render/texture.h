#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/render/gpu_key.h"

namespace engine {

// In texture coordinates (0, 0) is the lower left corner and (1, 1) the upper right.
inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

// All the levels of a picture, from the largest down to a pixel, each with its rows from the bottom and its colours
// multiplied by alpha: as they are sent to the graphics processor.
struct PictureLevels {
  PixelFormat format = PixelFormat::Rgba;
  std::vector<std::vector<uint8_t>> levels;
};

struct DecodingAhead;

// A picture that can be drawn. It is decoded and uploaded only when it first is.
class Texture {
 public:
  explicit Texture(Bitmap pixels);
  virtual ~Texture() = default;

  // From the bytes of a PNG or JPEG file, or of a picture baked with its levels (`MipChain`); null if they are none.
  static std::shared_ptr<Texture> FromFile(std::string file);
  // The same from bytes that someone else holds too, as an archive does its files: they are shared, not copied.
  static std::shared_ptr<Texture> FromFile(std::shared_ptr<const std::string> file);
  // The picture baked from content/art/<path>.svg (or drawn into art/<path>.png), named like its file; null if there
  // is none.
  // Everyone who asks for one path shares one texture.
  static std::shared_ptr<Texture> Load(std::string_view path);

  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  Vec2 Size() const { return _size; }
  // A file that turns out to be damaged past its header gives clear pixels.
  Bitmap Pixels() const;

  // Decodes the picture from its file on a worker thread, with its smaller levels, or unpacks a baked one's, so that
  // its first upload only sends them: for a picture about to be shown, as a song's cover that has just arrived or a
  // screen's backdrop. Only where frames are drawn as
  // they come, and only once: a decoded picture that no frame draws within `kDecodedSeconds` lets go of its pixels,
  // and is decoded at its upload after all.
  void DecodeAhead();
  static constexpr double kDecodedSeconds = 2;
  // While its decoding ahead is under way: a picture handed to the screen once it is done is drawn without a wait.
  bool IsDecodingAhead() const;
  // What the pictures decoded ahead hold while they wait for their upload.
  static size_t BytesDecodedAhead();
  // Waits until every decoding ahead under way is done, or for `seconds` at most.
  static void AwaitDecodingAhead(double seconds);

  // Overwrites the pixels from (x, y), counted from the top left, with a patch of the same format.
  void Write(int x, int y, const Bitmap& patch);
  // The texture coordinates of a block of pixels, counted from the top left.
  Rect UvOf(int x, int y, int width, int height) const;
  // Changes whenever the pixels may have, and is never the same for two textures.
  uint64_t Version() const { return _version; }

  std::string name;
  // Set these two before the texture is first drawn.
  bool repeat = false;
  bool mipmaps = false;  // For pictures that are shown much smaller than they are. On for those from files.

 protected:
  explicit Texture(glm::ivec2 size) : _size(size) {}

 private:
  friend class GpuResources;

  // The levels decoded ahead, if they are (waiting for them if need be), and only once.
  std::shared_ptr<const PictureLevels> TakeDecoded() const;

  static uint64_t NextVersion();

  // Read again from the package if it was let go.
  std::string_view File() const;
  // A picture of the package's art keeps no file once it knows its size, nor once its copy has been sent: it reads
  // the file again when it is sent (first, shown again after a while, or at more of its levels).
  void LetGoOfFile() const;

  glm::ivec2 _size;
  Bitmap _pixels;
  mutable std::shared_ptr<const std::string> _file;  // Stands in for `_pixels` until someone writes.
  std::string _packagePath;                          // where the package holds the file, if it does
  GpuKey _key;
  uint64_t _version = NextVersion();
  mutable int _dirtyTop = 0, _dirtyBottom = 0;  // The rows written since the last upload.
  mutable bool _shown = false;                  // Uploaded once, whether or not its copy is still there.
  mutable std::shared_ptr<DecodingAhead> _ahead;
};

using TexturePtr = std::shared_ptr<Texture>;

// A texture that a camera draws into, with smooth edges. It is clear until then, and wherever nothing was drawn.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(glm::max(glm::ivec2(width, height), 1)) {}
};

// A part of a texture, as an image shows it.
struct Sprite {
  TexturePtr texture;
  Rect uv = kWholeTexture;
  // The edges that keep their size when the sprite is sliced, in pixels: left, bottom, right, top.
  Vec4 border{0};
  std::string name;

  // Both give null for a missing texture.
  static std::shared_ptr<Sprite> Of(TexturePtr texture, Vec4 border = Vec4(0));
  static std::shared_ptr<Sprite> Load(std::string_view path, Vec4 border = Vec4(0));

  // In pixels.
  Vec2 Size() const { return texture->Size() * uv.size; }
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
