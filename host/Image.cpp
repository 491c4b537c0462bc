/*
 * Lays a picture out in memory as a plug-in is to receive it, with padded rows in either
 * direction, and uploads it if there is a queue. `picture` goes the other way and checks the
 * padding of each row that it reads.
 */
#include "host/Image.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace vorlane::host {
namespace {

/// Reads as NaN, so that padding taken for pixels shows.
constexpr std::byte kPadding{0xFF};

}  // namespace

Image::Image(const Picture& picture, const Layout& layout, const GpuQueue* queue)
    : width_(picture.width),
      height_(picture.height),
      layout_(layout),
      queue_(queue),
      memory_(std::max<size_t>(stride() * height_, 1), kPadding) {
    // A picture without width has no pixel whose address could be taken, so its rows are skipped.
    for (int y = 0; y < height_ && width_ > 0; ++y) {
        std::memcpy(&memory_[offset_of(y)], &picture.at(0, y), pixel_bytes());
    }
    if (queue_) buffer_ = queue_->upload(memory_);
}

Picture Image::picture() const {
    // On a queue the result is in the buffer, so it has to be fetched before the rows are read.
    if (queue_) queue_->download(buffer_, memory_);
    Picture picture(width_, height_);
    for (int y = 0; y < height_ && width_ > 0; ++y) {
        const std::byte* row = &memory_[offset_of(y)];
        std::memcpy(&picture.at(0, y), row, pixel_bytes());
        if (std::count(row + pixel_bytes(), row + stride(), kPadding) != layout_.padding) {
            throw std::runtime_error("the padding of row " + std::to_string(y) + " was written");
        }
    }
    return picture;
}

PropertySet::Lists Image::properties() const {
    const auto [x1, y1, x2, y2] = bounds();
    // OpenFX counts rows from the bottom, so the data starts at the last picture row. With three
    // rows of 100 bytes stored top down, that is offset 200 and -100 bytes a row; stored bottom
    // up, it is offset 0 and 100.
    void* data = queue_ ? buffer_.get() : &memory_[offset_of(std::max(height_ - 1, 0))];
    const int row_bytes = static_cast<int>(stride());
    return {
        {kOfxImagePropData, {data}},
        {kOfxImagePropBounds, {x1, y1, x2, y2}},
        {kOfxImagePropRowBytes, {layout_.top_down ? -row_bytes : row_bytes}},
        {kOfxImageEffectPropPixelDepth, {layout_.depth}},
        {kOfxImageEffectPropComponents, {layout_.components}},
    };
}

// Without `top_down`, row 0 of a picture with three rows lies two strides in, and row 2 at the
// start.
size_t Image::offset_of(int picture_row) const {
    return stride() * (layout_.top_down ? picture_row : std::max(height_ - 1, 0) - picture_row);
}

}  // namespace vorlane::host
