#pragma once

#include <array>

#include "ofx/plugin/ControlPage.h"

namespace vorlane::ofx {

/// The blur tool, which takes the place of the film filter.
class BlurContext : public ControlPage {
public:
    static constexpr plugin::Group kFeatures = plugin::Group::blur;

    explicit BlurContext(const PageSetup& setup);

    State changed_param(State state, const OFX::InstanceChangedArgs& args, const std::string& name) override;

private:
    std::array<Slider, 3> radii_;
    OFX::BooleanParam gang_;
};

}  // namespace vorlane::ofx
