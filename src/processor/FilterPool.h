#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "core/Singleton.h"
#include "processor/Film.h"

namespace vorlane::processor {

struct filter_item {
    bool busy;
    std::shared_ptr<Film> film_filter;
};

/// The film filters of one command queue. It has no lock of its own.
class filter_pool {
public:
    filter_pool(const void* command_queue, const State& state);

    /// An idle filter or, when all are lent out, a new one with the default state.
    std::shared_ptr<Film> get_next_free_filter();

    /// Whether the filter was lent out by this pool.
    bool return_command_queue(const std::shared_ptr<Film>& film);

    const std::vector<std::shared_ptr<filter_item>>& get_pools() const { return items_; }

private:
    int size() const { return static_cast<int>(items_.size()); }

    const void* command_queue_;
    std::vector<std::shared_ptr<filter_item>> items_;
};

/// Lends ready-made film filters to any thread. Reach it through `Singleton`.
class cache {
public:
    /// The state only builds a queue's first filter; the borrower feeds its own.
    std::shared_ptr<Film> acquire(const void* command_queue, const State& state);

    /// Whether the filter was lent out.
    bool return_filter(const std::shared_ptr<Film>& film);

    void clear();

    /// Whether any filter is lent out.
    bool has_in_progress();

private:
    std::map<const void*, std::shared_ptr<filter_pool>> pools_;
    std::mutex mutex_;
};

}  // namespace vorlane::processor
