#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/Error.h"
#include "core/MemoryHolder.h"

namespace vorlane {

namespace texture {

/// Ends every failed attempt to get memory for a texture, be it at its making or at its first use.
class memory_exception : public std::exception {
public:
    explicit memory_exception(std::string text = "Texture GPU memory allocation error") : text_(std::move(text)) {}
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string text_;
};

}  // namespace texture

class TextureHolder;
using Texture = std::shared_ptr<TextureHolder>;

struct TextureDesc {
    enum class PixelFormat : int32_t { rgba16float, rgba32float, rgba8uint, rgba16uint, rgba32uint };
    enum class Type : int32_t { i1d, i2d, i3d };

    size_t width = 0;
    size_t height = 0;
    size_t depth = 1;
    size_t channels = 4;
    PixelFormat pixel_format = PixelFormat::rgba32float;
    Type type = Type::i2d;
    uint32_t mem_flags = MemoryDesc::read_write;
    std::string label{};  ///< for diagnostics; neither compared nor hashed

    /// 32-bit floats of that size, with as few dimensions as the size allows.
    static TextureDesc of_size(size_t width, size_t height, size_t depth);

    /// The same size as a private working texture in `config::low_res_pixel_format`.
    TextureDesc low_res() const;

    bool operator==(const TextureDesc& other) const;

    /// Packs the fields into decimal places; not unique.
    uint64_t get_hash() const;

    Texture make(const void* command_queue, const float* from_memory = nullptr) const;
};

/// A GPU texture. The factories log and throw `texture::memory_exception`, and never return an empty pointer.
class TextureHolder : public std::enable_shared_from_this<TextureHolder> {
public:
    /// `from_memory` is null, or texels in the texture's own format, or with `is_device_buffer` a native buffer of
    /// such texels.
    static Texture Make(const void* command_queue, const TextureDesc& desc, const float* from_memory = nullptr,
                        bool is_device_buffer = false);

    /// Shares a native texture.
    static Texture Make(const void* command_queue, const void* native_texture);

    virtual ~TextureHolder() = default;

    /// The native texture.
    virtual const void* get_memory() const = 0;
    virtual void* get_memory() = 0;

    /// Waits for the queue and reads a texture of 32-bit floats back.
    virtual Error get_contents(std::vector<float>& values) const = 0;
    virtual Error get_contents(void* destination, size_t length) const = 0;

    /// Copies a texture of 32-bit floats into a native buffer, without waiting.
    virtual Error copy_to_device(void* buffer) const = 0;

    virtual size_t get_width() const = 0;
    virtual size_t get_height() const = 0;
    virtual size_t get_depth() const = 0;
    virtual size_t get_channels() const = 0;
    /// In bytes.
    virtual size_t get_length() const = 0;
    virtual TextureDesc::PixelFormat get_pixel_format() const = 0;
    virtual TextureDesc::Type get_type() const = 0;
    virtual TextureDesc get_desc() const = 0;
};

namespace config {

/// The format of the reduced working textures of the blurs and the optical effects.
inline constexpr TextureDesc::PixelFormat low_res_pixel_format = TextureDesc::PixelFormat::rgba16float;

}  // namespace config
}  // namespace vorlane
