#pragma once

#include <memory>
#include <string>

#include "core/Kernel.h"

namespace vorlane {

namespace impl {
struct FilterImlp;
}

/// A chain of kernels and nested filters that runs from a source texture into a destination texture.
class Filter : public std::enable_shared_from_this<Filter> {
public:
    using KernelItem = std::shared_ptr<Kernel>;
    using FilterItem = std::shared_ptr<Filter>;

    explicit Filter(const void* command_queue, Texture source = nullptr, Texture destination = nullptr,
                    bool wait_until_completed = Command::WAIT_UNTIL_COMPLETED, const std::string& library_path = {});
    virtual ~Filter() = default;

    /// `in_place` is handed to a nested filter's `process`; it means nothing for a kernel.
    Filter& add(KernelItem kernel, bool enabled = true, bool in_place = false);
    Filter& add(FilterItem filter, bool enabled = true, bool in_place = false);

    /// Runs the items that are enabled and not neutral, or copies the source if there are none. In place, all of them
    /// write the destination; otherwise they alternate between two intermediate textures.
    virtual Filter& process(bool in_place);
    virtual Filter& process(const Texture& source, const Texture& destination, bool in_place);
    virtual Filter& process() { return process(false); }
    Filter& process(const Texture& source, const Texture& destination) { return process(source, destination, false); }

    /// True when a run would only copy the source.
    bool is_neutral() const;

    virtual const Texture& get_source() const;
    virtual const Texture& get_destination() const;
    virtual void set_source(const Texture& source);
    virtual void set_destination(const Texture& destination);

    const void* get_command_queue() const;
    std::string get_name() const { return name.empty() ? "vorlane::Filter" : name; }

    /// Of the first item that holds this very object, or -1.
    int get_index_of(const KernelItem& kernel) const;
    int get_index_of(const FilterItem& filter) const;

    /// False for an item that is not in the chain.
    bool is_enable(int index) const;
    bool is_enable(const KernelItem& kernel) const { return is_enable(get_index_of(kernel)); }
    bool is_enable(const FilterItem& filter) const { return is_enable(get_index_of(filter)); }

    /// Returns whether the item is in the chain.
    bool set_enable(int index, bool enabled);
    bool set_enable(const KernelItem& kernel, bool enabled) { return set_enable(get_index_of(kernel), enabled); }
    bool set_enable(const FilterItem& filter, bool enabled) { return set_enable(get_index_of(filter), enabled); }

    /// The item's kernel, which is empty for a nested filter.
    nonstd::expected<KernelItem, Error> get_item_at(int index) const;

    std::string name;

private:
    std::shared_ptr<impl::FilterImlp> impl_;
};

}  // namespace vorlane
