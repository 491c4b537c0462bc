/*
 * Turns the amplitudes of film breath and gate weave into values for one frame. The curves are
 * first brought up to date with the controls, then each is sampled and written into the state. The
 * curves persist between calls, which lets the movement continue from frame to frame.
 */
#include "processor/StateProcessor.h"

#include <algorithm>
#include <cmath>

namespace vorlane {

void StateProcessor::process(State& state) {
    // Must come first: it creates the curves on the first call, and the two steps below
    // dereference them unchecked.
    update_curves(state.film_breath, state.gate_weave);
    apply_breath(state.film_breath, state.print_options);
    apply_weave(state.gate_weave, state.output.opacity.get_normalized_value());
}

void StateProcessor::update_curves(const State::FilmBreath& breath, const State::GateWeave& weave) {
    const auto update = [](Curve& curve, const State::TimeCurve& amplitude, const auto& section) {
        const auto [min, max] = amplitude.get_range();
        if (curve) {
            // An existing curve is adjusted rather than replaced, so that a moved slider does not
            // start the movement anew.
            curve->set(min, max, section.period, section.length);
        } else {
            curve.emplace(min, max, 0.0f, section.period, section.length);
        }
    };
    update(exposure_, breath.exposure, breath);
    update(contrast_, breath.contrast, breath);
    // The three colours share one amplitude but have a curve each, so they need not move together.
    update(yellow_, breath.color, breath);
    update(magenta_, breath.color, breath);
    update(cyan_, breath.color, breath);
    update(translate_x_, weave.translate_curve_x, weave);
    update(translate_y_, weave.translate_curve_y, weave);
    update(angle_, weave.rotate, weave);
}

void StateProcessor::apply_breath(const State::FilmBreath& breath, State::Print& print) {
    static constexpr State::Print kDefault;
    const float impact = breath.enabled ? breath.impact.get_normalized_value() : 0;

    // A section that the user has switched off still breathes, but around zero rather than around its sliders.
    const auto breathe = [impact](float& value, const Curve& curve, bool section_enabled) {
        // With a slider at 0.5, a curve value of 0.2 and an impact of 0.5, the result is 0.6, or
        // 0.1 if the section is off. With breath off the impact is zero and the slider's value
        // stays, though the curve still advances.
        value = (section_enabled ? value : 0) + curve->get_next_value() * impact;
    };

    if (print.enabled || breath.enabled) {
        breathe(print.exposure, exposure_, print.enabled);
        breathe(print.tonal_contrast.value, contrast_, print.enabled);
    } else {
        // With print and breath both off, the sliders' values give way to the defaults, and these
        // curves are not sampled.
        print.exposure = kDefault.exposure;
        print.tonal_contrast.value = kDefault.tonal_contrast.value;
    }

    State::ColorHead& head = print.color_head;
    if (head.enabled || breath.enabled) {
        breathe(head.yellow.value, yellow_, head.enabled);
        breathe(head.magenta.value, magenta_, head.enabled);
        breathe(head.cyan.value, cyan_, head.enabled);
    } else {
        head = kDefault.color_head;
    }
}

void StateProcessor::apply_weave(State::GateWeave& weave, float opacity) {
    // Opacity scales the movement as well, so a fainter effect also weaves less.
    const float impact = weave.impact.get_normalized_value() * opacity;

    // The curves move on while the section is off, too.
    const auto next = [&](const Curve& curve) {
        const float value = curve->get_next_value();
        return weave.enabled ? value * impact : 0;
    };
    weave.translate_x = next(translate_x_);
    weave.translate_y = next(translate_y_);
    weave.angle = next(angle_);

    // The zoom follows the amplitudes, not this frame's movement, so that it holds still while it hides the edges.
    const float shift = std::sqrt(std::max(std::abs(translate_x_->get_max()), std::abs(translate_y_->get_max())));
    const float turn = std::abs(std::tan(std::abs(angle_->get_max())));
    // The larger of the two needs decides. With an impact of 0.5, a shift of 0.2 and a smaller
    // turn, the scale is 1 / 1.1, about 0.91; without impact it is 1.
    weave.scale = weave.enabled && weave.auto_zoom ? 1 / (1 + impact * std::max(shift, turn)) : 1;
}

}  // namespace vorlane
