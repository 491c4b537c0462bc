#pragma once

#include <optional>

#include "state/RandomTimeCurve.h"
#include "state/State.h"

namespace vorlane {

/// Animates film breath and gate weave for one effect instance. Their controls give only amplitudes; each frame gets
/// its values from random time curves.
class StateProcessor {
public:
    /// Writes the next frame's values. Film breath is added to what the print and the colour head hold, so `state`
    /// must come fresh from the pages, not from the previous call.
    void process(State& state);

private:
    using Curve = std::optional<RandomTimeCurve>;

    void update_curves(const State::FilmBreath& breath, const State::GateWeave& weave);
    void apply_breath(const State::FilmBreath& breath, State::Print& print);
    void apply_weave(State::GateWeave& weave, float opacity);

    Curve exposure_, contrast_, yellow_, magenta_, cyan_;
    Curve translate_x_, translate_y_, angle_;
};

}  // namespace vorlane
