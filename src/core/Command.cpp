/*
 * Forwards the queue and the wait flag to the Metal back end, and makes textures on that queue.
 */
#include "core/Command.h"

#include "core/metal/Command.h"

namespace vorlane {

// Copies of a command share this back end, so changing the wait flag through one changes it for
// all.
Command::Command(const void* command_queue, bool wait_until_completed)
    : impl_(std::make_shared<metal::Command>(command_queue, wait_until_completed)) {}

void Command::enable_wait_completed(bool enable) { impl_->enable_wait_completed(enable); }

bool Command::get_wait_completed() const { return impl_->get_wait_completed(); }

const void* Command::get_command_queue() const { return impl_->get_command_queue(); }

void* Command::get_command_queue() { return impl_->get_command_queue(); }

Texture Command::make_texture(size_t width, size_t height, size_t depth) const {
    return TextureDesc::of_size(width, height, depth).make(get_command_queue());
}

}  // namespace vorlane
