#include "engine/render/gl/gpu_resources.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/mip_chain.h"

namespace engine {
namespace {

// Rows as GL takes them: counted from the bottom, and with colours multiplied by alpha (unless they are already), or
// clear pixels would bleed into their neighbours once filtered.
std::vector<uint8_t> RowsForUpload(const Bitmap& pixels, int top, int bottom, bool premultiplied) {
  const bool colored = pixels.format == PixelFormat::Rgba;
  std::vector<uint8_t> bytes = MipChain::RowsFromBottom(pixels.bytes, pixels.Offset(0, 1), top, bottom);
  if (colored && !premultiplied) MipChain::Premultiply(bytes);
  return bytes;
}

GLenum FormatOf(PixelFormat format) { return format == PixelFormat::Rgba ? GL_RGBA : GL_RED; }

// Sends rows, counted from the top, to the bound image.
void UploadRows(const Bitmap& pixels, int top, int bottom, bool premultiplied = false) {
  const std::vector<uint8_t> bytes = RowsForUpload(pixels, top, bottom, premultiplied);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, pixels.height - bottom, pixels.width, bottom - top, FormatOf(pixels.format),
                  GL_UNSIGNED_BYTE, bytes.data());
}

// The whole picture into the bound image, with its smaller levels worked out here. The rasteriser would make them
// with a filter that it compiles for each kind of picture, which cost a launch more than the averaging does.
void UploadWithMipmaps(const Bitmap& pixels, int levels, bool premultiplied = false) {
  const int channels = static_cast<int>(pixels.format);
  glm::ivec2 size(pixels.width, pixels.height);
  std::vector<uint8_t> level = RowsForUpload(pixels, 0, pixels.height, premultiplied);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int at = 0; at < levels; ++at) {
    if (at > 0) {
      level = MipChain::HalveLevel(level, size, channels);
      size = glm::max(size / 2, 1);
    }
    glTexSubImage2D(GL_TEXTURE_2D, at, 0, 0, size.x, size.y, FormatOf(pixels.format), GL_UNSIGNED_BYTE, level.data());
  }
}

// The picture at half its size, as the next level of its mipmaps has it.
Bitmap Halved(const Bitmap& pixels) {
  Bitmap half = Bitmap::Blank(std::max(pixels.width / 2, 1), std::max(pixels.height / 2, 1), pixels.format);
  half.bytes = MipChain::HalveLevel(pixels.bytes, {pixels.width, pixels.height}, static_cast<int>(pixels.format));
  return half;
}

// The flat shader leans 0.4 of a level towards the larger; a little margin on top.
constexpr float kLevelLean = 0.5f;

// How many of its largest levels a picture can do without where it is drawn with this much detail: those that the
// sampler would never reach. None where that isn't known.
int LevelsUnused(const Texture& texture, float texelsPerPixel) {
  if (!texture.mipmaps || !std::isfinite(texelsPerPixel) || texelsPerPixel <= 1) return 0;
  const int unused = static_cast<int>(std::floor(std::log2(texelsPerPixel) - kLevelLean));
  const int smallerSide = std::max(std::min(texture.Width(), texture.Height()), 1);
  return std::clamp(unused, 0, static_cast<int>(std::bit_width(static_cast<unsigned>(smallerSide))) - 1);
}

// The sampler reaches the next level at half a level past the lean, at 2^0.9 (1.87) of a level's pixels to a screen
// pixel; at most 2^0.5 (1.41) of them, with a margin, it only ever reads the largest.
constexpr float kOneLevelMost = 1.41f;

// Whether the largest level that is sent is all the sampler reads where the picture is drawn with at most
// `coarsestTexelsPerPixel` of its pixels to a screen pixel. Not where that isn't known.
bool OneLevelDoes(const Texture& texture, float coarsestTexelsPerPixel, int unused) {
  return texture.mipmaps && std::isfinite(coarsestTexelsPerPixel) && coarsestTexelsPerPixel > 0 &&
         std::ldexp(coarsestTexelsPerPixel, -unused) <= kOneLevelMost;
}

