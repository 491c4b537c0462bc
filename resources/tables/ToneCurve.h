#pragma once

#include <vector>

#include "Curves.h"
#include "MonotoneSpline.h"

namespace vorlane::resources {

/// One grey as Rec.709 video and as a space's code value.
struct Grey {
    double video, code;
};

/// The S-curve of Naka and Rushton (1966) from a scene's light to a display's, which reaches 1 at the scene's white.
class Sigmoid {
public:
    /// Meets the darkest grey above black, the middle one and white.
    Sigmoid(Curve video, Curve code, const std::vector<Grey>& greys);

    double to_scene(double display) const;
    double to_display(double scene) const;

private:
    double white_;
    double contrast_;
    double offset_;
};

/// Maps a scene's light to a display's and back, through given greys. A sigmoid gives the curve its shape, and a spline
/// over the code values trims it to meet every grey.
class ToneCurve {
public:
    /// At least four greys, rising from black to white.
    ToneCurve(Curve video, Curve code, const std::vector<Grey>& greys);

    double to_scene(double display) const;
    double to_display(double scene) const;

private:
    MonotoneSpline trim_through(Curve video, const std::vector<Grey>& greys) const;

    Curve code_;
    Sigmoid sigmoid_;
    MonotoneSpline trim_;
};

}  // namespace vorlane::resources
