#pragma once

#include <cstddef>
#include <string>

#include "core/Function.h"

// An image here is RGBA pixels of four 32-bit floats. Its pointer addresses the first pixel in host memory or, with
// `is_device_buffer`, is a native buffer that starts with the image's lowest byte.
namespace vorlane {

/// How the rows of an image lie in memory.
struct RgbaRows {
    size_t width = 0;
    size_t height = 0;
    /// From one row to the next: negative when the rows run backwards, 0 when they follow each other without a gap.
    ptrdiff_t row_bytes = 0;
};

/// Turns an image into a new texture of 32-bit or 16-bit floats. Host memory has been read when `set` returns.
class Rgba2Texture : public Function {
public:
    Rgba2Texture(const void* command_queue, const float* pixels, size_t width, size_t height, bool is_device_buffer,
                 bool is_half, bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {});
    explicit Rgba2Texture(const void* command_queue, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                          const std::string& library_path = {});

    /// Null pixels leave the previous texture in place.
    void set(const float* pixels, size_t width, size_t height, bool is_device_buffer);
    void set(const float* pixels, const RgbaRows& rows, bool is_device_buffer);

    /// As `set`, but where the image already lies as its texture would, the texture is the image itself. So nothing may
    /// write that texture, and it must go before the image does.
    void borrow(const float* pixels, const RgbaRows& rows, bool is_device_buffer);

    virtual Texture get_texture() { return texture_; }

private:
    Texture texture_;
    bool is_half_;
};

/// Writes a texture into an image as it is constructed, or throws. Host memory has been written when it returns.
class RgbaFromTexture : public Function {
public:
    /// The image has the texture's size. `is_half` changes nothing, since the texture tells its own format.
    RgbaFromTexture(const void* command_queue, float* pixels, const Texture& texture, bool is_device_buffer,
                    bool is_half, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                    const std::string& library_path = {});

    /// Puts the texture's first texel at the pixel `origin` and writes only where the two overlap.
    RgbaFromTexture(const void* command_queue, float* pixels, const RgbaRows& rows, math::int2 origin,
                    const Texture& texture, bool is_device_buffer, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                    const std::string& library_path = {});
};

}  // namespace vorlane