int LevelsOf(const Texture& texture, glm::ivec2 size, bool oneLevel = false) {
  size = glm::max(size, 1);
  return texture.mipmaps && !oneLevel ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
}

// Returns the bytes that it takes, levels included.
size_t Allocate(GLuint image, glm::ivec2 size, const Texture& texture, PixelFormat format, bool oneLevel) {
  size = glm::max(size, 1);
  const int levels = LevelsOf(texture, size, oneLevel);
  const size_t pixelBytes = format == PixelFormat::Rgba ? 4 : 1;
  gl::AllocateImage(image, size, format == PixelFormat::Rgba ? GL_RGBA8 : GL_R8, levels);
  if (texture.repeat) {
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
  }
  if (format == PixelFormat::Alpha) {
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  size_t bytes = 0;
  for (int level = 0; level < levels; ++level) {
    bytes += pixelBytes * static_cast<size_t>(std::max(size.x >> level, 1)) * std::max(size.y >> level, 1);
  }
  return bytes;
}

}  // namespace

GpuResources::UvWindow GpuResources::Bind(const Texture& texture, float texelsPerPixel, float coarsestTexelsPerPixel,
                                          Rect part) {
  if (const auto* target = _targets.Find(texture._key)) {
    gl::BindImage(0, (*target)->image);
    return {};
  }
  const int unused = LevelsUnused(texture, texelsPerPixel);
  const Levels wanted{unused, OneLevelDoes(texture, coarsestTexelsPerPixel, unused), part};
  Picture* picture = _images.Find(texture._key);
  const bool written = texture._dirtyTop != texture._dirtyBottom;
  const auto sent = [&] {
    texture.LetGoOfFile();
    const Picture* made = _images.Find(texture._key);
    return made ? made->window : UvWindow{};
  };
  // Made again with the detail that it lacks, larger or smaller, or whole where only part of it was made and it has
  // been written to. What was drawn from its smaller levels before may be again: it keeps them from then on. One that
  // is drawn beyond the part of it that was sent is sent whole, and stays so.
  const bool lacksLevels = picture && (picture->unused > unused || (picture->oneLevel && !wanted.oneLevel) ||
                                       (written && (picture->unused > 0 || picture->oneLevel)));
  if (lacksLevels || (picture && !picture->sent.Holds(Reached(part, picture->levelSize)))) {
    const Levels keep{std::min(picture->unused, unused), !lacksLevels && picture->oneLevel};
    Drop(texture._key);
    UploadPicture(texture, keep);
    return sent();
  }
  if (!picture) {
    if (!texture.File().empty() && !std::exchange(texture._shown, true)) _newPictures.push_back(texture.name);
    UploadPicture(texture, wanted);
    return sent();
  }
  picture->drawn = _now;
  gl::BindImage(0, picture->image);
  if (!written) return picture->window;
  // Written pictures are small, as a glyph atlas or a particle's shape: their levels are all worked out again.
  texture.mipmaps ? UploadWithMipmaps(texture._pixels, LevelsOf(texture, glm::ivec2(texture.Size())))
                  : UploadRows(texture._pixels, texture._dirtyTop, texture._dirtyBottom);
  texture._dirtyTop = texture._dirtyBottom = 0;
  return picture->window;
}

GpuResources::Texels GpuResources::Reached(Rect part, glm::ivec2 size) {
  size = glm::max(size, 1);
  const Vec2 sides(size);
  const auto finite = [](Vec2 at) { return std::isfinite(at.x) && std::isfinite(at.y); };
  if (!finite(part.min) || !finite(part.size)) return {{0, 0}, size};
  const Vec2 low = glm::clamp(glm::floor(part.min * sides) - 1.0f, Vec2(0), sides - 1.0f);
  const Vec2 high = glm::clamp(glm::ceil(part.Max() * sides) + 1.0f, low + 1.0f, sides);
  return {glm::ivec2(low), glm::ivec2(high - low)};
}

