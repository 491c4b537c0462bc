#pragma once

#include <cmath>

#include "support/Bundles.h"

/// What the tests of halation and bloom share.
namespace vorlane::test::glows {

struct Look {
    const char* enabled;
    const char* mask_view;
    const char* impact;
};

inline constexpr Look kHalation{"halationEnabled", "halationMaskMode", "halationOpacity"};
inline constexpr Look kBloom{"bloomCorrectionEnabled", "bloomMaskMode", "bloomImpact"};
inline constexpr Look kLooks[] = {kHalation, kBloom};

constexpr Pixel grey(float level) { return {level, level, level, 1}; }

// The glows' sizes follow the frame's height, so the pictures are narrow strips of 1080 lines.
inline constexpr int kWidth = 96, kHeight = 1080;

/// A disc in the middle of the strip, or of one that is `scale` times as large.
struct Lamp {
    Pixel colour = grey(1);
    Pixel ground = grey(0.125f);
    float radius = 12;

    Picture picture(int scale = 1) const {
        return painted(kWidth * scale, kHeight * scale,
                       [&](int x, int y) { return distance(x / scale, y / scale) < radius ? colour : ground; });
    }

    static double distance(int x, int y) { return std::hypot(x + 0.5 - kWidth / 2, y + 0.5 - kHeight / 2); }
};

class Glow : public testing::TestWithParam<Quality> {
protected:
    Picture with(const Look& look, const Picture& picture, host::Settings settings = {}) const {
        settings.emplace_back(look.enabled, true);
        return render(bundle_, picture, settings, GetParam());
    }

    /// The result less the picture.
    Picture added_by(const Look& look, const Picture& picture, const host::Settings& settings = {}) const {
        Picture added = with(look, picture, settings);
        for (size_t i = 0; i < added.pixels.size(); ++i) {
            for (int channel = 0; channel < 3; ++channel) added.pixels[i][channel] -= picture.pixels[i][channel];
        }
        return added;
    }

private:
    host::Bundle bundle_{bundle_path("VorlaneFilm")};
};

inline std::string name_of_quality(const testing::TestParamInfo<Quality>& info) { return info.param.value; }

}  // namespace vorlane::test::glows
