#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <mutex>

#include "native/Queue.h"

namespace vorlane::native {

/// Keeps the memory of dropped buffers for the next buffer of the same length, since a pass into fresh memory takes
/// many times as long as one into used memory. A block returns only to the queue that it came from, whose order makes
/// that safe while work on it is still pending.
class Recycler {
public:
    static Recycler& instance();

    /// A driver's buffer with undefined contents.
    void* take(const Queue& queue, size_t length);
    void give_back(const Queue& queue, void* memory, size_t length);

    /// Runs a driver call that returns its status. If memory has run out, frees all that is kept and tries once more;
    /// then throws as the status demands.
    void make_room_for(const char* action, const std::function<int()>& call);

    size_t spare_bytes();

private:
    struct Block {
        const Queue* queue;
        void* memory;
        size_t length;
    };

    void* take_spare(const Queue& queue, size_t length);
    void count_fresh(size_t length);
    void free_all_spares();

    std::mutex mutex_;
    std::list<Block> spares_;  ///< the most recently used first
    size_t spare_bytes_ = 0;
    size_t used_bytes_ = 0;
    size_t peak_used_bytes_ = 0;
};

}  // namespace vorlane::native
