#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "native/Buffer.h"

namespace vorlane::native {

/// The values are shared with the shaders' prelude.
enum class PixelFormat : int32_t { rgba16float, rgba32float, rgba8uint, rgba16uint, rgba32uint };

enum class TextureType { type1D, type2D, type3D };

/// What a shader is told about a texture. All zero stands for one that is not bound.
struct TextureShape {
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;
    PixelFormat format{};
};

size_t bytes_per_component(PixelFormat format);

/// A buffer with a description rather than an OpenCL image, because many passes read and write one texture. Texels lie
/// without padding, x fastest.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Sizes that the type does not have are ignored. `bytes` may be null, which leaves the contents undefined. Throws
    /// for a texture without texels or with more than a shader can address.
    Texture(const Queue& queue, TextureType type, PixelFormat format, size_t width, size_t height, size_t depth,
            const void* bytes);

    /// A 2D texture over a buffer, which must be long enough and aligned.
    Texture(Buffer buffer, PixelFormat format, size_t width, size_t height);

    TextureType type() const { return type_; }
    const TextureShape& shape() const { return shape_; }
    const Buffer& buffer() const { return buffer_; }

private:
    TextureType type_;
    TextureShape shape_;
    Buffer buffer_;
};

}  // namespace vorlane::native
