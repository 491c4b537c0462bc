/*
 * Links scene light and display light in two stages: a sigmoid fitted to two greys and white, then
 * a spline over code values that corrects what the sigmoid misses. The way to the display undoes
 * both in reverse order.
 */
#include "ToneCurve.h"

#include <algorithm>

namespace vorlane::resources {
namespace {

// The sigmoid is a straight line between the logits of the scene's and the display's share of white.
double logit(double share) {
    share = std::clamp(share, 0.0, 1.0);
    // Shares of 0 and 1 give minus and plus infinity, which logistic turns back into exactly 0 and
    // 1.
    return std::log(share / (1 - share));
}

double logistic(double logit) { return 1 / (1 + std::exp(-logit)); }

}  // namespace

Sigmoid::Sigmoid(Curve video, Curve code, const std::vector<Grey>& greys) : white_(code.decode(greys.back().code)) {
    const auto scene = [&](const Grey& grey) { return logit(code.decode(grey.code) / white_); };
    const auto display = [&](const Grey& grey) { return logit(video.decode(grey.video)); };
    const Grey& dark = greys[1];
    // Eight greys give index 4. Three would give index 1, the dark grey again, and a contrast of 0
    // / 0.
    const Grey& middle = greys[greys.size() / 2];
    contrast_ = (display(middle) - display(dark)) / (scene(middle) - scene(dark));
    offset_ = display(middle) - contrast_ * scene(middle);
}

double Sigmoid::to_scene(double display) const { return white_ * logistic((logit(display) - offset_) / contrast_); }

double Sigmoid::to_display(double scene) const { return logistic(contrast_ * logit(scene / white_) + offset_); }

// The trim is built last because trim_through already uses code_ and sigmoid_; the order of the
// members in the class decides this.
ToneCurve::ToneCurve(Curve video, Curve code, const std::vector<Grey>& greys)
    : code_(code), sigmoid_(video, code, greys), trim_(trim_through(video, greys)) {}

double ToneCurve::to_scene(double display) const {
    return code_.decode(trim_(code_.encode(sigmoid_.to_scene(display))));
}

double ToneCurve::to_display(double scene) const {
    return sigmoid_.to_display(code_.decode(trim_.inverse(code_.encode(scene))));
}

MonotoneSpline ToneCurve::trim_through(Curve video, const std::vector<Grey>& greys) const {
    std::vector<MonotoneSpline::Knot> knots;
    for (const Grey& grey : greys)
        knots.push_back({code_.encode(sigmoid_.to_scene(video.decode(grey.video))), grey.code});
    return MonotoneSpline(std::move(knots));
}

}  // namespace vorlane::resources
