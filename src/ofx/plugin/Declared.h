#pragma once

#include <algorithm>
#include <cmath>

// A host restoring a project, an expression or a script can hand any number, and OpenFX does not promise that hosts
// clamp. Every value that a page reads from a host, or writes into its own controls, is taken here into what the
// plug-in declared for it.
namespace vorlane::ofx {

/// The range that the plug-in gives the host for a number (not the display range), and its default.
struct Declared {
    double min = 0;
    double max = 0;
    double value = 0;

    /// Beyond a bound the number counts as that bound; one that is not a number counts as the default.
    double take(double number) const { return std::isnan(number) ? value : std::clamp(number, min, max); }
    int take(int number) const { return std::clamp(number, static_cast<int>(min), static_cast<int>(max)); }
};

/// A choice's position; one outside its `count` options counts as the first.
inline int chosen_position(int position, int count) { return position >= 0 && position < count ? position : 0; }

}  // namespace vorlane::ofx
