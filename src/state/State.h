#pragma once

#include <iosfwd>
#include <memory>

#include "core/Error.h"
#include "state/ColorSections.h"
#include "state/LookSections.h"
#include "state/OutputSections.h"

namespace vorlane {

namespace platform {
class User;
}
namespace processor {
class StreamInput;
}

/// Every setting of one effect instance, as a plain value: pages, filters and kernels each work on their own copy.
///
/// Most sections have two switches. `include` says whether the effect has the section at all, and is set once from
/// the group mask; `enabled` is the user's.
struct State {
    using Limits = state::Limits;
    using Cut = state::Cut;
    using Segment = state::Segment;
    using Threshold = state::Threshold;
    using Clipping = state::Clipping;
    using MaskView = state::MaskView;
    using TimeCurve = state::TimeCurve;
    using Position = state::Position;
    using CLutFile = state::CLutFile;

    using Input = state::Input;
    using Camera = state::Camera;
    using WhiteBalance = state::WhiteBalance;
    using CAReduction = state::CAReduction;
    using FilmProfile = state::FilmProfile;
    using Expand = state::Expand;
    using Print = state::Print;
    using ColorHead = state::ColorHead;
    using Grain = state::Grain;
    using Halation = state::Halation;
    using Bloom = state::Bloom;
    using Vignette = state::Vignette;
    using FilmBreath = state::FilmBreath;
    using GateWeave = state::GateWeave;
    using Blur = state::Blur;
    using ColorChecker = state::ColorChecker;
    using Output = state::Output;
    using FalseColors = state::FalseColors;
    using Export = state::Export;

    bool enabled = true;  ///< while false, frames pass through untouched
    Input input;
    FilmProfile film;
    Expand expand;
    Print print_options;
    Grain grain_options;
    Halation halation_options;
    Bloom bloom_options;
    Vignette vignette_options;
    FilmBreath film_breath;
    GateWeave gate_weave;
    Blur blur;
    ColorChecker color_checker;
    Output output;
    Export export_options;

    /// Writes the state as JSON, with its profiles as the user's catalogues have them now. A camera space whose profile
    /// is not there gives the catalogue's error, and nothing is written; a stream that fails gives error 400.
    Error store(std::ostream& out, const platform::User& user) const;

    /// Reads what `store` wrote, then takes the input space from `streams` and the profiles from the catalogues. A film
    /// or camera that is not there gives the catalogue's error, and damaged text error 400. Nothing is rolled back.
    Error restore(std::istream& in, const platform::User& user, const std::shared_ptr<processor::StreamInput>& streams);
};

}  // namespace vorlane
