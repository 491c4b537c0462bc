#include "core/metal/CommandEncoder.h"

#include <stdexcept>

#include "core/SpaceBlock.h"
#include "core/metal/MemoryHolder.h"

namespace vorlane::metal {

void CommandEncoder::set(const Texture& texture, int index) {
    native::Encoder& encoder = encoder_or_throw("Unable to pass texture to null kernel");
    const auto* bound = static_cast<const native::Texture*>(texture ? texture->get_memory() : nullptr);
    if (!bound) throw std::runtime_error(message_string("Unable to pass an empty texture at index %d", index));
    encoder.set_texture(*bound, index);
}

void CommandEncoder::set(const Memory& buffer, int index) {
    native::Encoder& encoder = encoder_or_throw("Unable to pass buffer to null kernel");
    if (!buffer) throw std::runtime_error(message_string("Unable to pass an empty buffer at index %d", index));
    encoder.set_buffer(dynamic_cast<const MemoryHolder&>(*buffer).buffer(), index);
}

void CommandEncoder::set(const void* bytes, size_t length, int index) {
    encoder_or_throw("Unable to pass bytes to null kernel").set_bytes(bytes, length, index);
}

void CommandEncoder::set(const _VRLN_StreamSpace_& space, int index) {
    SpaceBlock<480> block;
    block.put(0, space.type);
    block.put(4, space.expandable);
    block.put(16, space.transform_func.is_identity);
    block.put(80, space.transform_func.forward_matrix);
    block.put(208, space.transform_func.inverse_matrix);
    block.put_curves(288, space.transform_func);
    block.put(368, space.transform_lut.is_identity);
    block.put_lut(376, space.transform_lut.forward);
    block.put_lut(400, space.transform_lut.inverse);
    set(block.data(), block.size(), index);
}

native::Encoder& CommandEncoder::encoder_or_throw(const char* complaint) const {
    if (!encoder_) throw std::runtime_error(complaint);
    return *encoder_;
}

}  // namespace vorlane::metal
