#pragma once

#include "kernels/ReducingKernel.h"

namespace vorlane {

/// The red-orange halo that light coming back from the film base leaves around highlights.
class HalationKernel : public ReducingKernel {
public:
    HalationKernel(const void* command_queue, const State& state, Texture source = nullptr,
                   Texture destination = nullptr, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                   const std::string& library_path = {});

    bool is_neutral() const override;

    /// The blur radii of the red and the green layer, in pixels of the reduced copy.
    void get_relations(float& red, float& green) const;

private:
    float basic_size() const override { return options().basic_size; }
    void render(const Texture& source, const Texture& destination) override;

    const State::Halation& options() const { return state().halation_options; }

    /// Makes `reduced` a mix of `picture` and its own erosion, by the smoothness. That takes the edge off highlights.
    void soften(const Texture& picture, const Texture& reduced) const;

    /// Blurs red and green of both textures in place.
    void diffuse(const Texture& mask, const Texture& strength) const;
};

}  // namespace vorlane
