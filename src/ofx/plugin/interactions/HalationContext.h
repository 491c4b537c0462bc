#pragma once

#include "ofx/plugin/ControlPage.h"

namespace vorlane::ofx {

/// Halation: the red glow around highlights.
class HalationContext : public ControlPage {
public:
    static constexpr plugin::Group kFeatures = plugin::Group::halation;

    explicit HalationContext(const PageSetup& setup);

    State changed_param(State state, const OFX::InstanceChangedArgs& args, const std::string& name) override;
    State update_state(State state, const OFX::RenderArguments& args) override;

private:
    Slider low_, high_;
    Slider threshold_;  ///< not defined by this page, but read where an effect has it
    OFX::BooleanParam mask_mode_, enabled_;
};

}  // namespace vorlane::ofx
