#pragma once

#include "ofx/plugin/Interaction.h"

namespace vorlane::ofx {

/// An effect instance.
class Plugin : public Interaction {
public:
    using Interaction::Interaction;

    /// Never throws: a failure reaches the user as a message.
    void render(const OFX::RenderArguments& args) override;

    /// False for the two sizes of render window that are skipped.
    static bool check_rendering(const OFX::RenderArguments& args);

private:
    void require_float_rgba_output() const;
    void report_failure(const char* logged, const char* shown) const;
};

}  // namespace vorlane::ofx
