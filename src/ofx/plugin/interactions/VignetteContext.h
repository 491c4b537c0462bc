#pragma once

#include "ofx/plugin/ControlPage.h"

namespace vorlane::ofx {

/// The parameters that the on-screen handle works on.
struct VignetteCenterInteractParam {
    static const char* name() { return "vignettePosition"; }
    static const char* interactive_name() { return "vignettePositionInteraction"; }
};

/// The vignette. Its centre can also be dragged in the viewer.
class VignetteContext : public ControlPage {
public:
    static constexpr plugin::Group kFeatures = plugin::Group::vignette;

    explicit VignetteContext(const PageSetup& setup);

    State update_state(State state, const OFX::RenderArguments& args) override;

private:
    OFX::Double2DParam center_;
};

}  // namespace vorlane::ofx
