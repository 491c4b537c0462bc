#pragma once

#include "Gamut.h"
#include "ToneCurve.h"

namespace vorlane::resources {

/// What sets a colour space apart from Rec.709 video.
struct SpaceDesc {
    Gamut gamut;
    Curve curve;
    Curve video_curve = kRec709Camera;
    std::vector<Grey> greys;
    double scene_saturation = 1;    ///< on the way to the display, before the tone curve
    double display_saturation = 1;  ///< and after it
};

/// Converts between Rec.709 video and a colour space. The tone curve works on each channel of the space's gamut.
class Space {
public:
    explicit Space(const SpaceDesc& desc);

    Rgb from_video(const Rgb& video) const;
    Rgb to_video(const Rgb& code) const;

private:
    Rgb reachable(const Rgb& desaturated) const;

    SpaceDesc desc_;
    ToneCurve tone_;
    Rgb luminance_;
    Matrix desaturate_, resaturate_;
    Matrix to_rec709_, from_rec709_;
};

}  // namespace vorlane::resources
