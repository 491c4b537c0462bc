#pragma once

// For the sources of this folder alone: its other headers show no OpenCL type.

#define CL_HPP_MINIMUM_OPENCL_VERSION 120
#define CL_HPP_TARGET_OPENCL_VERSION 120
#include <mutex>

#include <CL/opencl.hpp>

namespace vorlane::native {

/// Held while platforms and devices are listed and contexts and libraries are made: a driver that is still setting
/// itself up answers some of these calls wrongly when they come at once. The host's own first calls may still meet
/// ours, so what they yield is checked, and nothing that failed is kept.
std::mutex& first_calls_mutex();

bool means_out_of_memory(cl_int status);

/// Throws `OutOfMemory` or `DriverError` unless the status is success. `action` completes "could not ...".
void check(cl_int status, const char* action);

/// A counted reference to the OpenCL object behind an untyped handle.
template <class Wrapper>
Wrapper retained(const void* handle) {
    return Wrapper(static_cast<typename Wrapper::cl_type>(const_cast<void*>(handle)), true);
}

}  // namespace vorlane::native
