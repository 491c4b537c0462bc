#include "core/metal/TextureHolder.h"

#include <stdexcept>

namespace vorlane::metal {
namespace {

// Both sides number their formats and types alike.
static_assert(static_cast<int>(TextureDesc::PixelFormat::rgba32uint) ==
              static_cast<int>(native::PixelFormat::rgba32uint));
static_assert(static_cast<int>(TextureDesc::Type::i3d) == static_cast<int>(native::TextureType::type3D));

size_t bytes_per_component(const TextureDesc& desc) {
    return native::bytes_per_component(static_cast<native::PixelFormat>(desc.pixel_format));
}

bool length_overflows(const TextureDesc& desc) {
    size_t length = bytes_per_component(desc);
    for (const size_t factor : {desc.width, desc.height, desc.depth, desc.channels}) {
        if (__builtin_mul_overflow(length, factor, &length)) return true;
    }
    return false;
}

std::shared_ptr<native::Texture> make_native(const Context& context, const TextureDesc& desc, const void* bytes) {
    if (desc.type < TextureDesc::Type::i1d || desc.type > TextureDesc::Type::i3d) {
        throw std::runtime_error("Unsupported texture type");
    }
    const bool possible = !length_overflows(desc) && desc.channels == 4;
    try {
        if (possible) {
            return std::make_shared<native::Texture>(context.queue(), static_cast<native::TextureType>(desc.type),
                                                     static_cast<native::PixelFormat>(desc.pixel_format), desc.width,
                                                     desc.height, desc.depth, bytes);
        }
    } catch (const native::DriverError&) {
        // Reported below, like an impossible description.
    }
    throw std::runtime_error("Unable to create texture");
}

}  // namespace

TextureHolder::TextureHolder(const void* command_queue, const TextureDesc& desc, const void* from_memory,
                             bool is_device_buffer)
    : Context(command_queue),
      desc_(desc),
      item_{desc.get_hash(), make_native(*this, desc, is_device_buffer ? nullptr : from_memory)} {
    if (!from_memory || !is_device_buffer) return;
    const native::Buffer& texels = item_.texture->buffer();
    const auto source = native::Buffer::borrow(queue(), from_memory);
    if (source.length() < texels.length()) throw std::runtime_error("Texture length greater then buffer length");
    run_on_gpu([&] {
        texels.copy_from(source, texels.length());
        queue().finish();
    });
}

TextureHolder::TextureHolder(const void* command_queue, const void* native_texture) : Context(command_queue) {
    if (!native_texture) return;
    item_.texture = static_cast<native::Texture*>(const_cast<void*>(native_texture))->shared_from_this();
    const native::TextureShape& shape = item_.texture->shape();
    desc_.width = shape.width;
    desc_.height = shape.height;
    desc_.depth = shape.depth;
    desc_.pixel_format = static_cast<TextureDesc::PixelFormat>(shape.format);
    desc_.type = static_cast<TextureDesc::Type>(item_.texture->type());
    item_.hash = desc_.get_hash();
}

size_t TextureHolder::get_length() const {
    return desc_.width * desc_.height * desc_.depth * desc_.channels * bytes_per_component(desc_);
}

Error TextureHolder::get_contents(std::vector<float>& values) const {
    values.resize(get_length() / sizeof(float));
    return get_contents(values.data(), get_length());
}

Error TextureHolder::get_contents(void* destination, size_t length) const {
    if (Error error = check_format()) return error;
    if (Error error = check_fits(destination ? length : 0)) return error;
    return try_on_gpu([&] { item_.texture->buffer().read(destination); });
}

Error TextureHolder::copy_to_device(void* buffer) const {
    if (Error error = check_format()) return error;
    if (!buffer) return Error(CommonError::OUT_OF_RANGE, "Target buffer isundefined");
    Error too_short;
    const Error failure = try_on_gpu([&] {
        const auto target = native::Buffer::borrow(queue(), buffer);
        too_short = check_fits(target.length());
        if (!too_short) target.copy_from(item_.texture->buffer(), item_.texture->buffer().length());
    });
    return failure ? failure : too_short;
}

Error TextureHolder::check_format() const {
    if (item_.texture && desc_.pixel_format == TextureDesc::PixelFormat::rgba32float) return Error();
    return Error(CommonError::NOT_SUPPORTED, "Texture should be rgba32float");
}

Error TextureHolder::check_fits(size_t length) const {
    // The two lengths differ when the description gives a size that the texture's type does not have.
    if (get_length() <= length && item_.texture->buffer().length() <= length) return Error();
    return Error(CommonError::OUT_OF_RANGE, "Texture length greater then buffer length");
}

}  // namespace vorlane::metal
