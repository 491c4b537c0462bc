/*
 * Checks a texture's size, then gives it a buffer of four components per texel. shape_ is
 * initialised before buffer_, so a bad size throws before any memory is taken. A Texture over an
 * existing buffer has its size checked, but the buffer's length is left to the caller.
 */
#include "native/Texture.h"

#include <limits>
#include <utility>

#include "native/Errors.h"

namespace vorlane::native {
namespace {

constexpr size_t kMostTexels = std::numeric_limits<int32_t>::max();

TextureShape checked_shape(TextureType type, PixelFormat format, size_t width, size_t height, size_t depth) {
    if (type == TextureType::type1D) height = 1;
    if (type != TextureType::type3D) depth = 1;
    // Dividing avoids an overflowing product, and the zero tests come first to guard the division.
    // For 65536 x 32768 the limit is 2147483647 / 32768 = 65535, so that width is refused.
    if (width == 0 || height == 0 || depth == 0 || width > kMostTexels / height / depth) {
        throw DriverError("No texture can have that size");
    }
    return {static_cast<int32_t>(width), static_cast<int32_t>(height), static_cast<int32_t>(depth), format};
}

Buffer make_storage(const Queue& queue, const TextureShape& shape, const void* bytes) {
    // A 1920 x 1080 rgba16float texture takes 4 * 2 * 1920 * 1080 = 16588800 bytes.
    const size_t length = 4 * bytes_per_component(shape.format) * shape.width * shape.height * shape.depth;
    return bytes ? Buffer::with_bytes(queue, bytes, length) : Buffer::allocate(queue, length);
}

}  // namespace

size_t bytes_per_component(PixelFormat format) {
    switch (format) {
        case PixelFormat::rgba8uint:
            return 1;
        case PixelFormat::rgba16float:
        case PixelFormat::rgba16uint:
            return 2;
        case PixelFormat::rgba32float:
        case PixelFormat::rgba32uint:
            return 4;
    }
    throw DriverError("Unsupported texture pixel format");
}

Texture::Texture(const Queue& queue, TextureType type, PixelFormat format, size_t width, size_t height, size_t depth,
                 const void* bytes)
    : type_(type),
      shape_(checked_shape(type, format, width, height, depth)),
      buffer_(make_storage(queue, shape_, bytes)) {}

Texture::Texture(Buffer buffer, PixelFormat format, size_t width, size_t height)
    : type_(TextureType::type2D), shape_(checked_shape(type_, format, width, height, 1)), buffer_(std::move(buffer)) {}

}  // namespace vorlane::native
