// Draws the legend and the scale of the false-colour tool. They are resampled with straight alpha, so a transparent
// pixel has the colour of what it borders; black there would bleed into the edges as a false zone or a dark fringe.

#include <algorithm>
#include <cmath>

#include "../Generator.h"
#include "Label.h"
#include "Png.h"

namespace vorlane::resources {
namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

/// Whole pixels; `right` and `bottom` are the first ones outside.
struct Box {
    int left, top, right, bottom;

    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }

    /// The distance to the edge of the box with rounded corners, negative inside it.
    double distance(Point point, double radius) const {
        const Point core(std::clamp(point.real(), left + radius, right - radius),
                         std::clamp(point.imag(), top + radius, bottom - radius));
        return std::abs(point - core) - radius;
    }
};

constexpr Box kRamp{163, 151, 223, 2009};
constexpr Box kPanel{0, 105, kRamp.left, 2055};
constexpr double kPanelRadius = 24;
constexpr uint8_t kPanelGrey = 127;
constexpr double kPanelOpacity = 129.0 / 255;

/// A tick at the panel's right edge and its number.
struct Mark {
    Mark(std::string_view number, int top)
        : tick{137, top, kPanel.right, top + 10}, label(number, {129.0, top + 5.0}) {}

    Box tick;
    Label label;
};

uint8_t to_byte(double value) { return uint8_t(std::lround(std::clamp(value, 0.0, 255.0))); }

/// The share of a pixel that a shape covers, from the distance of the pixel's centre to its edge.
double coverage(double distance) { return std::clamp(0.5 - distance, 0.0, 1.0); }

Pixel gradient(int x, int y) {
    const double level = double(kRamp.bottom - 1 - y) / (kRamp.bottom - 1 - kRamp.top);
    return {to_byte(255 * level), to_byte(255 * kRamp.contains(x, y))};
}

Pixel scale(int x, int y) {
    static const Mark kMarks[] = {{"109", kRamp.top}, {"50", 1096}, {"0", kRamp.bottom - 10}};
    constexpr int kMarkReach = 50;
    if (!kPanel.contains(x, y)) return {kPanelGrey, 0};

    const Point centre(x + 0.5, y + 0.5);
    double ink = 0;
    for (const Mark& mark : kMarks) {
        if (std::abs(y - mark.tick.top) > kMarkReach) continue;
        ink = mark.tick.contains(x, y) ? 1 : coverage(mark.label.distance(centre));
    }
    const double panel = kPanelOpacity * coverage(kPanel.distance(centre, kPanelRadius)) * (1 - ink);
    const double white_share = ink > 0 ? ink / (ink + panel) : 0;
    return {to_byte(std::lerp(kPanelGrey, 255, white_share)), to_byte(255 * (ink + panel))};
}

}  // namespace
}  // namespace vorlane::resources

int main() {
    using namespace vorlane::resources;
    write_file("gradient.png", encode_png("False-colour legend", kWidth, kHeight, gradient));
    write_file("scale.png", encode_png("False-colour scale", kWidth, kHeight, scale));
}
