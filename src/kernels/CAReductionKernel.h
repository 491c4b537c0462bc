#pragma once

#include "kernels/ReducingKernel.h"

namespace vorlane {

/// Takes the colour out of the fringes that a lens leaves along edges of high contrast.
class CAReductionKernel : public ReducingKernel {
public:
    CAReductionKernel(const void* command_queue, const State& state, Texture source = nullptr,
                      Texture destination = nullptr, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                      const std::string& library_path = {});

    bool is_neutral() const override { return state().input.ca_reduction.amount.get_normalized_value() == 0; }

private:
    float basic_size() const override { return state().input.ca_reduction.basic_size; }
    void render(const Texture& source, const Texture& destination) override;
};

}  // namespace vorlane
