/*
 * Routes every way of making a buffer to the Metal implementation, so callers see only the
 * abstract type. Overloads that take a length create a buffer, while the one with a lone pointer
 * wraps a native buffer.
 */
#include "core/MemoryHolder.h"

#include "core/metal/MemoryHolder.h"

namespace vorlane {

Memory MemoryDesc::make(const void* command_queue, const void* from_memory) const {
    return MemoryHolder::Make(command_queue, from_memory, *this);
}

Memory MemoryHolder::Make(const void* command_queue, const void* data, size_t length, MemoryDesc::MemFlags flags) {
    return std::make_shared<metal::MemoryHolder>(command_queue, data, length, flags);
}

Memory MemoryHolder::Make(const void* command_queue, size_t length) { return Make(command_queue, nullptr, length); }

Memory MemoryHolder::Make(const void* command_queue, std::vector<uint8_t> bytes) {
    return Make(command_queue, bytes.data(), bytes.size());
}

Memory MemoryHolder::Make(const void* command_queue, const void* device_memory) {
    return std::make_shared<metal::MemoryHolder>(command_queue, device_memory);
}

// The type decides what the pointer means: host memory is read for desc.length bytes, and a null
// pointer leaves the new buffer unfilled; for a device buffer the length is ignored.
Memory MemoryHolder::Make(const void* command_queue, const void* from_memory, const MemoryDesc& desc) {
    if (desc.type == MemoryDesc::MemType::host) return Make(command_queue, from_memory, desc.length);
    return Make(command_queue, from_memory);
}

}  // namespace vorlane
