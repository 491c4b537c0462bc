#pragma once

#include <cstdint>

namespace vorlane::plugin {

/// A set of features. Each bit brings its controls, and its sections of the state.
enum class Group : uint32_t {
    input = 1 << 0,
    camera = 1 << 1,        ///< within `input`
    ca_reduction = 1 << 2,  ///< within `input`
    film_profile = 1 << 3,
    film_expand = 1 << 4,
    print = 1 << 5,
    print_media = 1 << 6,  ///< within `print`
    color_head = 1 << 7,
    grain = 1 << 8,
    halation = 1 << 9,
    halation_blue_compensation = 1 << 10,  ///< within `halation`
    bloom = 1 << 11,
    vignette = 1 << 12,
    false_colors = 1 << 13,
    film_breath = 1 << 14,  ///< works through the print and the colour head, and brings both unseen
    gate_weave = 1 << 15,
    output = 1 << 16,
    lut_export = 1 << 17,
    blur = 1 << 18,
    color_checker = 1 << 19,
};

constexpr Group operator|(Group a, Group b) { return Group{static_cast<uint32_t>(a) | static_cast<uint32_t>(b)}; }

/// Whether the mask has any of the features.
constexpr bool includes(Group mask, Group features) {
    return (static_cast<uint32_t>(mask) & static_cast<uint32_t>(features)) != 0;
}

/// The features that need the print stage, and those that need the colour head.
inline constexpr Group kPrintUsers = Group::print | Group::film_breath;
inline constexpr Group kColorHeadUsers = Group::color_head | Group::film_breath;

}  // namespace vorlane::plugin
