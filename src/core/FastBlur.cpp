/*
 * Blurs a texture with a separable Gaussian, one pass along the rows and one along the columns.
 * `set_radius` turns the radius into a reduction factor and a table of paired taps, and
 * `fast_process` uses both: at factor 1 it blurs straight into the destination, above that it
 * shrinks the source, blurs the small texture and enlarges the result. A radius of 0 becomes a
 * plain copy.
 */
#include "core/FastBlur.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/FilterWeights.h"
#include "core/ResampleKernel.h"

namespace vorlane {
namespace {

// Rounds down but keeps at least one texel, so a side of 5 at factor 8 gives 1 rather than 0.
size_t reduced(size_t side, float downscale) {
    return std::max<size_t>(1, static_cast<size_t>(static_cast<float>(side) / downscale));
}

}  // namespace

std::vector<float> GetAppropriateSeparableGauss(float radius, float& sigma, int& size) {
    radius = math::usable_radius(radius);
    sigma = (radius + radius) / 3;
    // The form 4k - 1 makes size / 2 odd, so the centre and the weights on one side of it pair up
    // evenly: a radius of 3 gives 11 weights, centre 5 and 3 pairs.
    size = radius == 0 ? 3 : static_cast<int>(std::ceil(radius)) * 4 - 1;
    std::vector<float> kernel{0, 1, 0};
    if (radius != 0) math::make_gaussian_kernel(kernel, size, sigma);
    return kernel;
}

void GenerateGaussShaderKernelWeightsAndOffsets(float radius, std::vector<float>& weights, std::vector<float>& offsets,
                                                float& sigma, int& taps) {
    int size = 0;
    std::vector<float> kernel = GetAppropriateSeparableGauss(radius, sigma, size);
    const int centre = size / 2;
    kernel[centre] /= 2;  // Both sides read the centre.
    taps = (centre + 1) / 2;
    for (int distance = 0; distance < centre; distance += 2) {
        const float nearer = kernel[centre + distance], further = kernel[centre + distance + 1];
        // One linear read between two texels does the work of two: weights 0.3 and 0.1 become 0.4
        // at `distance` + 0.25, where interpolation splits it into 0.3 and 0.1 again.
        weights.push_back(nearer + further);
        offsets.push_back(static_cast<float>(distance) + further / (nearer + further));
    }
}

FastBlur::FastBlur(const void* command_queue, Texture source, Texture destination, float radius,
                   bool wait_until_completed, const std::string& library_path)
    : Kernel(command_queue, "kernel_convolve2_line", std::move(source), std::move(destination), wait_until_completed,
             library_path) {
    set_radius(radius);
}

void FastBlur::set_radius(float radius) {
    radius_ = math::usable_radius(radius);
    const float spread = radius_ / std::numbers::sqrt2_v<float>;
    // A radius of 30 has a spread of 21.2, above the limit of 17, so it is halved to 10.6 and
    // needs 11 taps.
    options_.downscale = math::reduction_for(spread, max_taps);

    std::vector<float> weights, offsets;
    float sigma = 0;
    GenerateGaussShaderKernelWeightsAndOffsets(spread / options_.downscale, weights, offsets, sigma, options_.taps);
    options_.weights = MemoryHolder::Make(get_command_queue(), weights.data(), weights.size() * sizeof(float));
    options_.offsets = MemoryHolder::Make(get_command_queue(), offsets.data(), offsets.size() * sizeof(float));
}

void FastBlur::fast_process(const Texture& source, const Texture& destination, const Options& options) {
    if (!source || !destination) return;
    if (is_neutral()) {
        if (source != destination) helper<PassKernel>(source, destination).process();
        return;
    }

    TextureDesc desc = destination->get_desc().low_res();
    desc.width = reduced(desc.width, options.downscale);
    desc.height = reduced(desc.height, options.downscale);
    const auto blur = [&](const Texture& from, const Texture& to) {
        // The separate row texture lets `from` and `to` be the same, since neither pass then reads
        // the texture it writes.
        const Texture rows = desc.make(get_command_queue());
        const auto extent = CommandEncoder::Size::From(rows);
        execute(extent, from, rows, options.weights, options.offsets, options.taps, math::float2{1, 0});
        execute(extent, rows, to, options.weights, options.offsets, options.taps, math::float2{0, 1});
    };
    if (options.downscale <= 1) return blur(source, destination);

    const Texture small = desc.make(get_command_queue());
    // A half size is taken by the pass, which samples bilinearly between the texels.
    if (options.downscale > 2) {
        helper<ResampleKernel>(source, small, ResampleKernel::bilinear).process();
    } else {
        helper<PassKernel>(source, small).process();
    }
    blur(small, small);
    helper<ResampleKernel>(small, destination, ResampleKernel::bilinear).process();
}

}  // namespace vorlane
