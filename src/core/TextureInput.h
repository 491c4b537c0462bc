#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "core/PngDecoder.h"
#include "core/TextureHolder.h"

namespace vorlane {

/// A source of one texture.
class TextureIO {
public:
    virtual ~TextureIO() = default;

    /// Empty until a texture has been loaded.
    virtual const Texture& get_texture() = 0;
    virtual const Texture& get_texture() const = 0;
};

namespace impl {
struct TextureInput;
}

/// Loads a texture of 32-bit floats. A load that fails leaves the previous texture in place.
class TextureInput : public TextureIO {
public:
    explicit TextureInput(const void* command_queue);

    const Texture& get_texture() override;
    const Texture& get_texture() const override;

    /// Decodes a picture file, top row first. Integer samples are divided by 256 or 65,536, so white is a little below
    /// 1; stored LUT files rely on that.
    virtual Error load_from_image(const std::vector<uint8_t>& bytes);
    virtual Error load_from_image(const uint8_t* bytes, size_t length);
    /// Decodes a PNG file as `load_from_image` does, but within these limits and through `decode_png`, which takes
    /// from the file only what its pixels need.
    Error load_from_png(const std::vector<uint8_t>& bytes, const PngLimits& limits);

    /// Takes four floats for each texel, x fastest. Every other way to load ends in the pointer form with a depth.
    virtual Error load_from_data(const std::vector<float>& data, size_t width, size_t height, size_t depth);
    virtual Error load_from_data(const std::vector<float>& data, size_t width, size_t height);
    virtual Error load_from_data(const float* data, size_t width, size_t height, size_t depth);
    virtual Error load_from_data(const float* data, size_t width, size_t height);

private:
    std::shared_ptr<impl::TextureInput> impl_;
};

/// Loads the rest of the stream as a picture file. Throws `std::ios_base::failure` with the error's message.
std::istream& operator>>(std::istream& stream, TextureInput& input);

}  // namespace vorlane