void GpuResources::Send(int level, glm::ivec2 size, const Texels& texels, PixelFormat format, const uint8_t* rows) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool part = texels.from != glm::ivec2(0) || texels.size != size;
  if (part) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, size.x);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, texels.from.x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, texels.from.y);
  }
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, texels.size.x, texels.size.y, FormatOf(format), GL_UNSIGNED_BYTE, rows);
  if (part) {
    for (const GLenum setting : {GL_UNPACK_ROW_LENGTH, GL_UNPACK_SKIP_PIXELS, GL_UNPACK_SKIP_ROWS})
      glPixelStorei(setting, 0);
  }
}

GpuResources::Texels GpuResources::MakePicture(const Texture& texture, glm::ivec2 size, PixelFormat format,
                                               Levels levels) {
  size = glm::max(size, 1);
  // Only a picture of one level is sent in part: the smaller levels of a part would not line up with its pixels. One
  // that repeats is sent whole, as its coordinates wrap around the whole of it.
  const Texels sent = levels.oneLevel && !texture.repeat ? Reached(levels.part, size) : Texels{{0, 0}, size};
  const UvWindow window{Vec2(size) / Vec2(sent.size), -Vec2(sent.from) / Vec2(sent.size)};
  Picture& made = _images.Add(texture._key, {.unused = levels.unused,
                                             .oneLevel = levels.oneLevel,
                                             .levelSize = size,
                                             .sent = sent,
                                             .window = window,
                                             .drawn = _now});
  made.bytes = Allocate(made.image, sent.size, texture, format, levels.oneLevel);
  _pictureBytes += made.bytes;
  return sent;
}

void GpuResources::UploadPicture(const Texture& texture, Levels levels) {
  if (texture._pixels.bytes.empty()) {
    if (const auto decoded = texture.TakeDecoded()) return UploadDecoded(texture, *decoded, levels);
    if (const std::optional<MipChain> chain = MipChain::Open(texture.File()))
      return UploadChain(texture, *chain, levels);
  }
  Bitmap pixels = texture.Pixels();
  const int unused = levels.unused;
  if (unused > 0 && pixels.format == PixelFormat::Rgba) MipChain::Premultiply(pixels.bytes);
  for (int level = 0; level < unused; ++level) pixels = Halved(pixels);
  const glm::ivec2 size(pixels.width, pixels.height);
  const Texels sent = MakePicture(texture, size, pixels.format, levels);
  if (levels.oneLevel) {
    Send(0, size, sent, pixels.format, RowsForUpload(pixels, 0, pixels.height, unused > 0).data());
  } else {
    texture.mipmaps ? UploadWithMipmaps(pixels, LevelsOf(texture, size), unused > 0)
                    : UploadRows(pixels, 0, pixels.height, unused > 0);
  }
  texture._dirtyTop = texture._dirtyBottom = 0;
}

void GpuResources::UploadDecoded(const Texture& texture, const PictureLevels& decoded, Levels sent) {
  const int unused = sent.unused;
  const glm::ivec2 size = MipChain::SizeOf(texture.Size(), unused);
  const Texels part = MakePicture(texture, size, decoded.format, sent);
  for (int at = 0, levels = LevelsOf(texture, size, sent.oneLevel); at < levels; ++at) {
    const glm::ivec2 sides = MipChain::SizeOf(size, at);
    Send(at, sides, at == 0 ? part : Texels{{0, 0}, sides}, decoded.format, decoded.levels.at(unused + at).data());
  }
  texture._dirtyTop = texture._dirtyBottom = 0;
}

void GpuResources::UploadChain(const Texture& texture, const MipChain& chain, Levels sent) {
  const int unused = sent.unused;
  const glm::ivec2 size = MipChain::SizeOf(chain.Size(), unused);
  const Texels part = MakePicture(texture, size, PixelFormat::Rgba, sent);
  std::vector<uint8_t> level(chain.BytesOf(unused));
  bool damaged = false;
  for (int at = 0, levels = LevelsOf(texture, size, sent.oneLevel); at < levels; ++at) {
    const glm::ivec2 sides = MipChain::SizeOf(size, at);
    const std::span<uint8_t> bytes(level.data(), chain.BytesOf(unused + at));
    if (!chain.Read(unused + at, bytes)) {
      damaged = true;
      std::ranges::fill(bytes, 0);
    }
    Send(at, sides, at == 0 ? part : Texels{{0, 0}, sides}, PixelFormat::Rgba, bytes.data());
  }
  if (damaged) LogWarning("The picture '{}' is damaged", texture.name);
  texture._dirtyTop = texture._dirtyBottom = 0;
}

