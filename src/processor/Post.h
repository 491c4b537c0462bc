#pragma once

#include "kernels/FalseColorsKernel.h"
#include "kernels/GateWeaveKernel.h"
#include "kernels/OutputBlendKernel.h"
#include "processor/Chain.h"

namespace vorlane::processor {

/// What happens to the graded frame: the blend with the original, gate weave and the false colours.
class Post : public Chain {
public:
    Post(const void* command_queue, const State& state, Texture source, const Texture& input, Texture destination,
         bool wait_until_completed, const std::string& library_path);

    /// Feeds and switches the kernels; it never makes or removes one.
    void update_state(const State& state);

    /// The unprocessed frame, which the output blend mixes with.
    void set_input(const Texture& input);

private:
    std::shared_ptr<OutputBlendKernel> output_blend_;
    std::shared_ptr<GateWeaveKernel> gate_weave_;
    std::shared_ptr<StreamTransform> input_transform_;
    std::shared_ptr<FalseColorsKernel> false_colors_;
    std::shared_ptr<StreamTransform> output_transform_;
};

}  // namespace vorlane::processor
