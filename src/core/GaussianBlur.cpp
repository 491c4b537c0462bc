/*
 * Turns a radius per channel into convolution weights for the shared UnaryKernel machinery. The
 * constructors hand the base a weight function together with an options object held as user data,
 * and the weight function unwraps that object for one channel per call. The setters replace the
 * whole options object, so its type must stay the one that the weight function casts to:
 * std::any_cast throws std::bad_any_cast on another.
 */
#include "core/GaussianBlur.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/FilterWeights.h"

namespace vorlane {
namespace {

constexpr float kLargestRadiusAtOneScale = 17;

float gaussian_weights(int channel, std::vector<float>& weights, const UnaryKernel::UserData& user_data) {
    weights.clear();
    if (!user_data) return 1;
    const auto& [radii, accuracy] = std::any_cast<const GaussianBlurOptions&>(*user_data);
    const float radius = math::usable_radius(radii.at(channel));
    // A radius of zero gives the same result as missing options: no weights and a scale of 1.
    if (radius == 0) return 1;

    const float factor = math::reduction_for(radius, kLargestRadiusAtOneScale);
    // Sigma shrinks along with the picture: a radius of 20 with a factor of 2 gives 20 / 2 * 0.5 =
    // 5, and the returned scale is 0.5.
    const float sigma = radius / factor * 0.5f;
    // The least size: a sigma of 5 gives 6 * 4 - 1 = 23 weights, 11 on each side of the centre.
    float size = std::ceil(sigma + 1) * 4 - 1;
    // An accuracy outside the open range from 0 to 1, NaN included, keeps the least size; one
    // inside it can only lengthen the kernel.
    if (accuracy > 0 && accuracy < 1) size = std::max(size, std::ceil(math::gaussian_reach(accuracy) * sigma) + 1);
    // The size that comes from the accuracy may be even; setting the lowest bit turns 24 into 25,
    // so that one weight sits in the middle.
    math::make_gaussian_kernel(weights, static_cast<size_t>(size) | 1, sigma);
    return 1 / factor;
}

float magic_weights(int channel, std::vector<float>& weights, const UnaryKernel::UserData& user_data) {
    weights.clear();
    if (user_data)
        math::magic_resampler(std::any_cast<const DeresolutionOptions&>(*user_data).radius.at(channel), weights);
    return 1;
}

}  // namespace

GaussianBlur::GaussianBlur(const void* command_queue, Texture source, Texture destination, const ChannelRadii& radius,
                           const ChannelsDesc::Transform& transform, VRLN_EdgeMode edge_mode, float accuracy,
                           bool wait_until_completed, const std::string& library_path)
    : UnaryKernel(command_queue, std::move(source), std::move(destination),
                  {gaussian_weights, gaussian_weights, GaussianBlurOptions{radius, accuracy}, 1, edge_mode}, transform,
                  wait_until_completed, library_path) {}

GaussianBlur::GaussianBlur(const void* command_queue, const ChannelRadii& radius,
                           const ChannelsDesc::Transform& transform, VRLN_EdgeMode edge_mode, float accuracy,
                           bool wait_until_completed, const std::string& library_path)
    : GaussianBlur(command_queue, nullptr, nullptr, radius, transform, edge_mode, accuracy, wait_until_completed,
                   library_path) {}

// Radius and accuracy travel in one object, so the present accuracy is carried over into the new
// one.
void GaussianBlur::set_radius(const ChannelRadii& radius) {
    set_user_data(GaussianBlurOptions{radius, blur_options().accuracy});
}

void GaussianBlur::set_accuracy(float accuracy) { set_user_data(GaussianBlurOptions{get_radius(), accuracy}); }

// Returns a copy. Without user data it yields zero radii and the default accuracy, so the setters
// work in that state too.
GaussianBlurOptions GaussianBlur::blur_options() const {
    const UserData& user_data = get_options().user_data;
    return user_data ? std::any_cast<GaussianBlurOptions>(*user_data) : GaussianBlurOptions{};
}

OpticalResolution::OpticalResolution(const void* command_queue, Texture source, Texture destination,
                                     const ChannelRadii& radius, const ChannelsDesc::Transform& transform,
                                     VRLN_EdgeMode edge_mode, bool wait_until_completed,
                                     const std::string& library_path)
    : UnaryKernel(command_queue, std::move(source), std::move(destination),
                  {magic_weights, magic_weights, DeresolutionOptions{radius}, 1, edge_mode}, transform,
                  wait_until_completed, library_path) {}

OpticalResolution::OpticalResolution(const void* command_queue, const ChannelRadii& radius,
                                     const ChannelsDesc::Transform& transform, VRLN_EdgeMode edge_mode,
                                     bool wait_until_completed, const std::string& library_path)
    : OpticalResolution(command_queue, nullptr, nullptr, radius, transform, edge_mode, wait_until_completed,
                        library_path) {}

}  // namespace vorlane
