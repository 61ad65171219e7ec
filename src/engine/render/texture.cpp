/*
 * Makes textures from picture files and shares them by path while somebody holds them. Load finds
 * a file in the package, measures it and lets it go; File reads it again once its bytes are
 * needed. DecodeAhead has a worker unpack the levels into an object that the texture and the
 * DecodedAhead system share, until TakeDecoded claims the result or its time runs out. Write
 * changes a copy of the pixels in memory and notes which rows are new.
 */
#include "engine/render/texture.h"

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <stdexcept>

#include "engine/assets/package.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/core/workers.h"
#include "engine/render/mip_chain.h"
#include "platform/window/display.h"

namespace engine {
namespace {

// A picture stays while someone draws or holds it, and is decoded again if asked for after that: the screens that
// close take their pictures out of memory, on the graphics side too.
struct LoadedTextures {
  // A path that is in the table with neither a live texture nor the mark was loaded once and has
  // since been let go.
  struct Entry {
    std::weak_ptr<Texture> texture;
    bool missing = false;  // the package has no such picture, which needn't be looked for again
  };
  std::map<std::string, Entry, std::less<>> byPath;
};

// Initialising this constant is what registers the type.
const bool kInspected = TypeRegistry::AddEngineTypes([](TypeRegistry& types) {
  types.Add<Texture>("engine.Texture")
      .Fields([](Texture& texture) {
        return std::vector{Named("name", texture.name), Named("repeat", texture.repeat),
                           Named("mipmaps", texture.mipmaps)};
      })
      .Method("Width", &Texture::Width)
      .Method("Height", &Texture::Height)
      .Live([] {
        // These plain pointers don't keep the textures alive; their owners do.
        std::vector<Texture*> loaded;
        for (const auto& [path, entry] : Engine::Get<LoadedTextures>().byPath) {
          if (const TexturePtr texture = entry.texture.lock()) loaded.push_back(texture.get());
        }
        return loaded;
      })
      .LoadsByPath([](std::string_view path) {
        const auto* package = Engine::Current().host.Find<Package>();
        // Looks before it loads, so that a mistyped path leaves no entry in the table.
        const bool found = package && (package->Contains(fmt::format("art/{}{}", path, MipChain::kExtension)) ||
                                       package->Contains(fmt::format("art/{}.png", path)));
        return found ? Texture::Load(path) : nullptr;
      });
});

}  // namespace

// A picture on its way from a worker, or waiting there for its upload.
struct DecodingAhead {
  std::future<std::shared_ptr<const PictureLevels>> levels;  // invalid once taken or dropped
  double due = 0;                                            // by the host's clock: dropped if still here then
  std::atomic<size_t> bytes = 0;                             // set by the worker, once decoded
};

namespace {

// A baked picture's levels, unpacked as an upload would send them. None if one is damaged: its upload fills that in.
std::shared_ptr<const PictureLevels> UnpackLevels(const MipChain& chain) {
  auto made = std::make_shared<PictureLevels>();
  for (int level = 0; level < chain.Levels(); ++level) {
    // The reference holds only until the next level is added, which may move the vectors.
    std::vector<uint8_t>& bytes = made->levels.emplace_back(chain.BytesOf(level));
    if (!chain.Read(level, bytes)) return nullptr;
  }
  return made;
}

// As an upload would send them.
std::shared_ptr<const PictureLevels> DecodeLevels(std::string_view file) {
  // A baked file brings its levels along; for other pictures they are worked out below.
  if (const std::optional<MipChain> chain = MipChain::Open(file)) return UnpackLevels(*chain);
  std::optional<Bitmap> pixels = Bitmap::Decode(file);
  if (!pixels) return nullptr;
  // The format's value is also its number of bytes per pixel.
  const int channels = static_cast<int>(pixels->format);
  glm::ivec2 size(pixels->width, pixels->height);
  std::vector<uint8_t> level = MipChain::RowsFromBottom(pixels->bytes, pixels->Offset(0, 1), 0, size.y);
  // Frees the decoded picture before the levels are made, so that both don't take memory at once.
  pixels.reset();
  // Must come before the halving, or the colours of clear pixels would bleed into the averages.
  if (channels == static_cast<int>(PixelFormat::Rgba)) MipChain::Premultiply(level);
  auto made = std::make_shared<PictureLevels>(PictureLevels{static_cast<PixelFormat>(channels), {}});
  made->levels.push_back(std::move(level));
  // Goes on down to a single pixel: 5 by 2 is followed by 2 by 1 and 1 by 1.
  while (size.x > 1 || size.y > 1) {
    made->levels.push_back(MipChain::HalveLevel(made->levels.back(), size, channels));
    size = glm::max(size / 2, 1);
  }
  return made;
}

size_t BytesOf(const PictureLevels& levels) {
  size_t bytes = 0;
  for (const std::vector<uint8_t>& level : levels.levels) bytes += level.size();
  return bytes;
}

// The pictures decoded ahead, until they are uploaded or their time is up: one that never shows keeps nothing.
class DecodedAhead : public System {
 public:
  DecodedAhead() : System({Phase::Loading}) {}

