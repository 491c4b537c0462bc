#pragma once

#include "kernels/StateKernel.h"

namespace vorlane {

/// Runs halation and bloom from the same source, so that neither feeds on the other's glow, and adds both to it.
class HalationBloomMixer : public StateKernel<"kernel_halation_bloom_mixer"> {
public:
    using Kernel::process;
    using StateKernel::StateKernel;

    void process() override;

    bool is_neutral() const override { return !state().halation_options.enabled && !state().bloom_options.enabled; }

private:
    /// What the effect makes of the source, in 16 bits.
    template <class Effect>
    Texture result_of(const State& settings) const;
};

}  // namespace vorlane
