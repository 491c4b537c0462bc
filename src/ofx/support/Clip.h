#pragma once

#include <memory>

#include "ofx/api/Core.h"
#include "ofx/support/PropertySet.h"

namespace OFX {

enum class PixelDepth { none, byte, short_integer, half, single_float };
enum class PixelComponents { none, rgba, rgb, alpha };

/// One frame of a clip, held until this object goes, which must be before the action returns.
class Image {
public:
    explicit Image(OfxPropertySetHandle handle) : properties_(handle) {}
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    /// The pixel (x1, y1), at the bottom left. In a render on the host's queue it is a GPU buffer instead.
    void* pixel_data() const;
    OfxRectI bounds() const;
    /// From one row to the row above it. It can exceed the bytes of a row's pixels, and can be negative.
    int row_bytes() const;
    PixelDepth pixel_depth() const;
    PixelComponents pixel_components() const;

private:
    PropertySet properties_;
};

class Clip {
public:
    Clip(OfxImageClipHandle handle, PropertySet properties) : handle_(handle), properties_(properties) {}

    PixelDepth pixel_depth() const;
    PixelComponents pixel_components() const;

    /// Null when the host has no image for that time.
    std::unique_ptr<Image> fetch_image(OfxTime time) const;

private:
    OfxImageClipHandle handle_;
    PropertySet properties_;
};

}  // namespace OFX
