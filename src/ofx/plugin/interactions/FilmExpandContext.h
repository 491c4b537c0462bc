#pragma once

#include "ofx/plugin/ControlPage.h"

namespace vorlane::ofx {

/// The black and white points.
class FilmExpandContext : public ControlPage {
public:
    static constexpr plugin::Group kFeatures = plugin::Group::film_expand;

    explicit FilmExpandContext(const PageSetup& setup);
};

}  // namespace vorlane::ofx
