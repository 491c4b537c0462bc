#pragma once

#include <vector>

#include "core/Kernel.h"

namespace vorlane {

/// A Gaussian of sigma 2/3 `radius` in 4k - 1 weights.
std::vector<float> GetAppropriateSeparableGauss(float radius, float& sigma, int& size);

/// Appends one side of that Gaussian as taps that each stand for two neighbouring weights and are read between them.
void GenerateGaussShaderKernelWeightsAndOffsets(float radius, std::vector<float>& weights, std::vector<float>& offsets,
                                                float& sigma, int& taps);

/// Blurs all four channels with a Gaussian of sigma 0.47 x radius; above a radius of 24, at a reduced size. Between the
/// passes the values are 16-bit floats.
class FastBlur : public Kernel {
public:
    struct Options {
        Memory weights;
        Memory offsets;  ///< in texels from the centre
        int32_t taps = 0;
        float downscale = 1;
    };

    explicit FastBlur(const void* command_queue, Texture source = nullptr, Texture destination = nullptr,
                      float radius = 0, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                      const std::string& library_path = {});

    using Kernel::process;
    void process() override { fast_process(get_source(), get_destination(), options_); }
    bool is_neutral() const override { return radius_ == 0; }

    void set_radius(float radius);
    const Options& get_options() const { return options_; }

    void fast_process(const Texture& source, const Texture& destination, const Options& options);

private:
    static constexpr int32_t max_taps = 17;

    float radius_ = 0;
    Options options_;
};

}  // namespace vorlane
