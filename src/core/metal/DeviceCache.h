#pragma once

#include <cstdint>
#include <vector>

namespace vorlane::metal {

/// The back end of `vorlane::gpu_device_cache`. All objects share the one pool of the process.
class gpu_device_cache {
public:
    std::vector<void*> get_device_list(int kinds) const;
    void* get_device(uint64_t registry_id) const;
    void* get_default_device() const;
    void* get_command_queue(uint64_t registry_id) const;
    void* get_default_command_queue() const;
    void return_command_queue(const void* queue) const;
};

}  // namespace vorlane::metal
