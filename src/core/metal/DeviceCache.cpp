#include "core/metal/DeviceCache.h"

#include <array>
#include <list>
#include <mutex>
#include <vector>

#include "native/Device.h"

namespace vorlane::metal {
namespace {

/// The queues of one device.
class VorlaneMTLDeviceCacheItem_ {
public:
    explicit VorlaneMTLDeviceCacheItem_(void* device) : gpuDevice(device) {}

    void* getNextFreeCommandQueue() {
        const std::lock_guard lock(commandQueueCacheLock);
        for (Entry& entry : commandQueueCache) {
            if (entry.in_use) continue;
            // Made at first need, so that a device that nobody renders on costs no context.
            if (!entry.queue) entry.queue = native::make_command_queue(gpuDevice);
            entry.in_use = entry.queue != nullptr;
            return entry.queue;
        }
        return nullptr;
    }

    void returnCommandQueue(const void* queue) {
        const std::lock_guard lock(commandQueueCacheLock);
        for (Entry& entry : commandQueueCache) {
            if (entry.queue == queue) entry.in_use = false;
        }
    }

    void* const gpuDevice;

private:
    struct Entry {
        bool in_use = false;
        void* queue = nullptr;
    };

    std::array<Entry, 16> commandQueueCache;
    std::mutex commandQueueCacheLock;
};

/// The items of the devices. Until a device is found, every call looks again: a driver that is still setting itself
/// up may have none to give yet. Items are never removed, so pointers to them stay valid.
class MTLDeviceCache {
public:
    static MTLDeviceCache& deviceCache() {
        static MTLDeviceCache cache;
        return cache;
    }

    std::vector<VorlaneMTLDeviceCacheItem_*> items() {
        const std::lock_guard lock(mutex_);
        if (deviceCaches.empty()) {
            for (void* device : native::copy_all_devices()) deviceCaches.emplace_back(device);
        }
        std::vector<VorlaneMTLDeviceCacheItem_*> items;
        for (auto& item : deviceCaches) items.push_back(&item);
        return items;
    }

    VorlaneMTLDeviceCacheItem_* find(uint64_t registry_id) {
        for (auto* item : items()) {
            if (native::registry_id(item->gpuDevice) == registry_id) return item;
        }
        return nullptr;
    }

private:
    std::mutex mutex_;
    std::list<VorlaneMTLDeviceCacheItem_> deviceCaches;
};

}  // namespace

std::vector<void*> gpu_device_cache::get_device_list(int) const {
    std::vector<void*> devices;
    for (const auto* item : MTLDeviceCache::deviceCache().items()) devices.push_back(item->gpuDevice);
    return devices;
}

void* gpu_device_cache::get_device(uint64_t registry_id) const {
    const auto* item = MTLDeviceCache::deviceCache().find(registry_id);
    return item ? item->gpuDevice : nullptr;
}

void* gpu_device_cache::get_default_device() const {
    const auto items = MTLDeviceCache::deviceCache().items();
    return items.empty() ? nullptr : items.front()->gpuDevice;
}

void* gpu_device_cache::get_command_queue(uint64_t registry_id) const {
    auto* item = MTLDeviceCache::deviceCache().find(registry_id);
    return item ? item->getNextFreeCommandQueue() : nullptr;
}

void* gpu_device_cache::get_default_command_queue() const {
    return get_command_queue(native::registry_id(get_default_device()));
}

void gpu_device_cache::return_command_queue(const void* queue) const {
    for (auto* item : MTLDeviceCache::deviceCache().items()) item->returnCommandQueue(queue);
}

}  // namespace vorlane::metal