void GpuResources::Drop(const GpuKey& key) {
  const auto found = _images.entries.find(key.Token().get());
  if (found == _images.entries.end()) return;
  _pictureBytes -= found->second.copy.bytes;
  _images.entries.erase(found);
}

void GpuResources::Bind(const Mesh& mesh) {
  if (const gl::Geometry* geometry = _geometries.Find(mesh._key)) return glBindVertexArray(geometry->array);
  gl::Geometry& made = _geometries.Add(mesh._key, {});
  // A mesh that its shader makes reads no vertex attributes: its array feeds the instances alone.
  if (mesh.IsMadeByShader()) return glBindVertexArray(made.array);
  Upload(made, mesh.vertices, mesh.indices, GL_STATIC_DRAW);
}

const gl::Target& GpuResources::TargetOf(const RenderTexture& texture, bool keepsContent) {
  std::unique_ptr<gl::Target>* target = _targets.Find(texture._key);
  const bool sharesSamples = target && (*target)->SharesSamples();
  if (target && !(keepsContent && sharesSamples)) return **target;
  auto made = std::make_unique<gl::Target>(texture.Size(), gl::Target::Kind::Multisampled,
                                           keepsContent ? nullptr : SharedSamples());
  if (target) return *(*target = std::move(made));
  return *_targets.Add(texture._key, std::move(made));
}

std::shared_ptr<gl::SharedSamples> GpuResources::SharedSamples() {
  std::shared_ptr<gl::SharedSamples> shared = _sharedSamples.lock();
  if (!shared) _sharedSamples = shared = std::make_shared<gl::SharedSamples>();
  return shared;
}

void GpuResources::FitSharedSamples(glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return;
  _fittedThisFrame = SharedSamples();
  _fittedThisFrame->Fit(size);
}

bool GpuResources::SharedSamplesBeyond(glm::ivec2 size) const {
  const std::shared_ptr<gl::SharedSamples> shared = _sharedSamples.lock();
  const gl::Samples* samples = shared ? shared->Current() : nullptr;
  return samples && (samples->size.x > size.x || samples->size.y > size.y);
}

void GpuResources::LetGoOfSharedSamplesBeyond(glm::ivec2 size) {
  if (const std::shared_ptr<gl::SharedSamples> shared = _sharedSamples.lock()) shared->LetGoBeyond(size);
}

void GpuResources::BeginFrame(double now) {
  _now = now;
  _fittedThisFrame.reset();
  for (const auto& [token, entry] : _images.entries) {
    if (entry.source.expired()) _pictureBytes -= entry.copy.bytes;
  }
  _images.DropOrphans();
  _geometries.DropOrphans();
  _targets.DropOrphans();
  if (const std::shared_ptr<gl::SharedSamples> shared = _sharedSamples.lock()) shared->DropIfIdle(now);
}

void GpuResources::DropIdlePictures(bool firstOfScene) {
  std::erase_if(_images.entries, [&](const auto& entry) {
    const Picture& picture = entry.second.copy;
    if (picture.drawn == _now || (!firstOfScene && _now - picture.drawn < kIdlePictureSeconds)) return false;
    _pictureBytes -= picture.bytes;
    return true;
  });
}

size_t GpuResources::HeldBytes() const {
  size_t bytes = _pictureBytes;
  for (const auto& [token, entry] : _targets.entries) bytes += entry.copy->Bytes();
  if (const std::shared_ptr<gl::SharedSamples> shared = _sharedSamples.lock()) bytes += shared->Bytes();
  return bytes;
}

void GpuResources::Upload(gl::Geometry& geometry, std::span<const MeshVertex> vertices,
                          std::span<const uint32_t> indices, GLenum usage) {
  static_assert(sizeof(MeshVertex) == (3 + 3 + 2 + 4 + 2) * sizeof(float));
  geometry.Upload(vertices, indices, {3, 3, 2, 4, 2}, usage);
}

}  // namespace engine
