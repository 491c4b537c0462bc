#pragma once

#include <memory>

#include "core/RgbaTransfer.h"
#include "ofx/support/Clip.h"

namespace vorlane {

/// A host's image, which goes back to the host with the last copy of this object. It may be empty.
class Image {
public:
    explicit Image(std::shared_ptr<OFX::Image> image = nullptr);
    /// Takes ownership.
    explicit Image(OFX::Image* image) : Image(std::shared_ptr<OFX::Image>(image)) {}

    /// Host memory, or a GPU buffer when the host renders on its queue.
    float* get_pixel_data() const { return image_ ? static_cast<float*>(image_->pixel_data()) : nullptr; }
    OFX::Image* get_ofx_image() const { return image_.get(); }

    const OfxRectI& get_bounds() const { return bounds_; }
    const RgbaRows& get_rows() const { return rows_; }

private:
    std::shared_ptr<OFX::Image> image_;
    OfxRectI bounds_{};
    RgbaRows rows_;
};

/// Makes a texture of a host's image as it is constructed: one to read only, and only while the image is held.
class Image2Texture : public Rgba2Texture {
public:
    Image2Texture(const void* command_queue, const Image& image, bool is_device_buffer, bool is_half,
                  bool wait_until_completed = WAIT_UNTIL_COMPLETED);

    void set(const Image& image, bool is_device_buffer);
};

/// Writes a texture into a host's image as it is constructed: the part of it that lies within the image's bounds.
class ImageFromTexture : public RgbaFromTexture {
public:
    ImageFromTexture(const void* command_queue, const Image& image, const Texture& texture,
                     const OfxRectI& texture_bounds, bool is_device_buffer,
                     bool wait_until_completed = WAIT_UNTIL_COMPLETED);
};

}  // namespace vorlane
