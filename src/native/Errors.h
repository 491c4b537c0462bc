#pragma once

#include <stdexcept>

namespace vorlane::native {

/// The driver refused a call.
struct DriverError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Memory ran out even after everything kept for reuse was given back. A driver may find that out only at a buffer's
/// first use, so any call that does work on a queue can throw this.
struct OutOfMemory : DriverError {
    using DriverError::DriverError;
};

}  // namespace vorlane::native
