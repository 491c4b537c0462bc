/*
 * Runs a window operation as alternating row and column passes through a temporary texture, so no
 * pass reads the texture it writes. This process() does not call setup, so encode_handler has no
 * effect here.
 */
#include "core/MorphKernel.h"

#include <algorithm>
#include <utility>

namespace vorlane {

MorphKernel::MorphKernel(const void* command_queue, const std::string& kernel_name, Texture source, Texture destination,
                         size_t size, size_t iterations, bool wait_until_completed, const std::string& library_path)
    : Kernel(command_queue, kernel_name, std::move(source), std::move(destination), wait_until_completed, library_path),
      size_(size),
      iterations_(iterations) {}

void MorphKernel::process() {
    const Texture& destination = get_destination();
    if (!get_source() || !destination) return;
    const auto extent = CommandEncoder::Size::From(destination);
    // Caps the radius at 536,870,911 so that the cast cannot turn negative.
    const auto size = static_cast<int32_t>(std::min<size_t>(size_, INT32_MAX / 4));
    const Texture rows = destination->get_desc().low_res().make(get_command_queue());
    // Later rounds continue from the destination. Zero iterations leave it unwritten.
    for (size_t i = 0; i < iterations_; ++i) {
        execute(extent, i == 0 ? get_source() : destination, rows, size, math::int2{1, 0});
        execute(extent, rows, destination, size, math::int2{0, 1});
    }
}

}  // namespace vorlane
