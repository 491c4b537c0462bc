/*
 * Runs one compute function over its textures and lets subclasses or a handler bind the rest. The
 * short process() does the work inside the callback given to execute: textures first, then setup,
 * then the extent. The two-texture form stores its arguments and ends in that same virtual call,
 * so an override of process() serves both.
 */
#include "core/Kernel.h"

#include <stdexcept>
#include <utility>

namespace vorlane {

Kernel::Kernel(const void* command_queue, const std::string& name, Texture source, Texture destination,
               bool wait_until_completed, const std::string& library_path)
    : Function(command_queue, name, wait_until_completed, library_path),
      source_(std::move(source)),
      destination_(std::move(destination)) {}

void Kernel::process() {
    execute([this](CommandEncoder& encoder) {
        if (source_) encoder.set(source_, 0);
        // Without a source the destination moves down to index 0, so the shader's texture indices
        // depend on which textures are set.
        if (destination_) encoder.set(destination_, source_ ? 1 : 0);
        setup(encoder);
        const Texture& covered = destination_ ? destination_ : source_;
        return covered ? CommandEncoder::Size::From(covered) : get_encoder_size();
    });
}

// The textures stay set afterwards, and a later process() uses them again.
void Kernel::process(const Texture& source, const Texture& destination) {
    set_source(source);
    set_destination(destination);
    process();
}

// An override that does not call this one leaves encode_handler unused.
void Kernel::setup(CommandEncoder& encoder) {
    if (encode_handler) encode_handler(encoder);
}

// Reached from process() only when neither texture is set.
CommandEncoder::Size Kernel::get_encoder_size() const {
    throw std::runtime_error("get_encoder_size must be defined for kernel: " + get_name());
}

// Compares the handles, not the pixels.
void Kernel::pass_through() const {
    if (get_source() != get_destination()) helper<PassKernel>(get_source(), get_destination()).process();
}

PassKernel::PassKernel(const void* command_queue, Texture source, Texture destination, bool wait_until_completed,
                       const std::string& library_path)
    : Kernel(command_queue, "kernel_vorlane_pass", std::move(source), std::move(destination), wait_until_completed,
             library_path) {}

PassKernel::PassKernel(const void* command_queue, bool wait_until_completed, const std::string& library_path)
    : PassKernel(command_queue, nullptr, nullptr, wait_until_completed, library_path) {}

}  // namespace vorlane
