#pragma once

#include <cstddef>

#include "native/Queue.h"

namespace vorlane::native {

/// Asks the driver for a new buffer, filled from `bytes` unless that is null. Returns the driver's status.
int allocate_memory(const Queue& queue, size_t length, const void* bytes, void*& memory);

}  // namespace vorlane::native
