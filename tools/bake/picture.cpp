/*
 * Draws an SVG into a pixel buffer with librsvg and Cairo, and encodes such buffers as JPEG or as
 * a mip chain. Cairo writes straight into the picture's own memory, which is then converted in
 * place, so the encoders get ordinary RGBA. Faults in loading, size or drawing throw an error that
 * names the source.
 */
#include "bake/picture.h"

#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/render/mip_chain.h"

namespace bake {
namespace {

constexpr int kChannels = 4;
constexpr int kMaxSide = 4096;  // Pixels: the largest texture that we count on.

// Takes ownership of `error` and frees it as the exception leaves; a null one gives the general
// wording.
[[noreturn]] void Fail(const Path& source, GError* error) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  throw Error(source, error ? error->message : "can't be drawn");
}

// Cairo leaves each pixel as one word of premultiplied ARGB.
void ToStraightRgba(std::vector<uint8_t>& pixels) {
  for (size_t at = 0; at < pixels.size(); at += kChannels) {
    uint32_t argb = 0;
    std::memcpy(&argb, &pixels[at], sizeof argb);
    const uint32_t alpha = argb >> 24;
    for (int channel = 0; channel < 3; ++channel) {
      const uint32_t value = (argb >> (16 - 8 * channel)) & 0xff;
      // Undoes the premultiplication, rounded to nearest: value 64 at alpha 128 gives (16320 + 64)
      // / 128 = 128. Alpha 0 would divide by zero, so such pixels become black.
      pixels[at + channel] = static_cast<uint8_t>(alpha == 0 ? 0 : (value * 255 + alpha / 2) / alpha);
    }
    pixels[at + 3] = static_cast<uint8_t>(alpha);
  }
}

// The JPEG writer hands over its output in pieces, so each is added to the end.
void Append(void* bytes, void* data, int size) {
  static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
}

}  // namespace

Picture RasteriseSvg(std::string_view svg, const Path& source, int width, int height) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  if (!handle) Fail(source, error);

  // One zero side is enough to replace both with the SVG's own size.
  if (width == 0 || height == 0) {
    double ownWidth = 0;
    double ownHeight = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &ownWidth, &ownHeight)) {
      throw Error(source, "the <svg> element needs a width and a height");
    }
    width = static_cast<int>(std::lround(ownWidth));
    height = static_cast<int>(std::lround(ownHeight));
  }
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    throw Error(source, "each side must be from 1 to " + std::to_string(kMaxSide) + " pixels");
  }

  Picture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * kChannels)};
  // The surface borrows the buffer, so `picture.rgba` must not be resized while it lives.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(picture.rgba.data(), CAIRO_FORMAT_ARGB32, width, height, width * kChannels);
  cairo_t* painter = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const bool drawn = rsvg_handle_render_document(handle.get(), painter, &viewport, &error);
  cairo_destroy(painter);
  cairo_surface_destroy(surface);
  if (!drawn) Fail(source, error);

  ToStraightRgba(picture.rgba);
  return picture;
}

std::string EncodeJpeg(const Picture& picture, int quality) {
  std::string bytes;
  // stb ignores the alpha channel, so transparent parts come out in their stored colour, black
  // where alpha is 0.
  stbi_write_jpg_to_func(Append, &bytes, picture.width, picture.height, kChannels, picture.rgba.data(), quality);
  return bytes;
}

std::string EncodeMips(const Picture& picture) {
  return engine::MipChain::Write({picture.width, picture.height}, picture.rgba);
}

}  // namespace bake
