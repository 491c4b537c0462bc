/*
 * Declares the film breath controls and binds each to its field in film_breath. The class adds no
 * handling after construction, so these bindings alone link the controls to the state.
 */
#include "ofx/plugin/interactions/FilmBreathContext.h"

namespace vorlane::ofx {

FilmBreathContext::FilmBreathContext(const PageSetup& setup) : ControlPage(setup) {
    add_group("filmBreath", "Film Breath", "Film Breath");
    add_period("filmBreathPeriod", "Breath Duration In Frames", STATE_FIELD(film_breath.period));
    add_slider("filmBreathExposure", "Exposure", "Exposure Breath", STATE_FIELD(film_breath.exposure.impact));
    add_slider("filmBreathContrast", "Tonal Contrast", "Tonal Contrast Breath",
               STATE_FIELD(film_breath.contrast.impact));
    add_slider("filmBreathColor", "Color", "Color Breath", STATE_FIELD(film_breath.color.impact));
    add_slider("filmBreathImpact", "Impact", "Total Impact Breath", STATE_FIELD(film_breath.impact));
    // The starting value depends on is_led_by, so it can differ between the effects that carry
    // this page.
    add_switch("filmBreathEnabled", "Enabled", STATE_FIELD(film_breath.enabled),
               {.starts_on = is_led_by(kFeatures), .off_when_missing = true});
}

}  // namespace vorlane::ofx
