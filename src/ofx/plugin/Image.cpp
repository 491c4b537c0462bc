/*
 * Wraps a host's image and moves its pixels to and from textures. `Image` works out the row sizes
 * once from the host's bounds; the transfer classes pass its pointer and rows to their bases, and
 * the way back also needs the offset between image and texture.
 */
#include "ofx/plugin/Image.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace vorlane {
namespace {

// Widened to 64 bits because the difference of two ints can overflow. Reversed bounds count as
// empty: from 10 to 4 is -6, which becomes 0 and not a huge size_t.
size_t length_between(int start, int end) { return std::max<int64_t>(int64_t{end} - start, 0); }

/// Held well inside the range of an int; bounds that far apart do not overlap anyway.
int shift_between(int from, int to) {
    // An image that starts at 100 and a texture that starts at 0 give -100.
    return static_cast<int>(std::clamp<int64_t>(int64_t{to} - from, -(1 << 30), 1 << 30));
}

}  // namespace

Image::Image(std::shared_ptr<OFX::Image> image) : image_(std::move(image)) {
    if (!image_) return;
    bounds_ = image_->bounds();
    rows_ = {length_between(bounds_.x1, bounds_.x2), length_between(bounds_.y1, bounds_.y2), image_->row_bytes()};
}

Image2Texture::Image2Texture(const void* command_queue, const Image& image, bool is_device_buffer, bool is_half,
                             bool wait_until_completed)
    : Rgba2Texture(command_queue, nullptr, 0, 0, is_device_buffer, is_half, wait_until_completed) {
    set(image, is_device_buffer);
}

void Image2Texture::set(const Image& image, bool is_device_buffer) {
    borrow(image.get_pixel_data(), image.get_rows(), is_device_buffer);
}

ImageFromTexture::ImageFromTexture(const void* command_queue, const Image& image, const Texture& texture,
                                   const OfxRectI& texture_bounds, bool is_device_buffer, bool wait_until_completed)
    : RgbaFromTexture(command_queue, image.get_pixel_data(), image.get_rows(),
                      {shift_between(image.get_bounds().x1, texture_bounds.x1),
                       shift_between(image.get_bounds().y1, texture_bounds.y1)},
                      texture, is_device_buffer, wait_until_completed) {}

}  // namespace vorlane
