#pragma once

#include "ofx/plugin/ControlPage.h"

namespace vorlane::ofx {

/// The switch of the exposure zones.
class FalseColorContext : public ControlPage {
public:
    static constexpr plugin::Group kFeatures = plugin::Group::false_colors;

    explicit FalseColorContext(const PageSetup& setup);

    State changed_param(State state, const OFX::InstanceChangedArgs& args, const std::string& name) override;
};

}  // namespace vorlane::ofx