  void Add(std::shared_ptr<DecodingAhead> ahead) { _waiting.push_back(std::move(ahead)); }
  // Pictures still being decoded count as 0, as do those already taken.
  size_t Bytes() const {
    size_t bytes = 0;
    for (const auto& ahead : _waiting) bytes += ahead->levels.valid() ? ahead->bytes.load() : 0;
    return bytes;
  }

  void Await(double seconds) const {
    // One deadline for all the pictures together, not a wait of this length for each.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (const auto& ahead : _waiting) {
      if (ahead->levels.valid()) ahead->levels.wait_until(until);
    }
  }

  void Step(Phase) override {
    if (_waiting.empty()) return;
    const double now = Time::Real();
    std::erase_if(_waiting, [&](const std::shared_ptr<DecodingAhead>& ahead) {
      // An empty future marks a picture as gone, just as TakeDecoded does, so one test forgets
      // both kinds. The texture keeps its `_ahead`, which stops it from being decoded ahead again
      // until TakeDecoded or Write clears that.
      if (now >= ahead->due) ahead->levels = {};
      return !ahead->levels.valid();
    });
    // Reached once when the last picture goes, since an empty list returns at the top.
    if (_waiting.empty()) Engine::Get<Workers>().GiveBackMemory();
  }

 private:
  std::vector<std::shared_ptr<DecodingAhead>> _waiting;
};

}  // namespace

void Texture::DecodeAhead() {
  // File comes first because Load let go of the bytes: unless it returns nothing, `_file` is set
  // for the lines below.
  if (_ahead || File().empty() || !_pixels.bytes.empty() || _shown) return;
  const auto* display = Engine::Current().host.Find<platform::Display>();
  // Starts no work if nobody is watching, nor for bytes that neither reader recognises.
  if (!display || !display->IsWatched() || !(Bitmap::Measure(*_file) || MipChain::Open(*_file))) return;
  _ahead = std::make_shared<DecodingAhead>();
  _ahead->due = Time::Real() + kDecodedSeconds;
  // The job shares the file, so the texture may go away meanwhile. It holds the waiting object
  // only weakly, as that object owns the job's own result. The worker touches nothing in it but
  // `bytes`, which is atomic.
  _ahead->levels = Engine::Get<Workers>().Run([file = _file, ahead = std::weak_ptr(_ahead)] {
    std::shared_ptr<const PictureLevels> levels = DecodeLevels(*file);
    if (const auto waiting = ahead.lock(); waiting && levels) waiting->bytes = BytesOf(*levels);
    return levels;
  });
  Engine::Get<DecodedAhead>().Add(_ahead);
}

