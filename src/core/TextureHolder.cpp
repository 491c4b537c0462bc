/*
 * Turns texture descriptions and native textures into Metal texture holders and reduces
 * construction failures to one exception type. TextureDesc::make goes to the first
 * TextureHolder::Make, and both Make forms end in make_holder, which does the logging and
 * translating. Equality and hash use the same seven fields, so equal descriptions hash alike.
 */
#include "core/TextureHolder.h"

#include <stdexcept>
#include <tuple>

#include "core/Log.h"
#include "core/metal/TextureHolder.h"

namespace vorlane {
namespace {

template <class... Arguments>
Texture make_holder(const Arguments&... arguments) {
    try {
        return std::make_shared<metal::TextureHolder>(arguments...);
    } catch (const texture::memory_exception& exception) {
        // This type does not derive from std::runtime_error, so without a handler of its own it
        // would reach the last one and lose its text.
        log::error(true, "TextureHolder::Make: memory error: %s", exception.what());
        throw;
    } catch (const std::runtime_error& exception) {
        log::error(true, "TextureHolder::Make: %s", exception.what());
        throw texture::memory_exception(exception.what());
    } catch (...) {
        log::error(true, "TextureHolder::Make: unknown error");
        throw texture::memory_exception();
    }
}

auto compared_fields(const TextureDesc& desc) {
    // The tuple holds references, so it must not outlive `desc`.
    return std::tie(desc.width, desc.height, desc.depth, desc.channels, desc.pixel_format, desc.type, desc.mem_flags);
}

}  // namespace

TextureDesc TextureDesc::of_size(size_t width, size_t height, size_t depth) {
    // Depth decides first: 256x1x1 is i1d, but 256x1x4 is i3d.
    const Type type = depth > 1 ? Type::i3d : height == 1 ? Type::i1d : Type::i2d;
    return {.width = width, .height = height, .depth = depth, .type = type};
}

TextureDesc TextureDesc::low_res() const {
    TextureDesc desc = *this;
    desc.pixel_format = config::low_res_pixel_format;
    desc.mem_flags = MemoryDesc::private_memory;
    return desc;
}

bool TextureDesc::operator==(const TextureDesc& other) const {
    return compared_fields(*this) == compared_fields(other);
}

uint64_t TextureDesc::get_hash() const {
    // The places overlap: a height of 1,000 adds as much as a width of 1, so a lookup still needs
    // operator==.
    return depth * 10'000'000'000 + width * 10'000'000 + height * 10'000 + static_cast<uint64_t>(type) * 1'000 +
           static_cast<uint64_t>(pixel_format) * 100 + mem_flags * 10 + channels;
}

Texture TextureDesc::make(const void* command_queue, const float* from_memory) const {
    return TextureHolder::Make(command_queue, *this, from_memory);
}

Texture TextureHolder::Make(const void* command_queue, const TextureDesc& desc, const float* from_memory,
                            bool is_device_buffer) {
    return make_holder(command_queue, desc, from_memory, is_device_buffer);
}

Texture TextureHolder::Make(const void* command_queue, const void* native_texture) {
    return make_holder(command_queue, native_texture);
}

}  // namespace vorlane
