#pragma once

#include "ofx/plugin/ControlPage.h"

namespace vorlane::ofx {

/// The choices for the LUT generator, and its button, which the instance answers.
class ExportContext : public ControlPage {
public:
    static constexpr plugin::Group kFeatures = plugin::Group::lut_export;

    explicit ExportContext(const PageSetup& setup);

    State update_state(State state, const OFX::RenderArguments& args) override;

private:
    OFX::BooleanParam without_input_;
};

}  // namespace vorlane::ofx
