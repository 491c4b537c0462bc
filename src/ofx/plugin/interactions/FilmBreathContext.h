#pragma once

#include "ofx/plugin/ControlPage.h"

namespace vorlane::ofx {

/// The amplitudes of film breath, which `StateProcessor` animates.
class FilmBreathContext : public ControlPage {
public:
    static constexpr plugin::Group kFeatures = plugin::Group::film_breath;

    explicit FilmBreathContext(const PageSetup& setup);
};

}  // namespace vorlane::ofx