bool Texture::IsDecodingAhead() const {
  // Waiting for zero seconds only asks. False as well once the levels are ready, taken or dropped.
  return _ahead && _ahead->levels.valid() &&
         _ahead->levels.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

size_t Texture::BytesDecodedAhead() { return Engine::Get<DecodedAhead>().Bytes(); }

void Texture::AwaitDecodingAhead(double seconds) { Engine::Get<DecodedAhead>().Await(seconds); }

// Gives the levels out once, and waits for the worker if it isn't done. Null if nothing was
// started, if it was dropped or if the picture is damaged.
std::shared_ptr<const PictureLevels> Texture::TakeDecoded() const {
  const std::shared_ptr<DecodingAhead> ahead = std::exchange(_ahead, nullptr);
  if (!ahead || !ahead->levels.valid()) return nullptr;
  try {
    // Leaves an empty future behind, by which DecodedAhead drops its share at its next step.
    return std::exchange(ahead->levels, {}).get();
  } catch (const std::exception&) {  // its job went with the workers, as the engine ended
    return nullptr;
  }
}

Texture::Texture(Bitmap pixels) : _size(pixels.width, pixels.height), _pixels(std::move(pixels)) {}

TexturePtr Texture::FromFile(std::string file) {
  return FromFile(std::make_shared<const std::string>(std::move(file)));
}

TexturePtr Texture::FromFile(std::shared_ptr<const std::string> file) {
  if (!file) return nullptr;
  // Only the size is read here; the pixels wait until they are needed. The baked format is tried
  // when the ordinary one isn't recognised.
  std::optional<glm::ivec2> size = Bitmap::Measure(*file);
  if (const std::optional<MipChain> chain = size ? std::nullopt : MipChain::Open(*file)) size = chain->Size();
  if (!size) return nullptr;
  TexturePtr texture(new Texture(*size));
  texture->_file = std::move(file);
  texture->mipmaps = true;
  return texture;
}

TexturePtr Texture::Load(std::string_view path) {
  auto& loaded = Engine::Get<LoadedTextures>().byPath;
  auto found = loaded.find(path);
  if (found != loaded.end()) {
    // Known to be missing, so the package isn't asked again. An entry whose texture has expired
    // falls through and is filled anew.
    if (found->second.missing) return nullptr;
    if (TexturePtr texture = found->second.texture.lock()) return texture;
  } else {
    found = loaded.emplace(path, LoadedTextures::Entry{}).first;
  }
  // The bake leaves its art ready to send; the shops' pictures, drawn after it, are PNG files.
  const Package& package = GetService<Package>();
  std::optional<std::string> file = package.Read(fmt::format("art/{}{}", path, MipChain::kExtension));
  const bool baked = file.has_value();
  if (!file) file = package.Read(fmt::format("art/{}.png", path));
  TexturePtr texture = FromFile(std::move(file).value_or(""));
  if (texture) {
    // "ui/coin" is named "coin". Without a slash rfind gives npos, which plus 1 wraps to 0 and
    // keeps the whole path.
    texture->name = path.substr(path.rfind('/') + 1);
    // This path is what allows the file to be let go. A texture made straight from a file has none
    // and keeps its bytes.
    texture->_packagePath = fmt::format("art/{}{}", path, baked ? MipChain::kExtension : std::string_view(".png"));
    // Its size is known now. Many are never drawn, as the icons of a cell's ways in that its song doesn't offer: the
    // file is read again when it is.
    texture->LetGoOfFile();
  }
  // A null texture marks the path as missing, whether the file is absent or unreadable.
  found->second = {texture, !texture};
  return texture;
}

// The view points into `_file`, so it must not be used after LetGoOfFile. Empty if the package
// can't supply the file, and for a texture made from pixels alone.
std::string_view Texture::File() const {
  if (!_file && !_packagePath.empty() && _pixels.bytes.empty()) {
    if (std::optional<std::string> file = GetService<Package>().Read(_packagePath)) {
      _file = std::make_shared<const std::string>(std::move(*file));
    } else {
      LogWarning("The picture '{}' can't be read again", name);
    }
  }
  return _file ? std::string_view(*_file) : std::string_view();
}

void Texture::LetGoOfFile() const {
  // The bytes stay if they couldn't be read again, or while `_ahead` is set.
  if (!_packagePath.empty() && !_ahead) _file = nullptr;
}

Bitmap Texture::Pixels() const {
  // Pixels that were written come before the file, which doesn't have the changes.
  if (!_pixels.bytes.empty()) return _pixels;
  if (std::optional<Bitmap> decoded = Bitmap::Decode(File())) return std::move(*decoded);
  if (const std::optional<MipChain> chain = MipChain::Open(File())) {
    if (std::optional<std::vector<uint8_t>> rgba = chain->Straight())
      return {_size.x, _size.y, PixelFormat::Rgba, std::move(*rgba)};
  }
  if (!File().empty()) LogWarning("The picture '{}' is damaged", name);
  // Keeps the known size, so that callers can still address its pixels.
  return Bitmap::Blank(_size.x, _size.y);
}

uint64_t Texture::NextVersion() {
  static std::atomic<uint64_t> last = 0;
  // One counter serves all textures, so no two share a version. The first is 1, and 0 is never
  // given out.
  return ++last;
}

void Texture::Write(int x, int y, const Bitmap& patch) {
  _version = NextVersion();
  // Levels decoded from the file would lack this patch.
  _ahead = nullptr;
  // A patch may cover only a part, so the rest has to be decoded first. This also settles the
  // format that the patch must match.
  if (_pixels.bytes.empty()) _pixels = Pixels();
  if (patch.format != _pixels.format || x < 0 || y < 0 || x + patch.width > _size.x || y + patch.height > _size.y) {
    throw std::out_of_range("The patch does not fit the texture");
  }
  for (int row = 0; row < patch.height; ++row) {
    std::copy_n(patch.bytes.data() + patch.Offset(0, row), patch.Offset(0, 1),
                _pixels.bytes.data() + _pixels.Offset(x, y + row));
  }
  // Equal ends mean that no row is waiting. The bottom is excluded, and two patches share one
  // range: in a clean texture, 4 rows from 10 and then 2 from 30 give 10 to 32.
  _dirtyTop = _dirtyTop == _dirtyBottom ? y : std::min(_dirtyTop, y);
  _dirtyBottom = std::max(_dirtyBottom, y + patch.height);
}

Rect Texture::UvOf(int x, int y, int width, int height) const {
  // Pixels count from the top but v from the bottom: in a texture 64 high, the top 16 rows start
  // at v = 48 / 64 = 0.75.
  return {Vec2(x, _size.y - y - height) / Size(), Vec2(width, height) / Size()};
}

SpritePtr Sprite::Of(TexturePtr texture, Vec4 border) {
  // Lets Load pass a missing picture on as a null sprite.
  if (!texture) return nullptr;
  return std::make_shared<Sprite>(Sprite{texture, kWholeTexture, border, texture->name});
}

SpritePtr Sprite::Load(std::string_view path, Vec4 border) { return Of(Texture::Load(path), border); }

}  // namespace engine
