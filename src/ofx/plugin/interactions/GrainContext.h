/*
 * Declares the grain page, which adds only a feature group and a constructor to ControlPage.
 */
#pragma once

#include "ofx/plugin/ControlPage.h"

namespace vorlane::ofx {

/// Film grain.
class GrainContext : public ControlPage {
public:
    static constexpr plugin::Group kFeatures = plugin::Group::grain;

    explicit GrainContext(const PageSetup& setup);
};

}  // namespace vorlane::ofx
