/*
 * Lists the embedded pictures for the false colour legend and its scale, each at three
 * resolutions. The image classes return these lists from `available()`.
 */
#include "overlay/FalseColorImages.h"

#include "resources/OverlayPictures.h"

namespace vorlane::overlay {

using enum Resolution;

const std::vector<ItemInfo>& false_color_gradients() {
    // Built on the first call, which is thread-safe for a local static, and kept until the process
    // exits, so the returned reference stays valid.
    static const std::vector<ItemInfo> items = {
        {r1K, "falsecolor_gradient_1k", vorlane_falsecolor_gradient_1K, vorlane_falsecolor_gradient_1K_len},
        {r4K, "falsecolor_gradient_4k", vorlane_falsecolor_gradient_4K, vorlane_falsecolor_gradient_4K_len},
        {r8K, "falsecolor_gradient_8k", vorlane_falsecolor_gradient_8K, vorlane_falsecolor_gradient_8K_len},
    };
    return items;
}

const std::vector<ItemInfo>& false_color_scales() {
    // Each row pairs a picture with its own length; both must change together.
    static const std::vector<ItemInfo> items = {
        {r1K, "falsecolor_scale_1k", vorlane_falsecolor_scale_1K, vorlane_falsecolor_scale_1K_len},
        {r4K, "falsecolor_scale_4k", vorlane_falsecolor_scale_4K, vorlane_falsecolor_scale_4K_len},
        {r8K, "falsecolor_scale_8k", vorlane_falsecolor_scale_8K, vorlane_falsecolor_scale_8K_len},
    };
    return items;
}

}  // namespace vorlane::overlay
