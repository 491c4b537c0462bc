#pragma once

#include "state/ColorSections.h"
#include "state/LookSections.h"
#include "state/OutputSections.h"

namespace vorlane {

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
};

}  // namespace vorlane
