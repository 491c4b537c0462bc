#pragma once

#include "ofx/plugin/ControlPage.h"

namespace vorlane::ofx {

/// The choice of a colour chart to draw in place of the picture.
class ColorCheckerContext : public ControlPage {
public:
    static constexpr plugin::Group kFeatures = plugin::Group::color_checker;

    explicit ColorCheckerContext(const PageSetup& setup);
};

}  // namespace vorlane::ofx
