#pragma once

#include "overlay/ImageCache.h"

namespace vorlane::overlay {

const std::vector<ItemInfo>& false_color_gradients();
const std::vector<ItemInfo>& false_color_scales();

/// The legend: a grey ramp, which the zone pass turns into the 16 colours.
class false_color_gradient_image : public image_cache {
public:
    using image_cache::image_cache;
    const std::vector<ItemInfo>& available() const override { return false_color_gradients(); }
};

/// The panel beside the legend, with the marks 0, 50 and 109.
class false_color_scale_image : public image_cache {
public:
    using image_cache::image_cache;
    const std::vector<ItemInfo>& available() const override { return false_color_scales(); }
};

}  // namespace vorlane::overlay
