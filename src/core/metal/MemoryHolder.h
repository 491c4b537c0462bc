#pragma once

#include "core/MemoryHolder.h"
#include "core/metal/Context.h"
#include "native/Buffer.h"

namespace vorlane::metal {

class MemoryHolder : public vorlane::MemoryHolder, public Context {
public:
    MemoryHolder(const void* command_queue, const void* data, size_t length, MemoryDesc::MemFlags flags);
    MemoryHolder(const void* command_queue, const void* device_memory);
    MemoryHolder(const void* command_queue, native::Buffer buffer, bool is_private);

    /// Host memory for kernels to read or to write where it lies. Dropping the holder waits for them.
    static std::shared_ptr<MemoryHolder> reading(const void* command_queue, const void* bytes, size_t length);
    static std::shared_ptr<MemoryHolder> writing(const void* command_queue, void* bytes, size_t length);

    /// Waits until what kernels wrote has reached the host's memory.
    void synchronize() const;

    const native::Buffer& buffer() const { return buffer_; }

    size_t get_length() const override { return buffer_.length(); }
    const void* get_memory() const override { return handle_; }
    void* get_memory() override { return handle_; }
    const void* get_pointer() const override { return &handle_; }
    void* get_pointer() override { return &handle_; }
    Error get_contents(std::vector<uint8_t>& bytes) const override;
    Error get_contents(void* destination, size_t length) const override;

private:
    native::Buffer buffer_;
    void* handle_;
    bool is_private_;
};

}  // namespace vorlane::metal
