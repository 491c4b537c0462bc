/*
 * Convolves the channels of a texture in two passes, horizontal then vertical, with weights from
 * the caller's handlers. recompute_kernel asks the handlers and stores weights and scale by
 * channel and axis. process refreshes these, splits the source into scaled and encoded planes,
 * convolves them, and merges the decoded result over the source into the destination. Edge mode
 * and transform are read when process runs, so their setters recompute nothing.
 */
#include "core/UnaryKernel.h"

#include <utility>

#include "core/ChannelsKernels.h"

namespace vorlane {
namespace {

/// Takes zeros off both ends alike, which keeps the centre.
void drop_zero_taps(std::vector<float>& weights) {
    // {0, 0.25, 0.5, 0.25, 0} loses one weight at either end. The loop stops while one or two
    // weights remain, so a kernel of zeros does not become empty, which would mean an identity.
    size_t zeros = 0;
    while (2 * zeros + 2 < weights.size() && weights[zeros] == 0 && weights[weights.size() - 1 - zeros] == 0) ++zeros;
    weights.resize(weights.size() - zeros);
    weights.erase(weights.begin(), weights.begin() + static_cast<ptrdiff_t>(zeros));
}

}  // namespace

UnaryKernel::UnaryKernel(const void* command_queue, Texture source, Texture destination, Options options,
                         const ChannelsDesc::Transform& transform, bool wait_until_completed,
                         const std::string& library_path)
    : PassKernel(command_queue, std::move(source), std::move(destination), wait_until_completed, library_path),
      options_(std::move(options)),
      transform_(transform),
      horizontal_function_(helper<Function>("kernel_convolve_horizontal")),
      vertical_function_(helper<Function>("kernel_convolve_vertical")) {
    recompute_kernel();
}

UnaryKernel::UnaryKernel(const void* command_queue, Options options, const ChannelsDesc::Transform& transform,
                         bool wait_until_completed, const std::string& library_path)
    : UnaryKernel(command_queue, nullptr, nullptr, std::move(options), transform, wait_until_completed, library_path) {}

void UnaryKernel::process() {
    if (!get_source() || !get_destination()) return;
    // get_options hands out a mutable reference, and changes made through it reach the weights
    // only here.
    recompute_kernel();

    ChannelsDesc::Scales scales;
    ChannelsDesc::Active active;
    for (int channel = 0; channel < 4; ++channel) {
        scales[channel] = {horizontal_[channel].scale, vertical_[channel].scale};
        active[channel] = changes(channel);
    }
    auto input = helper<ChannelsInput>(get_source(), transform_, scales, active);
    input.process();

    const Channels& planes = input.get_channels();
    // Has the same layout and active channels as `planes`, so that convolve can swap planes
    // between the two.
    const Channels scratch = planes->get_desc().make(get_command_queue(), active);
    for (int channel = 0; channel < 4; ++channel) {
        if (!planes->at(channel)) continue;
        convolve(horizontal_function_, horizontal_[channel], *planes, *scratch, channel);
        // Reads the horizontal result, which the swap in convolve has put back into `planes`. A
        // skipped pass swaps nothing, so this holds then too.
        convolve(vertical_function_, vertical_[channel], *planes, *scratch, channel);
    }
    helper<ChannelsOutput>(get_destination(), planes, transform_.inverted()).merge_over(get_source());
}

void UnaryKernel::set_options(Options options) {
    options_ = std::move(options);
    recompute_kernel();
}

void UnaryKernel::set_user_data(UserData user_data) {
    options_.user_data = std::move(user_data);
    recompute_kernel();
}

void UnaryKernel::set_amplify(float amplify) {
    options_.amplify = amplify;
    recompute_kernel();
}

void UnaryKernel::recompute_kernel() {
    if (!options_.user_data) return;
    const auto recompute = [this](const WeightsHandler& handler, int channel, Pass& pass) {
        // A pass without a handler keeps its empty weights and is skipped.
        if (!handler) return;
        std::vector<float> weights;
        const float scale = handler(channel, weights, options_.user_data);
        drop_zero_taps(weights);
        // Applies in both passes, so a factor of 2 makes the result four times as strong when both
        // have weights.
        for (float& weight : weights) weight *= options_.amplify;
        // Without weights the pass does not run, so the handler's scale is dropped rather than
        // resize the plane for nothing.
        pass.scale = weights.empty() ? 1 : scale;
        pass.weights = std::move(weights);
    };
    for (int channel = 0; channel < 4; ++channel) {
        recompute(options_.horizontal, channel, horizontal_[channel]);
        recompute(options_.vertical, channel, vertical_[channel]);
    }
}

bool UnaryKernel::changes(int channel) const {
    // Vertical weights alone do not make a channel active.
    if (horizontal_[channel].weights.empty()) return false;
    return !horizontal_[channel].is_identity() || !vertical_[channel].is_identity() || transform_.enabled[channel];
}

/// Leaves the result in `planes`.
void UnaryKernel::convolve(Function& function, const Pass& pass, ChannelsHolder& planes, ChannelsHolder& scratch,
                           int channel) {
    if (pass.is_identity()) return;
    // Taken from the plane, not the source, as channels may have different scales.
    const size_t width = planes.get_width(channel), height = planes.get_height(channel);
    // An empty kernel has returned above, so this buffer holds at least one float.
    const Memory weights =
        MemoryHolder::Make(get_command_queue(), pass.weights.data(), pass.weights.size() * sizeof(float));
    function.execute({width, height, 1}, planes.at(channel), scratch.at(channel), static_cast<int32_t>(width),
                     static_cast<int32_t>(height), weights, static_cast<int32_t>(pass.weights.size()),
                     options_.edge_mode, channel);
    std::swap(planes.at(channel), scratch.at(channel));
}

}  // namespace vorlane
