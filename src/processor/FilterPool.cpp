/*
 * Keeps film filters for reuse, in one pool for each command queue. A borrower gets an idle
 * filter, marked busy until it is returned, or a new one that joins the pool. The cache's mutex
 * guards the pools and the busy flags alike, so the pools must be reached through the cache.
 */
#include "processor/FilterPool.h"

#include <algorithm>

#include "core/Log.h"

namespace vorlane::processor {

filter_pool::filter_pool(const void* command_queue, const State& state)
    : command_queue_(command_queue),
      items_{std::make_shared<filter_item>(false, std::make_shared<Film>(command_queue, state))} {}

std::shared_ptr<Film> filter_pool::get_next_free_filter() {
    for (const auto& item : items_) {
        if (item->busy) continue;
        item->busy = true;
        log::print(" *** GET next free filter from pool[%i]: %p", size(), static_cast<void*>(item->film_filter.get()));
        return item->film_filter;
    }
    // With one filter in the pool and two borrowers at once, the second ends up here and the pool
    // grows to two. Returning a filter does not shrink it.
    const auto film = std::make_shared<Film>(command_queue_);
    items_.push_back(std::make_shared<filter_item>(true, film));
    log::print(" *** GET new filter from pool[%i]: %p", size(), static_cast<void*>(film.get()));
    return film;
}

bool filter_pool::return_command_queue(const std::shared_ptr<Film>& film) {
    for (const auto& item : items_) {
        // Only a busy item matches, so returning the same filter twice gives false the second
        // time.
        if (!item->busy || item->film_filter != film) continue;
        log::print(" *** RETURN a filter from pool[%i]: %p", size(), static_cast<void*>(film.get()));
        item->busy = false;
        return true;
    }
    return false;
}

std::shared_ptr<Film> cache::acquire(const void* command_queue, const State& state) {
    // Held while a filter is being built, too, so other borrowers wait for that.
    const std::lock_guard lock(mutex_);
    if (!pools_.contains(command_queue)) {
        pools_.emplace(command_queue, std::make_shared<filter_pool>(command_queue, state));
    }
    return pools_.at(command_queue)->get_next_free_filter();
}

bool cache::return_filter(const std::shared_ptr<Film>& film) {
    const std::lock_guard lock(mutex_);
    // An empty pointer is treated like an unknown queue and gives false.
    const auto pool = film ? pools_.find(film->get_command_queue()) : pools_.end();
    return pool != pools_.end() && pool->second->return_command_queue(film);
}

void cache::clear() {
    const std::lock_guard lock(mutex_);
    // A lent filter lives on through its borrower's pointer, but its pool has forgotten it:
    // returning it later gives false.
    pools_.clear();
}

bool cache::has_in_progress() {
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(
        pools_, [](const auto& pool) { return std::ranges::any_of(pool.second->get_pools(), &filter_item::busy); });
}

}  // namespace vorlane::processor
