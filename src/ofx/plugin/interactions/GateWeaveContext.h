#pragma once

#include "ofx/plugin/ControlPage.h"

namespace vorlane::ofx {

/// The amplitudes of gate weave, which `StateProcessor` animates.
class GateWeaveContext : public ControlPage {
public:
    static constexpr plugin::Group kFeatures = plugin::Group::gate_weave;

    explicit GateWeaveContext(const PageSetup& setup);

    State update_state(State state, const OFX::RenderArguments& args) override;

private:
    Slider translation_;
};

}  // namespace vorlane::ofx
