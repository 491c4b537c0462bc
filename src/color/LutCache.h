#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "core/StreamSpace.h"

namespace vorlane {

/// Keeps LUTs on the GPU for the life of the process. Any thread may use it. `Origin` says where a LUT's nodes came
/// from.
template <class Lut, class Origin>
class LutCache {
public:
    void invalidate() {
        const std::scoped_lock lock(mutex_);
        luts_.clear();
    }

protected:
    /// The caches' hashes are sums, which two requests can share: two queues need only lie at the wrong distance. So
    /// the hash is no more than a part of the key.
    struct Key {
        uint64_t hash;
        const void* command_queue;
        std::string space_id;
        VRLN_TransformDirection direction;
        Origin origin;

        auto operator<=>(const Key&) const = default;
    };

    /// Other callers wait while `make` runs, so that no LUT is made twice, and `make` may use what a derived cache
    /// keeps beside its LUTs. An empty result is not remembered.
    std::shared_ptr<Lut> find_or_make(const Key& key, const auto& make) {
        const std::scoped_lock lock(mutex_);
        if (const auto found = luts_.find(key); found != luts_.end()) return found->second;
        std::shared_ptr<Lut> lut = make();
        if (lut) luts_.emplace(key, lut);
        return lut;
    }

private:
    std::mutex mutex_;
    std::map<Key, std::shared_ptr<Lut>> luts_;
};

}  // namespace vorlane
