#pragma once

#include <string>
#include <vector>

#include "ofx/api/Core.h"

namespace vorlane::test {

/// A plug-in that notes what its host does. It has a parameter of each kind and copies "gain" into "echo" when the
/// user changes it. A render paints each pixel (x, y, time, gain), in main memory only.
struct Witness {
    /// Starts with no events.
    static OfxPlugin* plugin();

    static inline std::vector<std::string> events;
};

}  // namespace vorlane::test
