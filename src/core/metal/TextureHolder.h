#pragma once

#include "core/TextureHolder.h"
#include "core/metal/Context.h"
#include "native/Texture.h"

namespace vorlane::metal {

struct TextureItem {
    uint64_t hash;
    std::shared_ptr<native::Texture> texture;
};

class TextureHolder : public vorlane::TextureHolder, public Context {
public:
    TextureHolder(const void* command_queue, const TextureDesc& desc, const void* from_memory, bool is_device_buffer);
    /// A null texture gives a holder without texels, which can be neither bound nor read.
    TextureHolder(const void* command_queue, const void* native_texture);

    const void* get_memory() const override { return item_.texture.get(); }
    void* get_memory() override { return item_.texture.get(); }

    Error get_contents(std::vector<float>& values) const override;
    Error get_contents(void* destination, size_t length) const override;
    Error copy_to_device(void* buffer) const override;

    size_t get_width() const override { return desc_.width; }
    size_t get_height() const override { return desc_.height; }
    size_t get_depth() const override { return desc_.depth; }
    size_t get_channels() const override { return desc_.channels; }
    size_t get_length() const override;
    TextureDesc::PixelFormat get_pixel_format() const override { return desc_.pixel_format; }
    TextureDesc::Type get_type() const override { return desc_.type; }
    TextureDesc get_desc() const override { return desc_; }

private:
    Error check_format() const;
    Error check_fits(size_t length) const;

    TextureDesc desc_;
    TextureItem item_{};
};

}  // namespace vorlane::metal
