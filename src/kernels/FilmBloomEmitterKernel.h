#pragma once

#include "core/Kernel.h"

namespace vorlane {

/// What surrounds each pixel of a picture of highlights: their light, and in alpha the share that is free of them.
class FilmBloomInverseMask : public Kernel {
public:
    FilmBloomInverseMask(const void* command_queue, float radius, Texture source = nullptr,
                         Texture destination = nullptr, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                         const std::string& library_path = {});

    using Kernel::process;
    void process() override;
    void setup(CommandEncoder& encoder) override;

    void set_radius(float radius) { radius_ = radius; }
    float get_radius() const { return radius_; }

private:
    float radius_;
};

/// The glow of the source's highlights, as light.
class FilmBloomEmitterKernel : public Kernel {
public:
    struct Options {
        float threshold;
        float diffusion_radius;
        float brightness;
        float inverse_radius;  ///< how far the surroundings reach that can hold the glow back
        float falloff;
    };

    FilmBloomEmitterKernel(const void* command_queue, Options options, Texture source = nullptr,
                           Texture destination = nullptr, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                           const std::string& library_path = {});

    using Kernel::process;
    void process() override;
    void setup(CommandEncoder& encoder) override;

    /// The inverse mask keeps the radius that it was made with.
    void update_options(const Options& options) { options_ = options; }

private:
    Options options_;
    FilmBloomInverseMask inverse_mask_;
};

}  // namespace vorlane
