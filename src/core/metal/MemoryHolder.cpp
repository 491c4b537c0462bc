#include "core/metal/MemoryHolder.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace vorlane::metal {
namespace {

native::Buffer allocate(const void* command_queue, const void* data, size_t length) {
    try {
        const auto& queue = native::Queue::of(command_queue);
        if (length > 0) {
            return data ? native::Buffer::with_bytes(queue, data, length) : native::Buffer::allocate(queue, length);
        }
    } catch (const native::DriverError&) {
        // Reported below, like a length of 0.
    }
    throw std::runtime_error("Device memory could not be allocated with size: " + std::to_string(length));
}

native::Buffer borrow(const void* command_queue, const void* device_memory) {
    if (!device_memory) throw std::runtime_error("Device memory could not bind with device handler object");
    return native::Buffer::borrow(native::Queue::of(command_queue), device_memory);
}

template <class Wrap, class Bytes>
std::shared_ptr<MemoryHolder> over_host_memory(Wrap wrap, const void* command_queue, Bytes* bytes, size_t length) {
    std::shared_ptr<MemoryHolder> holder;
    run_on_gpu([&] {
        holder =
            std::make_shared<MemoryHolder>(command_queue, wrap(native::Queue::of(command_queue), bytes, length), false);
    });
    return holder;
}

}  // namespace

MemoryHolder::MemoryHolder(const void* command_queue, const void* data, size_t length, MemoryDesc::MemFlags flags)
    : MemoryHolder(command_queue, allocate(command_queue, data, length), flags & MemoryDesc::private_memory) {}

MemoryHolder::MemoryHolder(const void* command_queue, const void* device_memory)
    : MemoryHolder(command_queue, borrow(command_queue, device_memory), false) {}

MemoryHolder::MemoryHolder(const void* command_queue, native::Buffer buffer, bool is_private)
    : Context(command_queue), buffer_(std::move(buffer)), handle_(buffer_.handle()), is_private_(is_private) {}

std::shared_ptr<MemoryHolder> MemoryHolder::reading(const void* command_queue, const void* bytes, size_t length) {
    return over_host_memory(native::Buffer::reading_host_memory, command_queue, bytes, length);
}

std::shared_ptr<MemoryHolder> MemoryHolder::writing(const void* command_queue, void* bytes, size_t length) {
    return over_host_memory(native::Buffer::writing_host_memory, command_queue, bytes, length);
}

void MemoryHolder::synchronize() const {
    run_on_gpu([this] { buffer_.synchronize(); });
}

Error MemoryHolder::get_contents(std::vector<uint8_t>& bytes) const {
    bytes.resize(get_length());
    return get_contents(bytes.data(), bytes.size());
}

Error MemoryHolder::get_contents(void* destination, size_t length) const {
    if (is_private_) return Error(CommonError::NO_PERMISSION, error_string("Device memory object is private"));
    if (!destination || get_length() > length) {
        return Error(CommonError::OUT_OF_RANGE, error_string("Device memory length greater then buffer allocated"));
    }
    return try_on_gpu([&] { buffer_.read(destination); });
}

}  // namespace vorlane::metal
