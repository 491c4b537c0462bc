#pragma once

#include <functional>

#include "host/Picture.h"

namespace vorlane::bench {

/// The median time of `work` in milliseconds, after two runs that warm it up. Slow work is run less often.
double steady_milliseconds(const std::function<void()>& work);

/// The limit that the memory sets: one copy of the frame, shared out over all cores.
double frame_copy_milliseconds(const host::Picture& frame);

}  // namespace vorlane::bench
