#pragma once

#include <any>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/Channels.h"
#include "core/Kernel.h"

namespace vorlane {

/// What a convolution reads beyond an edge. The values are shared with the shaders.
enum VRLN_EdgeMode : int32_t { VRLN_ADDRESS_CLAMP = 0 };

/// A separable convolution of each channel by itself, with its own weights and at its own scale. A channel without
/// horizontal weights arrives in the destination unchanged.
class UnaryKernel : public PassKernel {
public:
    using UserData = std::optional<std::any>;

    /// Fills in the centred weights of a channel and returns the scale at which they apply.
    using WeightsHandler = std::function<float(int channel, std::vector<float>& weights, const UserData& user_data)>;

    struct Options {
        WeightsHandler horizontal{};
        WeightsHandler vertical{};
        UserData user_data{};  ///< without it the weights stay as they are
        float amplify = 1;     ///< a factor on the weights of each of the two passes
        VRLN_EdgeMode edge_mode = VRLN_ADDRESS_CLAMP;
    };

    UnaryKernel(const void* command_queue, Texture source, Texture destination, Options options,
                const ChannelsDesc::Transform& transform = {}, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                const std::string& library_path = {});
    UnaryKernel(const void* command_queue, Options options, const ChannelsDesc::Transform& transform = {},
                bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {});

    using Kernel::process;
    void process() override;

    virtual void set_options(Options options);
    virtual const Options& get_options() const { return options_; }
    virtual Options& get_options() { return options_; }
    virtual void set_user_data(UserData user_data);
    void set_amplify(float amplify);
    void set_edge_mode(VRLN_EdgeMode mode) { options_.edge_mode = mode; }

    /// Encodes the planes before the convolution; its inverse decodes them afterwards.
    void set_transform(const ChannelsDesc::Transform& transform) { transform_ = transform; }
    const ChannelsDesc::Transform& get_transform() const { return transform_; }

private:
    /// One channel along one axis.
    struct Pass {
        std::vector<float> weights;
        float scale = 1;

        bool is_identity() const { return weights.empty() || (weights == std::vector{1.0f} && scale == 1); }
    };

    void recompute_kernel();
    bool changes(int channel) const;
    void convolve(Function& function, const Pass& pass, ChannelsHolder& planes, ChannelsHolder& scratch, int channel);

    Options options_;
    ChannelsDesc::Transform transform_;
    std::array<Pass, 4> horizontal_;
    std::array<Pass, 4> vertical_;
    Function horizontal_function_;
    Function vertical_function_;
};

}  // namespace vorlane
