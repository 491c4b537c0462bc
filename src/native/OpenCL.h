#pragma once

// For the sources of this folder alone: its other headers show no OpenCL type.

#define CL_HPP_MINIMUM_OPENCL_VERSION 120
#define CL_HPP_TARGET_OPENCL_VERSION 120
#include <CL/opencl.hpp>

namespace vorlane::native {

bool means_out_of_memory(cl_int status);

/// Throws `OutOfMemory` or `DriverError` unless the status is success. `action` completes "could not ...".
void check(cl_int status, const char* action);

/// A counted reference to the OpenCL object behind an untyped handle.
template <class Wrapper>
Wrapper retained(const void* handle) {
    return Wrapper(static_cast<typename Wrapper::cl_type>(const_cast<void*>(handle)), true);
}

}  // namespace vorlane::native
