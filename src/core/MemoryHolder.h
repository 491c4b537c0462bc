#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Error.h"

namespace vorlane {

class MemoryHolder;
using Memory = std::shared_ptr<MemoryHolder>;

struct MemoryDesc {
    /// Bits shared by buffers and textures. Only `private_memory` has an effect: such a buffer cannot be read back.
    enum MemFlags : uint32_t { read_write = 1, read_only = 2, sampled = 4, private_memory = 8 };

    /// What the pointer that comes with the description is.
    enum class MemType : int32_t { host = 0, device = 1 };

    size_t length = 0;
    MemType type = MemType::host;

    Memory make(const void* command_queue, const void* from_memory = nullptr) const;
};

/// A GPU buffer. The factories throw `std::runtime_error` and never return an empty pointer.
class MemoryHolder : public std::enable_shared_from_this<MemoryHolder> {
public:
    /// A new buffer, filled from `data` unless that is null.
    static Memory Make(const void* command_queue, const void* data, size_t length,
                       MemoryDesc::MemFlags flags = MemoryDesc::read_write);
    static Memory Make(const void* command_queue, size_t length);
    static Memory Make(const void* command_queue, std::vector<uint8_t> bytes);

    /// Borrows a native buffer, which its owner must keep alive.
    static Memory Make(const void* command_queue, const void* device_memory);

    static Memory Make(const void* command_queue, const void* from_memory, const MemoryDesc& desc);

    virtual ~MemoryHolder() = default;

    virtual size_t get_length() const = 0;

    /// The native buffer.
    virtual const void* get_memory() const = 0;
    virtual void* get_memory() = 0;

    /// The address of the field that holds the native buffer, not of the contents.
    virtual const void* get_pointer() const = 0;
    virtual void* get_pointer() = 0;

    virtual Error get_contents(std::vector<uint8_t>& bytes) const = 0;
    virtual Error get_contents(void* destination, size_t length) const = 0;
};

}  // namespace vorlane
