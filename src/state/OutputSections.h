#pragma once

#include <cstdint>

#include "state/Values.h"

namespace vorlane {

/// What the LUT generator is told about the .cube file that it writes.
struct CLutCubeOutput {
    struct Options {
        enum Resolution : int32_t {
            small = 0,   ///< 17 nodes along each axis
            normal = 1,  ///< 33
        };

        Resolution resolution = normal;
    };
};

}  // namespace vorlane

namespace vorlane::state {

struct Blur {
    bool include = false;
    bool enabled = false;
    bool legacy = false;  ///< a Gaussian blur for each channel in place of the fast blur
    bool gang = true;     ///< the three radii move together
    Limits red_radius{4, 0, 120, 0, 1};
    Limits green_radius{4, 0, 120, 0, 1};
    Limits blue_radius{4, 0, 120, 0, 1};
};

struct ColorChecker {
    bool include = false;
    bool enabled = false;
    int type = 0;  ///< the position in the list of charts
};

struct FalseColors {
    bool include = true;
    bool enabled = false;
};

struct Output {
    bool include = true;
    FalseColors false_colors;
    Limits opacity = percent(100);
};

/// Read only by the LUT generator.
struct Export {
    /// The sections that go into the exported LUT.
    struct EnabledCases {
        bool grain = false;
        bool bloom = false;
        bool halation = false;
        bool vignette = false;
        bool auto_expand = false;
        bool film_breath = false;
        bool gate_weave = false;
        bool camera_profile = true;
    };

    CLutCubeOutput::Options options;
    EnabledCases enabled;
};

}  // namespace vorlane::state
