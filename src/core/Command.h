#pragma once

#include <memory>

#include "core/TextureHolder.h"

namespace vorlane {

namespace metal {
class Command;
}

/// Anything that is bound to one native command queue.
class Command : public std::enable_shared_from_this<Command> {
public:
    /// The default of every wait flag: work is committed and not waited for.
    static constexpr bool WAIT_UNTIL_COMPLETED = false;

    explicit Command(const void* command_queue, bool wait_until_completed = WAIT_UNTIL_COMPLETED);
    virtual ~Command() = default;

    virtual void enable_wait_completed(bool enable);
    virtual bool get_wait_completed() const;
    virtual void set_wait_completed(bool enable) { enable_wait_completed(enable); }

    const void* get_command_queue() const;
    void* get_command_queue();

    /// A texture of `TextureDesc::of_size` with undefined contents.
    Texture make_texture(size_t width, size_t height, size_t depth) const;

protected:
    const metal::Command& back_end() const { return *impl_; }

private:
    std::shared_ptr<metal::Command> impl_;
};

}  // namespace vorlane
