#pragma once

#include "ofx/plugin/Interaction.h"

namespace vorlane::ofx {

/// An effect instance.
class Plugin : public Interaction {
public:
    using Interaction::Interaction;

    void render(const OFX::RenderArguments& args) override;
};

}  // namespace vorlane::ofx
