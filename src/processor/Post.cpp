/*
 * Finishes the graded frame: blends it with the original, applies gate weave and, if wanted,
 * replaces the picture by false colours. The constructor fixes which kernels exist and their
 * order; update_state only feeds and switches them.
 */
#include "processor/Post.h"

namespace vorlane::processor {

Post::Post(const void* command_queue, const State& state, Texture source, const Texture& input, Texture destination,
           bool wait_until_completed, const std::string& library_path)
    : Chain("Post Filter", command_queue, std::move(source), std::move(destination), wait_until_completed,
            library_path) {
    append(output_blend_, state.output.include, state, input, nullptr, nullptr);
    append_effect(gate_weave_, state.gate_weave.include, state);

    // The zones are judged in the working space.
    const bool converts = state.output.false_colors.include && state.input.include && state.input.camera.include;
    // The two transforms enclose the false colours and are switched by the same flag. Without an
    // included camera section neither exists, and the zones are judged on the frame as it stands.
    append_transform(input_transform_, converts, state.input.space, VRLN_Inverse);
    // The source parameter has been moved into the base class, so it is read back from there.
    append(false_colors_, state.output.false_colors.include, get_source(), nullptr);
    append_transform(output_transform_, converts, state.input.space, VRLN_Forward);
}

void Post::update_state(const State& state) {
    feed(output_blend_, state, true);
    set_enable(gate_weave_, state.gate_weave.enabled);
    set_enable(input_transform_, state.output.false_colors.enabled);
    set_enable(false_colors_, state.output.false_colors.enabled);
    set_enable(output_transform_, state.output.false_colors.enabled);
}

void Post::set_input(const Texture& input) {
    // Without an included output section there is no blend, and the frame is not needed.
    if (output_blend_) output_blend_->set_input(input);
}

}  // namespace vorlane::processor
