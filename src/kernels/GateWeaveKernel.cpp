/*
 * Warps the frame by the state's scale, shift and angle in a single pass, after copying the source
 * when it cannot be read directly.
 */
#include "kernels/GateWeaveKernel.h"

#include <stdexcept>

namespace vorlane {

void GateWeaveKernel::process() {
    const Texture& destination = get_destination();
    // A handle of its own, so that pointing it at a copy below leaves the kernel's source as it
    // was.
    Texture frame = get_source();
    if (!frame || !destination) throw std::runtime_error(get_name() + " needs a source and a destination");

    // Every pixel reads its neighbours, so the frame must lie apart from the destination.
    if (frame == destination || frame->get_desc() != destination->get_desc()) {
        // Made to the destination's description, so a source of another size or format is matched
        // to it too.
        frame = destination->get_desc().make(get_command_queue());
        PassKernel(get_command_queue(), get_source(), frame, get_wait_completed()).process();
    }
    const auto& weave = state().gate_weave;
    execute(CommandEncoder::Size::From(frame), frame, destination, weave.scale, weave.translate_x, weave.translate_y,
            weave.angle);
}

// Scale rests at 1, the other three at 0.
bool GateWeaveKernel::is_neutral() const {
    const auto& weave = state().gate_weave;
    return weave.scale == 1 && weave.translate_x == 0 && weave.translate_y == 0 && weave.angle == 0;
}

}  // namespace vorlane
