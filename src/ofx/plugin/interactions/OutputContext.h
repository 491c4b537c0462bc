#pragma once

#include "ofx/plugin/ControlPage.h"

namespace vorlane::ofx {

/// The overall strength of the film look.
class OutputContext : public ControlPage {
public:
    static constexpr plugin::Group kFeatures = plugin::Group::output;

    explicit OutputContext(const PageSetup& setup);

    State update_state(State state, const OFX::RenderArguments& args) override;
};

}  // namespace vorlane::ofx
