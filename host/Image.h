#pragma once

#include "host/GpuQueue.h"
#include "host/Picture.h"
#include "host/PropertySet.h"
#include "ofx/api/Names.h"

namespace vorlane::host {

/// What an output holds until the plug-in writes it.
inline constexpr Pixel kUnwritten = {-77, -77, -77, -77};

struct Layout {
    /// The lower left corner of the bounds.
    int x = 0;
    int y = 0;
    /// Bytes after each row.
    int padding = 0;
    /// The top row comes first, so the row bytes are negative and the bottom row is the last of its memory or buffer.
    bool top_down = false;
    /// What the image and its clip claim to hold. The pixels are four floats all the same.
    const char* depth = kOfxBitDepthFloat;
    const char* components = kOfxImageComponentRGBA;
};

/// A picture as a host hands it over: in main memory, or with a queue in a buffer of that queue.
class Image {
public:
    explicit Image(const Picture& picture, const Layout& layout = {}, const GpuQueue* queue = nullptr);

    /// What it holds now. Throws when something has written into the padding.
    Picture picture() const;

    OfxRectI bounds() const { return {layout_.x, layout_.y, layout_.x + width_, layout_.y + height_}; }
    PropertySet::Lists properties() const;

private:
    size_t pixel_bytes() const { return width_ * sizeof(Pixel); }
    size_t stride() const { return pixel_bytes() + layout_.padding; }
    size_t offset_of(int picture_row) const;

    int width_;
    int height_;
    Layout layout_;
    const GpuQueue* queue_;
    mutable std::vector<std::byte> memory_;
    GpuQueue::Buffer buffer_;
};

}  // namespace vorlane::host
