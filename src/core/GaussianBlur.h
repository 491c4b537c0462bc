#pragma once

#include <array>

#include "core/UnaryKernel.h"

namespace vorlane {

/// A radius for each of red, green, blue and alpha. One number stands for the three colours and leaves alpha alone.
struct ChannelRadii : std::array<float, 4> {
    constexpr ChannelRadii(float radius = 0) : ChannelRadii(radius, radius, radius, 0) {}
    constexpr ChannelRadii(float red, float green, float blue, float alpha) : array{red, green, blue, alpha} {}
    constexpr ChannelRadii(const std::array<float, 4>& radii) : array(radii) {}
};

struct GaussianBlurOptions {
    static constexpr float kDefaultAccuracy = 0.001f;

    ChannelRadii radius;
    float accuracy = kDefaultAccuracy;  ///< the relative weight below which the kernel may end
};

/// Blurs each channel with a Gaussian whose sigma is half its radius; above a radius of 17, at a reduced scale.
class GaussianBlur : public UnaryKernel {
public:
    GaussianBlur(const void* command_queue, Texture source, Texture destination, const ChannelRadii& radius = {},
                 const ChannelsDesc::Transform& transform = {}, VRLN_EdgeMode edge_mode = VRLN_ADDRESS_CLAMP,
                 float accuracy = GaussianBlurOptions::kDefaultAccuracy,
                 bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {});
    explicit GaussianBlur(const void* command_queue, const ChannelRadii& radius = {},
                          const ChannelsDesc::Transform& transform = {}, VRLN_EdgeMode edge_mode = VRLN_ADDRESS_CLAMP,
                          float accuracy = GaussianBlurOptions::kDefaultAccuracy,
                          bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {});

    void set_radius(const ChannelRadii& radius);
    void set_accuracy(float accuracy);
    ChannelRadii get_radius() const { return blur_options().radius; }

private:
    GaussianBlurOptions blur_options() const;
};

struct DeresolutionOptions {
    ChannelRadii radius;
};

/// Softens each channel with the magic kernel, always at full scale.
class OpticalResolution : public UnaryKernel {
public:
    OpticalResolution(const void* command_queue, Texture source, Texture destination, const ChannelRadii& radius = {},
                      const ChannelsDesc::Transform& transform = {}, VRLN_EdgeMode edge_mode = VRLN_ADDRESS_CLAMP,
                      bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {});
    explicit OpticalResolution(const void* command_queue, const ChannelRadii& radius = {},
                               const ChannelsDesc::Transform& transform = {},
                               VRLN_EdgeMode edge_mode = VRLN_ADDRESS_CLAMP,
                               bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {});

    void set_radius(const ChannelRadii& radius) { set_user_data(DeresolutionOptions{radius}); }
};

}  // namespace vorlane
