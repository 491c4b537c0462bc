/*
 * Runs a list of kernels and nested filters one after the other, each reading what the one before
 * it wrote. `process` first picks the items that have work, then chooses a target texture for
 * each, and ends with a copy if the result is not yet in the destination. Textures, flags and
 * items live in one shared state, so a copied `Filter` works on the same chain.
 */
#include "core/Filter.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vorlane {
namespace impl {

struct Item {
    Filter::KernelItem kernel;
    Filter::FilterItem filter;
    bool enabled;
    bool in_place;

    // An item is added with either a kernel or a filter. One whose pointers are both empty has no
    // work, so `run`, which is called only on items with work, never meets it.
    bool has_work() const { return enabled && (kernel ? !kernel->is_neutral() : filter && !filter->is_neutral()); }

    void run(const Texture& source, const Texture& destination) const {
        if (kernel) {
            kernel->process(source, destination);
        } else {
            filter->process(source, destination, in_place);
        }
    }
};

struct FilterImlp {
    const void* queue;
    Texture source;
    Texture destination;
    bool wait;
    std::string library_path;
    std::vector<Item> items{};

    bool holds(int index) const { return index >= 0 && index < std::ssize(items); }

    template <class Pointer>
    int index_of(const Pointer& object, Pointer Item::*member) const {
        const auto found = std::ranges::find(items, object, member);
        // An empty `object` must give -1: kernel items have an empty `filter`, so the search would
        // stop at the first of them.
        return object && found != items.end() ? static_cast<int>(found - items.begin()) : -1;
    }

    /// Like the smaller of the source and the destination.
    Texture make_intermediate(std::string label) const {
        TextureDesc desc = (source->get_length() < destination->get_length() ? source : destination)->get_desc();
        desc.label = std::move(label);
        desc.mem_flags = MemoryDesc::private_memory;
        return desc.make(queue);
    }
};

}  // namespace impl

Filter::Filter(const void* command_queue, Texture source, Texture destination, bool wait_until_completed,
               const std::string& library_path)
    : impl_(new impl::FilterImlp{command_queue, std::move(source), std::move(destination), wait_until_completed,
                                 library_path}) {}

Filter& Filter::add(KernelItem kernel, bool enabled, bool in_place) {
    impl_->items.push_back({std::move(kernel), nullptr, enabled, in_place});
    return *this;
}

Filter& Filter::add(FilterItem filter, bool enabled, bool in_place) {
    impl_->items.push_back({nullptr, std::move(filter), enabled, in_place});
    return *this;
}

Filter& Filter::process(bool in_place) {
    const Texture source = impl_->source;
    const Texture destination = impl_->destination;
    // An empty chain without a destination is left alone, but a chain with items throws below,
    // even when all of them are disabled.
    if (!source || (!destination && impl_->items.empty())) return *this;
    if (!destination) throw std::runtime_error("Filter[" + get_name() + "] has no destination");

    std::vector<impl::Item> work;
    std::ranges::copy_if(impl_->items, std::back_inserter(work), &impl::Item::has_work);
    const bool alike = source->get_desc() == destination->get_desc();

    std::array<Texture, 2> ping_pong;
    Texture current = source;
    for (size_t k = 0; k < work.size(); ++k) {
        // Unless in place, only the last item may write the destination directly, and only if the
        // descriptions match and it does not read that same texture. Three items then go source,
        // ping, pong, destination; with unlike descriptions the third writes ping again and the
        // copy below follows.
        const bool writes_result = k + 1 == work.size() && alike && current != destination;
        Texture target = in_place || writes_result ? destination : ping_pong[k % 2];
        if (!target) {
            const char* role = k % 2 == 0 ? "] ping texture" : "] pong texture";
            target = ping_pong[k % 2] = impl_->make_intermediate("Filter[" + get_name() + role);
        }
        work[k].run(current, target);
        current = target;
    }
    // Also taken when no item had work, since `current` is then still the source.
    if (current != destination) {
        PassKernel(impl_->queue, current, destination, impl_->wait, impl_->library_path).process();
    }
    return *this;
}

// The textures stay set after the run. An override of the setters must still store them here,
// since `process` reads the stored ones and does not ask the getters.
Filter& Filter::process(const Texture& source, const Texture& destination, bool in_place) {
    set_source(source);
    set_destination(destination);
    return process(in_place);
}

bool Filter::is_neutral() const { return std::ranges::none_of(impl_->items, &impl::Item::has_work); }

const Texture& Filter::get_source() const { return impl_->source; }

const Texture& Filter::get_destination() const { return impl_->destination; }

void Filter::set_source(const Texture& source) { impl_->source = source; }

void Filter::set_destination(const Texture& destination) { impl_->destination = destination; }

const void* Filter::get_command_queue() const { return impl_->queue; }

int Filter::get_index_of(const KernelItem& kernel) const { return impl_->index_of(kernel, &impl::Item::kernel); }

int Filter::get_index_of(const FilterItem& filter) const { return impl_->index_of(filter, &impl::Item::filter); }

bool Filter::is_enable(int index) const { return impl_->holds(index) && impl_->items[index].enabled; }

bool Filter::set_enable(int index, bool enabled) {
    if (!impl_->holds(index)) return false;
    impl_->items[index].enabled = enabled;
    return true;
}

nonstd::expected<Filter::KernelItem, Error> Filter::get_item_at(int index) const {
    // A bad index is an error, to tell it from the empty pointer that a nested filter gives.
    if (!impl_->holds(index)) return nonstd::make_unexpected(Error(CommonError::OUT_OF_RANGE));
    return impl_->items[index].kernel;
}

}  // namespace vorlane
