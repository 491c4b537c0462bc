/*
 * Hands the input texture and the opacity to the compute function beside the usual source and
 * destination. Both are read at each `setup`, so a new input or state takes effect there.
 */
#pragma once

#include "kernels/StateKernel.h"

namespace vorlane {

/// Mixes its source, the processed frame, with the input, the frame as it arrived.
class OutputBlendKernel : public StateKernel<"kernel_vorlane_output_blend"> {
public:
    OutputBlendKernel(const void* command_queue, const State& state, Texture input, Texture source = nullptr,
                      Texture destination = nullptr, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                      const std::string& library_path = {})
        : StateKernel(command_queue, state, std::move(source), std::move(destination), wait_until_completed,
                      library_path),
          input_(std::move(input)) {}

    void set_input(const Texture& input) { input_ = input; }

    void setup(CommandEncoder& encoder) override { encoder.set_from(2, input_, opacity()); }
    // At 1 nothing of the input would show. Zero is not neutral, since the source then has to give
    // way to the input.
    bool is_neutral() const override { return opacity() == 1; }

private:
    float opacity() const { return state().output.opacity.get_normalized_value(); }

    Texture input_;
};

}  // namespace vorlane
