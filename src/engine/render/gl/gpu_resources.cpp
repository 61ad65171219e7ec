#include "engine/render/gl/gpu_resources.h"

#include <bit>

namespace engine {
namespace {

// Sends rows to the bound image. GL counts them from the bottom, and colours must be multiplied by alpha before
// they are filtered, or clear pixels would bleed into their neighbours.
void UploadRows(const Bitmap& pixels, int top, int bottom) {
  const bool colored = pixels.format == PixelFormat::Rgba;
  std::vector<uint8_t> bytes;
  bytes.reserve(pixels.Offset(0, bottom - top));
  for (int row = bottom - 1; row >= top; --row) {
    bytes.insert(bytes.end(), pixels.bytes.begin() + pixels.Offset(0, row),
                 pixels.bytes.begin() + pixels.Offset(0, row + 1));
  }
  for (uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); colored && pixel < end; pixel += 4) {
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, pixels.height - bottom, pixels.width, bottom - top, colored ? GL_RGBA : GL_RED,
                  GL_UNSIGNED_BYTE, bytes.data());
}

void Allocate(GLuint image, const Texture& texture, PixelFormat format) {
  const glm::ivec2 size = glm::max(glm::ivec2(texture.Size()), 1);
  const int levels = texture.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
  gl::AllocateImage(image, size, format == PixelFormat::Rgba ? GL_RGBA8 : GL_R8, levels);
  if (texture.repeat) {
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
  }
  if (format == PixelFormat::Alpha) {
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
}

}  // namespace

void GpuResources::Bind(const Texture& texture) {
  if (const auto* target = _targets.Find(texture._key)) return gl::BindImage(0, (*target)->image);
  if (const gl::Image* image = _images.Find(texture._key)) {
    gl::BindImage(0, *image);
    if (texture._dirtyTop == texture._dirtyBottom) return;
    UploadRows(texture._pixels, texture._dirtyTop, texture._dirtyBottom);
  } else {
    if (!texture._file.empty()) _newPictures.push_back(texture.name);
    const Bitmap pixels = texture.Pixels();
    Allocate(_images.Add(texture._key, {}), texture, pixels.format);
    UploadRows(pixels, 0, pixels.height);
  }
  texture._dirtyTop = texture._dirtyBottom = 0;
  if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuResources::Bind(const Mesh& mesh) {
  if (const gl::Geometry* geometry = _geometries.Find(mesh._key)) return glBindVertexArray(geometry->array);
  Upload(_geometries.Add(mesh._key, {}), mesh.vertices, mesh.indices, GL_STATIC_DRAW);
}

const gl::Target& GpuResources::TargetOf(const RenderTexture& texture, bool keepsContent) {
  const glm::ivec2 size = texture.Size();
  std::unique_ptr<gl::Target>* target = _targets.Find(texture._key);
  const bool sharesSamples = target && (*target)->SharesSamples();
  if (target && !(keepsContent && sharesSamples)) return **target;
  std::shared_ptr<const gl::Samples> samples;
  if (!keepsContent && !sharesSamples) {
    std::weak_ptr<const gl::Samples>& shared = _sharedSamples[{size.x, size.y}];
    samples = shared.lock();
    if (!samples) shared = samples = std::make_shared<gl::Samples>(size);
  }
  auto made = std::make_unique<gl::Target>(size, gl::Target::Kind::Multisampled, std::move(samples));
  if (target) return *(*target = std::move(made));
  return *_targets.Add(texture._key, std::move(made));
}

void GpuResources::DropOrphans() {
  _images.DropOrphans();
  _geometries.DropOrphans();
  _targets.DropOrphans();
  std::erase_if(_sharedSamples, [](const auto& entry) { return entry.second.expired(); });
}

void GpuResources::Upload(gl::Geometry& geometry, std::span<const MeshVertex> vertices,
                          std::span<const uint32_t> indices, GLenum usage) {
  static_assert(sizeof(MeshVertex) == (3 + 3 + 2 + 4 + 2) * sizeof(float));
  geometry.Upload(vertices, indices, {3, 3, 2, 4, 2}, usage);
}

}  // namespace engine
