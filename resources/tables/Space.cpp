#include "Space.h"

#include <algorithm>

namespace vorlane::resources {

Space::Space(const SpaceDesc& desc)
    : desc_(desc),
      tone_(desc.video_curve, desc.curve, desc.greys),
      luminance_(desc.gamut.luminance()),
      desaturate_(desc.gamut.saturation(desc.scene_saturation)),
      resaturate_(inverse(desaturate_)),
      to_rec709_(desc.gamut.to(kRec709) * desc.gamut.saturation(desc.display_saturation)),
      from_rec709_(inverse(to_rec709_)) {}

Rgb Space::from_video(const Rgb& video) const {
    const Rgb display = from_rec709_ * each(video, desc_.video_curve.decode);
    const Rgb scene = each(display, [this](double light) { return tone_.to_scene(light); });
    return each(resaturate_ * reachable(scene), desc_.curve.encode);
}

Rgb Space::to_video(const Rgb& code) const {
    const Rgb scene = desaturate_ * each(code, desc_.curve.decode);
    const Rgb display = each(scene, [this](double light) { return tone_.to_display(light); });
    return each(to_rec709_ * display,
                [this](double light) { return desc_.video_curve.encode(std::clamp(light, 0.0, 1.0)); });
}

/// Desaturating leaves a share of the luminance in every channel, so no scene gives the brightest yellows and greens.
/// Their strong channels are dimmed until one does. Those lie on the shoulder, where the display barely shows it;
/// clipping the weak channel instead would wash the colour out.
Rgb Space::reachable(const Rgb& desaturated) const {
    const double share = 1 - desc_.scene_saturation;
    const double weakest = std::ranges::min(desaturated);
    const double luminance = dot(luminance_, desaturated);
    if (share == 0 || weakest >= share * luminance) return desaturated;

    const double kept = (weakest / share - weakest) / (luminance - weakest);
    return each(desaturated, [&](double light) { return std::lerp(weakest, light, kept); });
}

}  // namespace vorlane::resources
