#pragma once

#include "core/Kernel.h"

namespace vorlane {

/// A soft mask of the source's edges, from 0 to 1 in all four channels. The destination may be smaller.
class EdgesDetector : public Kernel {
public:
    struct Options {
        float details_radius;  ///< 1 finds the finest edges, 0 only broad ones
        float edge_radius;     ///< softens the mask
        float edge_width;      ///< the gradient is taken across so many pixels
        float edge_strength;
    };

    EdgesDetector(const void* command_queue, const Options& options, Texture source = nullptr,
                  Texture destination = nullptr, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                  const std::string& library_path = {});

    using Kernel::process;
    void process() override;

    void update_options(const Options& options) { options_ = options; }
    float get_blur_details_radius() const { return (1 - options_.details_radius) * 15 + 1; }

    /// 32-bit floats of the source's size; empty without a source.
    Texture make_resampled_texture() const;

private:
    Options options_;
};

}  // namespace vorlane
