#pragma once

#include "ofx/plugin/ControlPage.h"

namespace vorlane::ofx {

/// Bloom: the soft spread of bright light.
class BloomContext : public ControlPage {
public:
    static constexpr plugin::Group kFeatures = plugin::Group::bloom;

    explicit BloomContext(const PageSetup& setup);

    State changed_param(State state, const OFX::InstanceChangedArgs& args, const std::string& name) override;

private:
    OFX::BooleanParam mask_mode_, enabled_;
};

}  // namespace vorlane::ofx
